#include "src/fx/effects/material_manager.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(MaterialManager);

void MaterialManager::RegisterMaterial(render::MaterialPtr material) {
    if (material != nullptr) materialsRegistry.insert(std::move(material));
}

// Materials are shared by their users; dropping the registry's hold frees those nobody uses.
void MaterialManager::Awake() { materialsRegistry.clear(); }
