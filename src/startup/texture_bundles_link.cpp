/*
 * Forwards both loads to the asset bundle manager's one template, where the type argument alone
 * picks texture or material; the names come by value and are moved on, so the returned task never
 * refers to the caller's own strings.
 */
#include "src/startup/texture_bundles_link.h"

#include "src/startup/asset_bundle_manager.h"

engine::Task<std::shared_ptr<engine::Texture2D>> TextureBundlesLink::LoadGameTexture(std::string assetBundleName,
                                                                                     std::string textureName) {
    return AssetBundleManager::LoadGameAssetAsync<engine::Texture2D>(std::move(assetBundleName), std::move(textureName));
}

engine::Task<render::MaterialPtr> TextureBundlesLink::LoadGameMaterial(std::string assetBundleName,
                                                                       std::string materialName) {
    return AssetBundleManager::LoadGameAssetAsync<render::Material>(std::move(assetBundleName), std::move(materialName));
}
