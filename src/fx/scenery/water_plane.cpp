/*
 * Keeps a water plane ahead of whichever camera is about to cull and matches its shader detail to
 * the quality setting. OnEnable subscribes UpdatePosition to the pre-cull event and OnDisable
 * removes it, so cameras stop moving a disabled plane. Update polls the quality level and leaves
 * the change to UpdateShaderLOD, which also switches the main camera's depth texture.
 */
#include "src/fx/scenery/water_plane.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/camera_pre_cull.h"
#include "platform/render/quality_settings.h"

namespace WaterSystem {

KR_COMPONENT(WaterPlane, KR_FIELD(quantizeValue), KR_FIELD(forwards), KR_FIELD(yOffset), KR_FIELD(shaderLODs));

void WaterPlane::OnEnable() {
    qualityLevel = render::QualitySettings::GetQualityLevel();
    mainCamera = render::Camera::main();
    // Removing first keeps a single subscription if this handler is already registered.
    render::CameraPreCull::onPreCull.Remove({this, &WaterPlane::UpdatePosition});
    render::CameraPreCull::onPreCull.Add({this, &WaterPlane::UpdatePosition});
    UpdateShaderLOD();
}

void WaterPlane::Start() {
    if (mainCamera) mainCamera->SetDepthTextureMode(render::DepthTextureMode::Depth);
}

void WaterPlane::Update() {
    if (render::QualitySettings::GetQualityLevel() != qualityLevel) UpdateShaderLOD();
}

void WaterPlane::OnDisable() { render::CameraPreCull::onPreCull.Remove({this, &WaterPlane::UpdatePosition}); }

void WaterPlane::UpdatePosition(render::Camera* camera) {
    if (camera == nullptr) return;
    const engine::Vector3 p = camera->transform()->TransformPoint(engine::Vector3{0.0f, 0.0f, forwards});
    // Truncation snaps toward zero: with a step of 6.25, x = 20 gives 18.75 and x = -20 gives
    // -18.75.
    transform()->SetPosition(engine::Vector3{quantizeValue * std::trunc(p.x / quantizeValue), yOffset,
                                             quantizeValue * std::trunc(p.z / quantizeValue)});
}

void WaterPlane::UpdateShaderLOD() {
    qualityLevel = render::QualitySettings::GetQualityLevel();
    // The ultra level (4) has no entry of its own: it takes the highest.
    const auto index = static_cast<size_t>(std::clamp(qualityLevel, 0, static_cast<std::int32_t>(shaderLODs.size()) - 1));
    const std::int32_t lod = shaderLODs[index];
    // With the default table, levels 0 and 1 turn the depth texture off; higher levels turn it on.
    SetCameraDepth(lod > 200);
    if (waterShader != nullptr) waterShader->SetMaximumLOD(lod);
}

void WaterPlane::SetCameraDepth(bool enable) {
    if (mainCamera) mainCamera->SetDepthTextureMode(enable ? render::DepthTextureMode::Depth : render::DepthTextureMode::None);
}

}  // namespace WaterSystem
