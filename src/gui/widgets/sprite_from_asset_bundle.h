// `SpriteFromAssetBundle`: shows a large picture from a content bundle in a sprite, from the
// bundle of the current texture resolution unless the picture has only one. Activation loads the
// picture unless it is in place and shows it; with `unloadOnDisable`, deactivation puts the white
// placeholder back and lets the engine free the picture. Of overlapping loads the newest wins.
// A component; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/task.h"
#include "src/gui/widgets/texture_sprite_base.h"

class SpriteFromAssetBundle : public TextureSpriteBase {
public:
    std::string assetBundleName;
    std::string texName;
    bool unloadOnDisable = false;
    bool isTextureLoaded = false;

    // Done when the picture is in place or the load failed; an empty name or bundle does nothing.
    engine::Task<> SetTexture(std::string name);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> LoadAndShow();
    // Builds the sprite and shows it, only while the object is active in the scene.
    void ShowTexture();

    inline static std::shared_ptr<engine::Texture2D> whiteSquare;
    std::uint32_t m_request = 0;
};
