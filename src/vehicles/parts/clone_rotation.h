// `CloneRotation`: how far a vehicle's copy turned during the last physics step, kept so the copy
// can report an angular velocity that the state stream does not carry. A value held by the
// controller of the copy; main thread only.
#pragma once

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

struct CloneRotation {
    // The turn from the last stored rotation to `current`; `current` is stored.
    void Store(engine::Quaternion current);
    // The stored turn over a frame of `dt` seconds, in radians per second; zero for no time.
    engine::Vector3 AngularVelocity(float dt) const;

    float deltaRotationMagnitude = 0.0f;  // degrees
    engine::Vector3 deltaRotationAxis;
    engine::Quaternion lastRotation;
};
