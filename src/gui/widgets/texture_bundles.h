// `TextureBundles`: the loads of single textures from the title's asset bundles
// (`AssetBundleManager.LoadGameAssetAsync`), which the content delivery above the interface
// library performs. Installed through `UpwardLink` by the start-up; the default finds nothing.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/task.h"
#include "platform/render/texture_2d.h"

class TextureBundles {
public:
    virtual ~TextureBundles() = default;

    // Null when the bundle or the texture is missing.
    virtual engine::Task<std::shared_ptr<engine::Texture2D>> LoadGameTexture(std::string assetBundleName,
                                                                             std::string textureName);
};
