/*
 * Tiles a square of water with copies of one template, centred on the container's origin. Awake
 * widens the mesh bounds under the container's first child; Start builds the grid, then sets
 * `shaderLOD` and `mainCamera`, which SetCameraDepth relies on. `boundMultiplier` links two steps:
 * FixBounds multiplies by it and BuildPatches divides the measured width by it.
 */
#include "src/fx/scenery/water_patches.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/lod_group.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"

KR_COMPONENT(WaterPatches, KR_FIELD(shaderLOD), KR_FIELD(patchesContainer), KR_FIELD(waterPatchPrefab),
             KR_FIELD(gridSize), KR_FIELD(boundMultiplier));

void WaterPatches::Awake() { FixBounds(patchesContainer.Get()); }

void WaterPatches::Start() {
    BuildPatches(patchesContainer.Get());
    // Levels 0, 1 and 2 give 50, 150 and 250, so the test against 199 in SetCameraDepth turns the
    // depth texture on from level 2 upward.
    shaderLOD = render::QualitySettings::GetQualityLevel() * 100 + 50;
    mainCamera = render::Camera::main();
}

void WaterPatches::FixBounds(engine::Transform* container) {
    if (container == nullptr || container->childCount() == 0) return;
    const auto* group = container->GetChild(0)->GetComponent<render::LODGroup>();
    if (group == nullptr) return;
    for (const render::LOD& level : group->GetLODs()) {
        if (level.renderers.empty() || !level.renderers.front()) continue;
        const auto* filter = level.renderers.front()->GetComponent<render::MeshFilter>();
        if (filter == nullptr || filter->sharedMesh() == nullptr) continue;
        render::Mesh& mesh = *filter->sharedMesh();
        // Starts from the true bounds each time, so repeated calls do not multiply the widening:
        // Awake and BuildPatches both come through here.
        mesh.RecalculateBounds();
        engine::Bounds bounds = mesh.bounds();
        bounds.extents = bounds.extents * boundMultiplier;
        mesh.SetBounds(bounds);
    }
}

// Measures the template by making a copy, reading its renderer's width along x and destroying it
// before returning. Gives 0 when there is no copy or no renderer, which BuildPatches rejects.
float WaterPatches::TemplateWidth() const {
    engine::GameObject* probe = engine::Instantiate(*waterPatchPrefab);
    if (probe == nullptr) return 0.0f;
    const auto* renderer = probe->GetComponentInChildren<render::Renderer>(true);
    const float width = renderer != nullptr ? renderer->bounds().size().x : 0.0f;
    engine::Object::DestroyImmediate(probe);
    return width;
}

void WaterPatches::BuildPatches(engine::Transform* container) {
    if (container == nullptr || waterPatchPrefab == nullptr) return;
    FixBounds(container);
    // Where the template shares the mesh FixBounds widened, the division restores the true side: a
    // 10-unit patch at multiplier 2 measures 20 and yields 10.
    const float size = TemplateWidth() / boundMultiplier;
    // Written as a negation so that NaN fails too; the second test stops an infinite size from a
    // zero multiplier. Either would spoil the patch count below.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        engine::Debug::LogError(fmt::format("Water patch side {0} is not above 0: no patches built.", size));
        return;
    }
    // Half the patches per side, rounded down. A grid of 100 with side 10 gives n = 5, so i runs
    // from -5 to 4: 100 patches placed from -50 to 40. A grid of 95 gives n = 4 and 64 patches.
    const auto n = static_cast<std::int32_t>(std::floor(gridSize / size * 0.5f));
    for (std::int32_t i = -n; i < n; ++i) {
        for (std::int32_t j = -n; j < n; ++j) {
            engine::GameObject* patch =
                engine::Instantiate(*waterPatchPrefab, engine::Vector3{size * static_cast<float>(i), 0.0f, size * static_cast<float>(j)},
                                    engine::Quaternion::identity(), container);
            // The grid cell goes into the name, for example "_-5x4" at the end.
            if (patch != nullptr) patch->SetName(fmt::format("{0}_{1}x{2}", patch->name(), i, j));
        }
    }
}

void WaterPatches::DeletePatches(engine::Transform* container) {
    if (container == nullptr) return;
    // Counts down so that the remaining indices stay valid even if a child leaves the container at
    // once.
    for (int i = container->childCount() - 1; i >= 0; --i) engine::Object::Destroy(container->GetChild(i)->gameObject());
}

void WaterPatches::RebuildPatches(engine::Transform* container) {
    DeletePatches(container);
    BuildPatches(container);
}

void WaterPatches::SetCameraDepth() {
    if (!mainCamera) return;
    mainCamera->SetDepthTextureMode(shaderLOD > 199 ? render::DepthTextureMode::Depth : render::DepthTextureMode::None);
}
