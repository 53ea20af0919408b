// `MaterialVariantsLink`: the quality manager's `MaterialVariants` from the title's bundle
// "materials" through `AssetBundleManager`. Stateless; installed by `LinksInstaller`; main thread
// only.
#pragma once

#include "src/data/material_variants.h"

class MaterialVariantsLink : public MaterialVariants {
public:
    static constexpr const char* kBundle = "materials";

    engine::Task<render::MaterialPtr> Load(std::string materialName) override;
};
