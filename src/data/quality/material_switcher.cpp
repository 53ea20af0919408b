/*
 * Picks the best setting for a graphics level and shares its material with the object's renderer.
 */
#include "src/data/quality/material_switcher.h"

#include "platform/render/renderer.h"

void MaterialSwitcher::Switch(GraphicsLevel level) {
    const Setting* best = nullptr;
    for (const Setting& setting : settings) {
        // The strict comparison keeps the first listed of settings with equal minimum levels.
        if (setting.minLevel <= level && (best == nullptr || setting.minLevel > best->minLevel)) best = &setting;
    }
    auto* renderer = GetComponent<render::Renderer>();
    if (best != nullptr && renderer != nullptr) renderer->SetSharedMaterial(best->material);
}
