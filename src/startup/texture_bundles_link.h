// `TextureBundlesLink`: the start-up's side of the interface library's `TextureBundles` and of the
// game data's `PatternTextures`: single textures from the title's bundles through `AssetBundleManager`. Stateless; installed by
// `LinksInstaller`; main thread only.
#pragma once

#include "src/data/pattern_textures.h"
#include "src/gui/widgets/texture_bundles.h"

class TextureBundlesLink : public TextureBundles, public PatternTextures {
public:
    engine::Task<std::shared_ptr<engine::Texture2D>> LoadGameTexture(std::string assetBundleName,
                                                                     std::string textureName) override;
};
