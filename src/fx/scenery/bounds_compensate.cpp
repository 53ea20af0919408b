/*
 * Rebuilds mesh bounds from the vertices and, on request, enlarges them.
 */
#include "src/fx/scenery/bounds_compensate.h"

#include "platform/engine/component_registry.h"
#include "platform/render/mesh_filter.h"

KR_COMPONENT(BoundsCompensate, KR_FIELD(sizeMultiplier));

void BoundsCompensate::FixBounds(bool compensate) {
    for (render::MeshFilter* filter : gameObject()->GetComponentsInChildren<render::MeshFilter>(true)) {
        const render::MeshPtr& mesh = filter->sharedMesh();
        if (mesh == nullptr) continue;
        // Done in both modes: it restores the plain bounds, and keeps the multiplier from
        // compounding when several filters share a mesh.
        mesh->RecalculateBounds();
        if (!compensate) continue;
        engine::Vector3 size = mesh->bounds().size();
        // A 10 by 0.2 by 10 mesh becomes 11 by 1.1 by 11 at the default multiplier.
        if (size.y < 1.0f) size.y = 1.0f;
        mesh->SetBounds(engine::Bounds(mesh->bounds().center, size * sizeMultiplier));
    }
}
