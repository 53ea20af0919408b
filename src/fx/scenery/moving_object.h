// `MovingObject`: a wandering object that moves along its own axes and turns towards a target
// orientation, both renewed at random on their own periods when `randomDirectionEnabled`.
// `MovingPart`: a part of a spaceship model that slides between two poses by its vehicle's speed.
// Components; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

class FxVehicle;

class MovingObject : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void ChangeDirection();
    void ChangeRotation();

    float speed = 5.0f;
    engine::Vector3 direction{0.0f, 0.0f, 1.0f};
    bool randomDirectionEnabled = false;
    bool verticalDirectionEnabled = false;
    float rotationSpeed = 10.0f;
    float changeDirectionSeconds = 5.0f;
    float changeRotationSeconds = 2.5f;
    engine::Quaternion targetRotation;
};

class MovingPart : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::Transform> mesh;
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    float speed = 0.0f;
    float parentAccelerationThreshold = 0.0f;
    // The vehicle among the parents, which outlives its model's parts.
    FxVehicle* flightController = nullptr;
};
