/*
 * Keeps a visual wheel on the ground, spins it with the vehicle's speed and turns it with the
 * steering. Update first settles the position, from the physics collider on the driving client or
 * from a ray elsewhere, and then the rotation. TryGetGroundTouchHit reads the contact from the
 * same two sources and stores the result that IsHitGround returns until the next such call.
 */
#include "src/vehicles/parts/wheel_ug.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "src/vehicles/tanks/tank_controller_ug.h"

void WheelUG::Start() {
    tc = gameObject()->GetComponentInParent<TankControllerUG>();
    if (!tc) {
        engine::Debug::LogError("[WheelUG] " + gameObject()->name() + " has no TankControllerUG above it; it stays idle");
        return;
    }
    // Needs `tc`, so it follows the lookup; a call that came before Start changed nothing.
    OnNowImMaster();
}

void WheelUG::OnNowImMaster() {
    if (physics::WheelCollider* collider = col.Get(); collider != nullptr && tc) {
        collider->gameObject()->SetActive(tc->IsMine());
    }
}

void WheelUG::Update() {
    TankControllerUG* owner = tc.Get();
    physics::WheelCollider* collider = col.Get();
    if (owner == nullptr || collider == nullptr) return;
    FollowCollider(*collider, owner->IsMine());
    if (isSteering) {
        steer = owner->IsMine() ? collider->steerAngle() : owner->cloneSteer;
        // Limits only the shown angle and keeps its sign: with a limit of 50, -63 becomes -50.
        if (limitVisualAngle && std::fabs(steer) > maxVisualAngle) steer = engine::Mathf::Sign(steer) * maxVisualAngle;
    }
    if (engine::Transform* visual = wheel.Get()) visual->SetLocalRotation(engine::Quaternion::Euler(rotationValue, steer, 0.0f));
    // One rpm is 6 degrees a second. Speed 10 on radius 0.5 is about 191 rpm, so a 0.02 s frame
    // adds about 22.9 degrees, shown from the next frame.
    rotationValue += engine::Time::deltaTime() * SpeedToRpm(owner->speed, collider->radius()) * 6.0f;
    // Zero speed on a zero radius gives NaN, which would survive every later addition.
    if (std::isnan(rotationValue)) {
        engine::Debug::LogWarning(
            fmt::format("<color=orange>[WheelUG][Update] Variable error: rotationValue={0}; </color>", rotationValue));
        rotationValue = 0.0f;
    }
}

void WheelUG::FollowCollider(physics::WheelCollider& collider, bool driven) {
    if (driven) {
        collider.GetWorldPose(position, rotation);
    } else {
        const engine::Transform& at = *collider.transform();
        const engine::Vector3 origin = at.TransformPoint(collider.center());
        // Reaches the wheel's lowest point at full suspension travel: 0.3 of travel and radius 0.5
        // make a ray of 0.8. On a hit the wheel's centre sits one radius above the point; on a
        // miss it hangs fully extended.
        const float reach = collider.suspensionDistance() + collider.radius();
        isCloneHitGround = physics::Physics::Raycast(origin, -at.up(), cloneHit, reach, physics::Physics::AllLayers);
        position = isCloneHitGround ? cloneHit.point + at.up() * collider.radius()
                                    : origin - at.up() * collider.suspensionDistance();
    }
    if (engine::Transform* visual = wheel.Get()) visual->SetPosition(position);
}

bool WheelUG::TryGetGroundTouchHit(engine::Vector3& point, engine::Vector3& normal) {
    // Cleared first, so a false result leaves zero vectors in both outputs.
    point = {};
    normal = {};
    physics::WheelCollider* collider = col.Get();
    if (tc && tc->IsMine() && collider != nullptr) {
        physics::WheelHit ground;
        isHitGround = collider->GetGroundHit(ground);
        if (isHitGround) {
            point = ground.point;
            normal = ground.normal;
        }
    } else {
        isHitGround = isCloneHitGround;
        if (isHitGround) {
            point = cloneHit.point;
            normal = cloneHit.normal;
        }
    }
    return isHitGround;
}

KR_COMPONENT(WheelUG, KR_FIELD(col), KR_FIELD(wheel), KR_FIELD(maxVisualAngle), KR_FIELD(limitVisualAngle),
             KR_FIELD(isSteering));
