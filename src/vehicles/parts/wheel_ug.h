// `WheelUG`: a wheel of the configured title's ground vehicles. On the client that drives the
// vehicle its physics wheel collider carries the vehicle and the visual wheel follows the
// collider's pose; elsewhere the collider's object is off and the wheel casts one ray of its own
// to sit on the ground. It spins with the vehicle's speed and shows the steering. The owner is the
// `TankControllerUG` above it; without one it logs once and stays idle. Owned by its object; main
// thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/physics/raycast_hit.h"
#include "src/fx/scenery/skidmarks_hittable.h"

namespace physics {
class WheelCollider;
}
class TankControllerUG;

class WheelUG : public engine::Behaviour, public ISkidmarksHittable {
public:
    // Revolutions per minute of a wheel of `radius` rolling at `speed`.
    static float SpeedToRpm(float speed, float radius) { return speed / (radius * 0.10472f); }

    bool HasSkidmarksPoint() const override { return hasSkidmarksPoint; }
    void SetHasSkidmarksPoint(bool value) override { hasSkidmarksPoint = value; }
    bool IsHitGround() const override { return isHitGround; }
    bool TryGetGroundTouchHit(engine::Vector3& point, engine::Vector3& normal) override;
    // The collider works only on the client that drives the vehicle.
    void OnNowImMaster();

    engine::Ref<physics::WheelCollider> col;
    engine::Ref<engine::Transform> wheel;
    float maxVisualAngle = 50.0f;
    bool limitVisualAngle = false;
    bool isSteering = false;

    engine::Ref<TankControllerUG> tc;
    bool isHitGround = false;
    bool isCloneHitGround = false;
    float rotationValue = 0.0f;
    float steer = 0.0f;
    physics::RaycastHit cloneHit;
    engine::Vector3 position;
    engine::Quaternion rotation;

protected:
    void Start() override;
    void Update() override;

private:
    void FollowCollider(physics::WheelCollider& collider, bool driven);

    bool hasSkidmarksPoint = false;
};
