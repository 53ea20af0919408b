#include "src/fx/cameras/vehicle_marker.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"

void VehicleMarker::SetMarked(bool value) {
    if (value == m_marked) return;
    m_marked = value;
    if (outlineMaterial == nullptr) return;
    for (render::Renderer* renderer : gameObject()->GetComponentsInChildren<render::Renderer>(true)) {
        std::vector<render::MaterialPtr> materials = renderer->sharedMaterials();
        std::erase(materials, outlineMaterial);
        if (value) materials.push_back(outlineMaterial);
        renderer->SetSharedMaterials(std::move(materials));
    }
}
