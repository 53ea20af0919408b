// `MaterialBundles`: the loads of single materials from the title's asset bundles
// (`AssetBundleManager.LoadGameAssetAsync`), which the content delivery above the interface
// library performs. Installed through `UpwardLink` by the start-up; the default finds nothing.
// Main thread only.
#pragma once

#include <string>

#include "platform/engine/task.h"
#include "platform/render/material.h"

class MaterialBundles {
public:
    virtual ~MaterialBundles() = default;

    // Null when the bundle or the material is missing.
    virtual engine::Task<render::MaterialPtr> LoadGameMaterial(std::string assetBundleName, std::string materialName);
};
