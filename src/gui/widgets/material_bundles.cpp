/*
 * Answers every request with a null material, without awaiting anything.
 */
#include "src/gui/widgets/material_bundles.h"

engine::Task<render::MaterialPtr> MaterialBundles::LoadGameMaterial(std::string, std::string) {
    co_return nullptr;
}
