// `EngineController`: turns a ground vehicle's throttle into a torque that follows the request at a
// limited rate (eight times slower when the throttle is released), and answers whether the engine
// accelerates or changes direction and how far the torque has come. Torques are in the vehicle's
// speed units. A component beside the vehicle's controller, which drives it from its physics step;
// main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class EngineController : public engine::Behaviour {
public:
    // The drivetrain's "approximately zero".
    static bool IsNearZero(float v) { return v < 1e-6f && v > -1e-6f; }

    // Asks for torque `v` and moves the torque towards it by one step.
    void SetAcceleration(float v);
    // No request and no torque.
    void Stop();
    bool IsAccelerating() const;
    // A request on the other side of zero than the torque (a torque of 0 counts as not positive).
    bool IsChangingDirection() const;
    // Torque over request, 0 .. 1; 0 without a request.
    float AccelerationProgress() const;

    float RequiredTorque() const { return requiredTorque; }
    void SetRequiredTorque(float value) { requiredTorque = value; }
    float Torque() const { return torque; }
    void SetTorque(float value) { torque = value; }

    float accelerationRatio = 0.0125f;
    float idleSpeedMultiplier = 8.0f;

private:
    float requiredTorque = 0.0f;
    float torque = 0.0f;
};
