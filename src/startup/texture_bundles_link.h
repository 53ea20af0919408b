// `TextureBundlesLink`: the start-up's side of the interface library's `TextureBundles` and
// `MaterialBundles` and of the game data's `PatternTextures`: single textures and materials from the
// title's bundles through `AssetBundleManager`. Stateless; installed by `LinksInstaller`; main thread
// only.
#pragma once

#include "src/data/pattern_textures.h"
#include "src/gui/widgets/material_bundles.h"
#include "src/gui/widgets/texture_bundles.h"

class TextureBundlesLink : public TextureBundles, public MaterialBundles, public PatternTextures {
public:
    engine::Task<std::shared_ptr<engine::Texture2D>> LoadGameTexture(std::string assetBundleName,
                                                                     std::string textureName) override;
    engine::Task<render::MaterialPtr> LoadGameMaterial(std::string assetBundleName, std::string materialName) override;
};
