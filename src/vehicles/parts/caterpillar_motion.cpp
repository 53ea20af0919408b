/*
 * Turns the vehicle's local forward speed and yaw rate into one speed per track side, then moves
 * that side's textures and wheels by it each frame. `Awake` collects the controller, the wheel
 * transforms and the materials that `Update` relies on, and a quality change refreshes the
 * materials alone. Unset tracks, wheels or materials are skipped, so a vehicle may fill in just
 * some of the references.
 */
#include "src/vehicles/parts/caterpillar_motion.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// Gives null for an unset track or one without a renderer; `Scroll` accepts that null, so the
// caller needs no check.
render::MaterialPtr OwnMaterial(const engine::Ref<engine::GameObject>& track) {
    const engine::GameObject* object = track.Get();
    auto* renderer = object != nullptr ? object->GetComponent<render::Renderer>() : nullptr;
    return renderer != nullptr ? renderer->material() : nullptr;
}

// Takes direct children only, and only once from `Awake`: a wheel parented later does not spin
// until the list is built again.
void ListChildren(const engine::Ref<engine::GameObject>& parent, std::vector<engine::Ref<engine::Transform>>& out) {
    const engine::GameObject* object = parent.Get();
    if (object == nullptr) return;
    engine::Transform* t = object->transform();
    out.reserve(t->childCount());
    for (int i = 0; i < t->childCount(); ++i) out.emplace_back(t->GetChild(i));
}

}  // namespace

std::pair<float, float> CaterpillarMotion::TrackSpeeds(float v, float w, float turningGain) {
    const bool still = std::fabs(v) < STILL_SPEED;
    const float d = still ? 0.0f : v;
    if (std::fabs(w) < 1e-6f) return {d, d};
    // A moving vehicle adds the yaw term on one side: with gain 4, v = 5 and w = 0.5 give {7, 5}.
    // Below `STILL_SPEED` the forward part is dropped and both sides get the term: v = 0.1 and w =
    // 0.5 give {2, -2}.
    const float left = !still && w < 0.0f ? d : d + w * turningGain;
    const float right = !still && w > 0.0f ? d : d - w * turningGain;
    return {left, right};
}

void CaterpillarMotion::Awake() {
    vehicleController = gameObject()->GetComponent<VehicleController>();
    ListChildren(wheelsLeft, wheelTransformsLeft);
    ListChildren(wheelsRight, wheelTransformsRight);
    CacheMaterials();
    Dispatcher::Subscribe(EventId::QualitySettingsChanged, {this, &CaterpillarMotion::OnQualitySettingsChanged}, 3);
}

void CaterpillarMotion::OnDestroy() {
    // Names the same object and method as the subscription in `Awake`, so the dispatcher holds no
    // callback into a destroyed component.
    Dispatcher::Unsubscribe(EventId::QualitySettingsChanged, {this, &CaterpillarMotion::OnQualitySettingsChanged});
}

void CaterpillarMotion::CacheMaterials() {
    if (caterpillarLeft) caterpillarLeftMaterial = OwnMaterial(caterpillarLeft);
    if (caterpillarRight) caterpillarRightMaterial = OwnMaterial(caterpillarRight);
    if (caterpillarLeftLOD) caterpillarLeftMaterialLOD = OwnMaterial(caterpillarLeftLOD);
    if (caterpillarRightLOD) caterpillarRightMaterialLOD = OwnMaterial(caterpillarRightLOD);
}

void CaterpillarMotion::OnQualitySettingsChanged(EventId /*id*/, EventInfo* /*info*/) { CacheMaterials(); }

void CaterpillarMotion::Scroll(render::Material* material, float trackSpeed, float dt) const {
    if (material == nullptr) return;
    const engine::Vector2 along = perpendicular ? engine::Vector2{1.0f, 0.0f} : engine::Vector2{0.0f, 1.0f};
    // The offset accumulates on the material's current one: speed 5 at the default 0.4 over 0.02 s
    // adds 0.04.
    material->SetMainTextureOffset(material->mainTextureOffset() + along * (trackSpeed * trackSpinSpeed * dt));
}

void CaterpillarMotion::Update() {
    VehicleController* vehicle = vehicleController.Get();
    if (vehicle == nullptr) return;
    const float v = vehicle->LocalVelocity().z;
    const float w = vehicle->LocalAngularVelocity().y;
    // Must come before any scrolling: a NaN added to an accumulating texture offset would stay
    // there for good, even after the speeds became valid again. The frame is dropped and logged
    // instead.
    if (std::isnan(v) || std::isnan(w)) {
        engine::Debug::LogError(
            fmt::format("<color=orange>[CaterpillarMotion][Update] speed={0}; angularSpeed={1}; </color>", v, w));
        return;
    }
    const auto [left, right] = TrackSpeeds(v, w, turningGain);
    const float dt = engine::Time::deltaTime();
    Scroll(caterpillarLeftMaterial.get(), left, dt);
    Scroll(caterpillarLeftMaterialLOD.get(), left, dt);
    Scroll(caterpillarRightMaterial.get(), right, dt);
    Scroll(caterpillarRightMaterialLOD.get(), right, dt);
    for (const auto& wheel : wheelTransformsLeft) {
        // Wheels are looked up again each frame, so one that no longer resolves is passed over.
        // Speed 5 at the default 80 over 0.02 s turns a wheel by 8 about its local x axis.
        if (engine::Transform* t = wheel.Get()) t->Rotate({wheelSpinSpeed * left * dt, 0.0f, 0.0f});
    }
    for (const auto& wheel : wheelTransformsRight) {
        if (engine::Transform* t = wheel.Get()) t->Rotate({wheelSpinSpeed * right * dt, 0.0f, 0.0f});
    }
}

KR_COMPONENT(CaterpillarMotion, KR_FIELD(caterpillarLeft), KR_FIELD(caterpillarRight), KR_FIELD(caterpillarLeftLOD),
             KR_FIELD(caterpillarRightLOD), KR_FIELD(wheelsLeft), KR_FIELD(wheelsRight), KR_FIELD(perpendicular),
             KR_FIELD(trackSpinSpeed), KR_FIELD(turningGain), KR_FIELD(wheelSpinSpeed));
