// `TextureSpriteBase`: what the two components that put a single loaded texture into a sprite
// share: the toolkit's sprite-from-texture maker, an optional camera anchor that must follow the
// scene's interface camera, the resolution-dependent choice and the one-time set-up with the
// white placeholder of each class. The texture held is the one shown once the sprite is built.
// A behaviour; main thread only.
#pragma once

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/camera_anchor.h"
#include "platform/ui/sprite_from_texture.h"

class TextureSpriteBase : public engine::Behaviour {
public:
    engine::Ref<ui::SpriteFromTexture> sprFromTex;
    engine::Ref<ui::CameraAnchor> controlledAnchor;
    bool useQualityDependentTextures = true;
    bool isInited = false;

    // The sprite that shows the texture: the one on `sprFromTex` unless set.
    ui::BaseSprite* Sprite() const { return m_sprite.Get(); }
    void SetSprite(ui::BaseSprite* sprite) { m_sprite = sprite; }

protected:
    // Once: the anchor takes the scene's interface camera, the class's placeholder loads from
    // "Common/Textures/white" unless it has, and the sprite defaults to the maker's.
    void Init(std::shared_ptr<engine::Texture2D>& placeholder);
    // The toolkit's texture-resolution folder, "1x" when it has none.
    static std::string PlatformName();
    // Rebuilds the sprite from the held texture (none clears it).
    void BuildSprite();
    void SetSprFromTexActive(bool active);

    std::shared_ptr<engine::Texture2D> m_texture;

private:
    engine::Ref<ui::BaseSprite> m_sprite;
};
