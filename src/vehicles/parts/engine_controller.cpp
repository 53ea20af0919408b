/*
 * Keeps the requested torque beside the actual one; `SetAcceleration` moves the second towards the
 * first, and the queries compare the two.
 */
#include "src/vehicles/parts/engine_controller.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"

void EngineController::SetAcceleration(float v) {
    requiredTorque = v;
    // The step is per call, not per second: with the defaults, 0 to 1 takes about 80 calls and the
    // way back about 640.
    const float step = IsNearZero(v) ? accelerationRatio / idleSpeedMultiplier : accelerationRatio;
    torque = engine::Mathf::MoveTowards(torque, v, step);
}

void EngineController::Stop() {
    SetAcceleration(0.0f);
    // The call above clears the request but only eases the torque, so it is zeroed here.
    torque = 0.0f;
}

bool EngineController::IsAccelerating() const { return !IsNearZero(requiredTorque); }

bool EngineController::IsChangingDirection() const {
    return !IsNearZero(requiredTorque) && (requiredTorque > 0.0f) != (torque > 0.0f);
}

float EngineController::AccelerationProgress() const {
    return IsNearZero(requiredTorque) ? 0.0f : engine::Mathf::Clamp01(torque / requiredTorque);
}

KR_COMPONENT(EngineController, KR_FIELD(accelerationRatio), KR_FIELD(idleSpeedMultiplier));
