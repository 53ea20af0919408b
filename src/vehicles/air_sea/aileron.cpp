/*
 * Sets a deflection measured from the stored rest pose rather than the current one, so repeated
 * calls don't add up.
 */
#include "src/vehicles/air_sea/aileron.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"

void Aileron::Start() { defaultLocalRotation = transform()->localRotation(); }

void Aileron::Turn(Steering input, float value) {
    if (input != steering) return;
    if (reverseTurning) value = -value;
    // Compared with the last applied value, so small changes still count in the end: from 0,
    // inputs 0.004 and 0.008 are skipped and 0.012 is applied.
    if (std::fabs(value - storedTurningValue) < TURN_EPSILON) return;
    storedTurningValue = value;
    engine::Transform* self = transform();
    // Must precede the rotation, whose axis is read from the restored pose.
    self->SetLocalRotation(defaultLocalRotation);
    // The arc sine has no value beyond ±1, which a strong tilt multiplier can reach.
    const float degrees = std::asin(std::clamp(value, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
    self->RotateAround(self->position(), turnOverY ? self->up() : self->right(), degrees * STEERING_RATIO);
}

KR_COMPONENT(Aileron, KR_FIELD(reverseTurning), KR_FIELD(turnOverY), KR_FIELD(steering));
