// The records of a wheel collider: its suspension spring, its two friction curves and what it
// touches. Stored inline on the wheel collider. Any thread.
#pragma once

#include "platform/engine/vector3.h"

namespace physics {

class Collider;

// Spring force per metre of compression, damper force per metre per second, and the rest point
// of the suspension as a share of its travel (0 fully extended, 1 fully compressed).
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;
};

// Grip against slip: rises from 0 to the extremum, falls to the asymptote and stays there; the
// value times `stiffness` times the wheel's load is the force.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    float Evaluate(float slip) const;
};

struct WheelHit {
    engine::Vector3 point;
    engine::Vector3 normal;
    engine::Vector3 forwardDir;
    engine::Vector3 sidewaysDir;
    // The suspension's push on the body, newtons.
    float force = 0.0f;
    // Negative while driving (the tyre turns faster than the ground goes), positive while braking.
    float forwardSlip = 0.0f;
    // Positive while the contact slides to the wheel's right.
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

}  // namespace physics
