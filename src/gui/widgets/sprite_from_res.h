// `SpriteFromRes`: shows a large picture from the built-in resources in a sprite: the texture lies
// under the title's folder (or the folder common to all titles), in the subfolder of the current
// texture resolution unless the picture has only one. Activation loads it; deactivation puts the
// white placeholder back and lets the engine free the picture. A component; main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/ref.h"
#include "src/gui/widgets/texture_sprite_base.h"

namespace ui {
class TextMesh;
}

class SpriteFromRes : public TextureSpriteBase {
public:
    std::string texName;
    // A label whose text, other than "info", names the picture of the offer pages.
    engine::Ref<ui::TextMesh> sprName;
    bool isCrossProjectTexture = false;

    // An empty name does nothing; a missing picture is logged and the sprite stays.
    void SetTexture(std::string name);
    void SetTexture(std::string name, float x, float y);
    // Only a sliced sprite takes dimensions.
    void SetTextureDimensions(float x, float y);
    // The tutor of the titles that have one, in the player's language.
    void SetupCharacterTexture(bool isBattle);

    void OnEnable() override;
    void OnDisable() override;

private:
    inline static std::shared_ptr<engine::Texture2D> whiteSquare;
};
