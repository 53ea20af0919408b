/*
 * Swaps shared materials for private copies in three passes: it notes which renderers use which
 * material, makes one copy of each material, then rewrites the renderers' slots. Renderers that
 * shared a material go on sharing its copy, so a change to one copy shows on all of them. The work
 * is done on the first request for the list, and a list that is not empty is never rebuilt, so
 * renderers added later keep their own materials.
 */
#include "src/fx/effects/materials_container.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"

KR_COMPONENT(MaterialsContainer);

namespace {

constexpr std::string_view kIgnoreMaterialTag = "IgnoreMaterial";

}  // namespace

const std::vector<render::MaterialPtr>& MaterialsContainer::Materials() {
    if (processMaterials.empty()) Fill();
    return processMaterials;
}

std::vector<render::MaterialPtr> MaterialsContainer::GetMaterials(const render::Shader& shader) {
    std::vector<render::MaterialPtr> drawn;
    for (const render::MaterialPtr& copy : Materials()) {
        // Compares names, so another shader object with the same name matches too.
        if (copy->shaderName() == shader.name()) drawn.push_back(copy);
    }
    return drawn;
}

void MaterialsContainer::Fill() {
    sharedMaterials.clear();
    processMaterials.clear();
    renderers.clear();
    renderersBySharedMaterials.clear();
    for (render::Renderer* renderer : gameObject()->GetComponentsInChildren<render::Renderer>(true)) {
        renderers.emplace_back(renderer);
        // Such a renderer is still listed in `renderers`, but its materials are neither copied nor
        // replaced on it.
        if (renderer->CompareTag(kIgnoreMaterialTag)) continue;
        for (const render::MaterialPtr& material : renderer->sharedMaterials()) {
            if (material == nullptr) continue;
            if (std::find(sharedMaterials.begin(), sharedMaterials.end(), material) == sharedMaterials.end()) {
                sharedMaterials.push_back(material);
            }
            std::vector<engine::Ref<render::Renderer>>& users = renderersBySharedMaterials[material];
            // A renderer may hold one material in several slots; it is listed once, since a single
            // pass over its slots replaces them all.
            if (std::find(users.begin(), users.end(), engine::Ref<render::Renderer>(renderer)) == users.end()) {
                users.emplace_back(renderer);
            }
        }
    }
    std::map<render::MaterialPtr, render::MaterialPtr> copies;
    for (const render::MaterialPtr& material : sharedMaterials) {
        processMaterials.push_back(std::make_shared<render::Material>(*material));
        copies[material] = processMaterials.back();
    }
    for (const auto& [material, users] : renderersBySharedMaterials) {
        for (const engine::Ref<render::Renderer>& user : users) {
            if (!user) continue;
            // Read afresh for each material so that earlier replacements are kept: slots A, B, A
            // become A', B, A' in the pass for A and A', B', A' in the pass for B.
            std::vector<render::MaterialPtr> slots = user->sharedMaterials();
            for (render::MaterialPtr& slot : slots) {
                if (slot == material) slot = copies[material];
            }
            user->SetSharedMaterials(std::move(slots));
        }
    }
}
