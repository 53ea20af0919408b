// `TextureBundlesLink`: the start-up's side of the interface library's `TextureBundles`: single
// textures from the title's bundles through `AssetBundleManager`. Stateless; installed by
// `LinksInstaller`; main thread only.
#pragma once

#include "src/gui/widgets/texture_bundles.h"

class TextureBundlesLink : public TextureBundles {
public:
    engine::Task<std::shared_ptr<engine::Texture2D>> LoadGameTexture(std::string assetBundleName,
                                                                     std::string textureName) override;
};
