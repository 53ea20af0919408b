// `Wheel`: a visual wheel of a tank-family vehicle. On the client that drives the vehicle it casts a
// suspension ray down the vehicle's up axis every frame, tells whether it touches the terrain,
// eases its visual position towards the contact (the local player's vehicle at high graphics
// levels), carries a caterpillar joint along with it and turns on a steering pivot. The owner is
// the `VehicleController` above the wheel; without one the wheel logs once and stays idle. Owned
// by its object; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/physics/raycast_hit.h"
#include "src/core/enum_names.h"
#include "src/fx/scenery/skidmarks_hittable.h"

class VehicleController;

class Wheel : public engine::Behaviour, public ISkidmarksHittable {
public:
    enum class Mode : std::int32_t { Undefined = 0, Driven = 1, Driving = 2, Turning = 4 };
    KR_ENUM_FLAGS_IN_CLASS(Mode, Undefined, Driven, Driving, Turning)
    enum class SuspensionPerfomanceType : std::int32_t { None = 0, RaycastOnly = 1, RaycastAndAnimation = 2 };
    KR_ENUM_NAMES_IN_CLASS(SuspensionPerfomanceType, None, RaycastOnly, RaycastAndAnimation)

    static constexpr float STEERING_RATIO = 0.3888889f;
    static constexpr float SMOOTHING = 0.05f;
    static constexpr float DEFAULT_RADIUS = 0.33f;
    static constexpr const char* JOINT_WRAPPER_PREFIX = "JointWrapper_";
    static constexpr const char* STEERING_WRAPPER_PREFIX = "SteeringWrapper_";
    static constexpr const char* SUSPENSION_JOINTS_PATH = "Suspension/Joints";

    // ISkidmarksHittable.
    bool HasSkidmarksPoint() const override { return hasSkidmarksPoint; }
    void SetHasSkidmarksPoint(bool value) override { hasSkidmarksPoint = value; }
    bool IsHitGround() const override { return isHitGround; }
    bool TryGetGroundTouchHit(engine::Vector3& point, engine::Vector3& normal) override;

    void SetIsHitGround(bool value) { isHitGround = value; }
    bool IsTouchedSomething() const { return isTouchedSomething; }
    void SetIsTouchedSomething(bool value) { isTouchedSomething = value; }

    engine::Vector3 InitialCenter() const;
    engine::Vector3 WheelEndPoint() const;
    SuspensionPerfomanceType SuspensionPerfomance() const;
    bool CheckMode(Mode flags) const;
    // Whether the line between the two wheels' end points crosses the terrain.
    bool CheckHitBetweenOtherWheel(const Wheel& other) const;
    // Steering from a transmission, normally -1..1.
    void Turn(float value);
    virtual float CalulateRayCastLenght() const;
    // The suspension ray of this frame.
    void Raycast();

    Mode mode = Mode::Driven;
    bool raycastEnabled = true;
    float raycastLength = 0.8f;
    float suspensionLength = 0.15f;
    float trackThickness = 0.065f;
    float dampSmoothing = 15.0f;
    bool useMyTransform = false;

    bool hasCaterpillars = false;
    float storedTurnValue = 0.0f;
    float currentTurnValue = 0.0f;
    float radius = DEFAULT_RADIUS;
    engine::Vector3 initialCenterLocalToParent;
    engine::Vector3 targetPosition;
    engine::Ref<engine::Transform> rootTransform;
    engine::Ref<engine::Transform> caterpillarJointWrapper;
    engine::Ref<engine::Transform> steeringWrapper;
    physics::RaycastHit hit;
    engine::Ref<VehicleController> tankController;

protected:
    void Awake() override;
    void Update() override;

private:
    void WrapCaterpillarJoint();
    void WrapSteering();
    void Ease();

    bool isHitGround = false;
    bool isTouchedSomething = false;
    bool hasSkidmarksPoint = false;
};
