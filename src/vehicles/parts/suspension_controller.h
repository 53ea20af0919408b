// `SuspensionController`: sways the vehicle's body ("Body") against its suspension ("Suspension")
// while the vehicle pitches or rolls faster than `angularVelocityThreshold`, and lets it settle back
// otherwise; it pauses while a clip of the vehicle's `TankAnimationController` plays. Visual only.
// A component on the vehicle beside its `VehicleController`; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

class TankAnimationController;
class VehicleController;

class SuspensionController : public engine::Behaviour {
public:
    // The wanted body rotation for the vehicle's local angular velocity `a` and the suspension's
    // world rotation; the thresholds are signed, so any negative rate counts as calm.
    engine::Quaternion RequiredBodyRotation(engine::Vector3 a, engine::Quaternion suspensionRotation) const;
    void RotateBody();

    void Awake() override;
    void Update() override { RotateBody(); }

    float suspensionAngle = 4.0f;
    float suspensionSpeed = 3.5f;
    float angularVelocityThreshold = 0.5f;
    engine::Ref<VehicleController> vehicleController;
    engine::Quaternion requiredBodyRotation;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> suspension;
    engine::Ref<TankAnimationController> animationController;
};
