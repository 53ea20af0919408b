/*
 * Forwards each material request to `AssetBundleManager` as a typed load from `kBundle`.
 */
#include "src/startup/material_variants_link.h"

#include "src/startup/asset_bundle_manager.h"

engine::Task<render::MaterialPtr> MaterialVariantsLink::Load(std::string materialName) {
    return AssetBundleManager::LoadGameAssetAsync<render::Material>(kBundle, std::move(materialName));
}
