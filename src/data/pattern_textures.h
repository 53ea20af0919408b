// `PatternTextures`: the camouflages' loads of their mask textures from the title's bundle
// "patterns", which the content delivery above the game data performs. Installed through
// `UpwardLink`; the default finds nothing. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/task.h"
#include "platform/render/texture_2d.h"

class PatternTextures {
public:
    virtual ~PatternTextures() = default;

    // Null when the bundle or the texture is missing.
    virtual engine::Task<std::shared_ptr<engine::Texture2D>> LoadGameTexture(std::string assetBundleName,
                                                                             std::string textureName);
};
