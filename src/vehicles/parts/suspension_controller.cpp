/*
 * Tilts the body by a fixed angle from the suspension's rotation while the vehicle turns fast, and
 * eases it back onto that rotation otherwise. Awake looks up the transforms and components once;
 * RotateBody then picks the wanted rotation through RequiredBodyRotation and moves part of the way
 * to it. Without a vehicle, body or suspension the frame is skipped, while a missing animation
 * controller just means there is no clip to wait for.
 */
#include "src/vehicles/parts/suspension_controller.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/parts/tank_animation_controller.h"

namespace {

float SignOrPlus(float value) { return value < 0.0f ? -1.0f : 1.0f; }

}  // namespace

void SuspensionController::Awake() {
    suspension = transform()->Find("Suspension");
    body = transform()->Find("Body");
    vehicleController = gameObject()->GetComponent<VehicleController>();
    animationController = gameObject()->GetComponent<TankAnimationController>();
}

engine::Quaternion SuspensionController::RequiredBodyRotation(engine::Vector3 a,
                                                              engine::Quaternion suspensionRotation) const {
    const engine::Vector3 e = suspensionRotation.eulerAngles();
    if (a.x < angularVelocityThreshold && a.z < angularVelocityThreshold) return engine::Quaternion::Euler(e);
    // The offset takes the opposite sign of each angle, with zero counted as positive: at 4
    // degrees, 10 becomes 6, -10 becomes -6 and 0 becomes -4.
    return engine::Quaternion::Euler(e.x - suspensionAngle * SignOrPlus(e.x), e.y - suspensionAngle * SignOrPlus(e.y),
                                     e.z - suspensionAngle * SignOrPlus(e.z));
}

void SuspensionController::RotateBody() {
    if (const TankAnimationController* clips = animationController.Get(); clips != nullptr && clips->IsPlaying()) return;
    VehicleController* vehicle = vehicleController.Get();
    engine::Transform* bodyTransform = body.Get();
    const engine::Transform* suspensionTransform = suspension.Get();
    if (vehicle == nullptr || bodyTransform == nullptr || suspensionTransform == nullptr) return;
    requiredBodyRotation = RequiredBodyRotation(vehicle->LocalAngularVelocity(), suspensionTransform->rotation());
    // At speed 3.5 a 0.02 s frame covers 0.07 of the remaining turn; a 0.3 s frame would give
    // 1.05, so the clamp stops it at the target.
    const float t = engine::Mathf::Clamp01(suspensionSpeed * engine::Time::deltaTime());
    bodyTransform->SetRotation(engine::Quaternion::Lerp(bodyTransform->rotation(), requiredBodyRotation, t));
}

KR_COMPONENT(SuspensionController, KR_FIELD(suspensionAngle), KR_FIELD(suspensionSpeed),
             KR_FIELD(angularVelocityThreshold));
