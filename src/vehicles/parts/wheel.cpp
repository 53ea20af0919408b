/*
 * Places a wheel on the ground by ray and steers it through an extra pivot. Awake finds the owner,
 * measures the radius, records the rest centre in the vehicle's space and inserts the pivots.
 * Update asks SuspensionPerfomance how much work this client does, then Raycast sets the contact
 * flags and targetPosition, and Ease moves the wheel there, so Raycast must come first. Turn is
 * driven from outside and touches just the steering pivot.
 */
#include "src/vehicles/parts/wheel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "src/battle_state/battle_state.h"
#include "src/data/game_data.h"
#include "src/data/settings.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// Turns the layer number into its bit: layer 8 becomes 256, which is then tested against the mask.
bool OnLayer(const engine::GameObject& object, std::int32_t mask) { return ((1 << object.layer()) & mask) != 0; }

// A caterpillar joint is named like "Joint3": a last character that is a digit.
bool IsJointCandidate(const std::string& name) {
    // A wrapper such as "JointWrapper_Joint3" also ends in a digit and sits beside the joints, so
    // without the prefix test another wheel could take it for a joint.
    return !name.starts_with(Wheel::JOINT_WRAPPER_PREFIX) && !name.empty() &&
           std::isdigit(static_cast<unsigned char>(name.back())) != 0;
}

// A new pivot at `at`, put under `parent` keeping its world pose, which then carries `carried`.
engine::Transform* Wrap(engine::Transform& at, engine::Transform* parent, engine::Transform& carried, std::string name) {
    engine::Transform* pivot = engine::GameObject::Create(std::move(name))->transform();
    // The order matters. Under `at` with a zero local pose the pivot lands exactly on it, and it
    // must leave again before it takes `carried`: for steering both are the same transform, which
    // cannot be parent and child of its own pivot.
    pivot->SetParent(&at, false);
    pivot->SetLocalPosition({});
    pivot->SetLocalRotation(engine::Quaternion::identity());
    pivot->SetParent(parent, true);
    carried.SetParent(pivot, true);
    return pivot;
}

}  // namespace

void Wheel::Awake() {
    tankController = gameObject()->GetComponentInParent<VehicleController>();
    if (!tankController) {
        engine::Debug::LogError("[Wheel] " + gameObject()->name() + " has no vehicle controller above it; it stays idle");
        return;
    }
    rootTransform = tankController->transform();
    const auto* mesh = gameObject()->GetComponentInChildren<render::MeshRenderer>(true);
    // Half the mesh's height: a wheel 0.8 high gets a radius of 0.4.
    radius = mesh != nullptr ? mesh->bounds().extents.y : DEFAULT_RADIUS;
    initialCenterLocalToParent = rootTransform->InverseTransformPoint(transform()->position());
    WrapCaterpillarJoint();
    if (CheckMode(Mode::Turning)) WrapSteering();
    if (useMyTransform) {
        rootTransform = transform();
        // The wheel's own position in its own space is zero, so the rest centre now follows the
        // wheel itself, and Ease leaves such a wheel where it is.
        initialCenterLocalToParent = transform()->InverseTransformPoint(transform()->position());
    }
}

void Wheel::WrapCaterpillarJoint() {
    engine::Transform* joints = tankController->transform()->Find(SUSPENSION_JOINTS_PATH);
    if (joints == nullptr) return;
    engine::Transform* closest = nullptr;
    float closestDistance = engine::Mathf::Infinity;
    for (int i = 0; i < joints->childCount(); ++i) {
        engine::Transform* joint = joints->GetChild(i);
        if (!IsJointCandidate(joint->gameObject()->name())) continue;
        const float distance = engine::Vector3::Distance(joint->position(), transform()->position());
        // On equal distances the earlier child wins. A chosen joint moves under its wrapper and is
        // no longer a direct child here, so a later wheel picks among the rest.
        if (distance < closestDistance) {
            closest = joint;
            closestDistance = distance;
        }
    }
    if (closest == nullptr) return;
    caterpillarJointWrapper = Wrap(*transform(), closest->parent(), *closest,
                                   JOINT_WRAPPER_PREFIX + closest->gameObject()->name());
    hasCaterpillars = true;
}

void Wheel::WrapSteering() {
    steeringWrapper = Wrap(*transform(), transform()->parent(), *transform(),
                           STEERING_WRAPPER_PREFIX + gameObject()->name());
}

// The rest centre in world space; it moves with the vehicle but not with the eased wheel, so the
// ray does not start from its own result.
engine::Vector3 Wheel::InitialCenter() const {
    return rootTransform ? rootTransform->TransformPoint(initialCenterLocalToParent) : transform()->position();
}

engine::Vector3 Wheel::WheelEndPoint() const { return InitialCenter() - transform()->up() * radius; }

Wheel::SuspensionPerfomanceType Wheel::SuspensionPerfomance() const {
    VehicleController* owner = tankController.Get();
    if (owner == nullptr || !owner->IsMine()) return SuspensionPerfomanceType::None;
    // Polvane animates from level 3 on, the other titles from level 4.
    const int highFrom = GameData::IsGame(Game::Polvane) ? 2 : 3;
    if (static_cast<int>(Settings::GraphicsLevel()) > highFrom && owner->IsMain()) {
        return SuspensionPerfomanceType::RaycastAndAnimation;
    }
    return raycastEnabled ? SuspensionPerfomanceType::RaycastOnly : SuspensionPerfomanceType::None;
}

// True when at least one flag is shared: Driving with Turning is 6, and 6 & 4 is not zero.
// Undefined matches nothing.
bool Wheel::CheckMode(Mode flags) const {
    return (static_cast<std::int32_t>(mode) & static_cast<std::int32_t>(flags)) != 0;
}

bool Wheel::CheckHitBetweenOtherWheel(const Wheel& other) const {
    if (!raycastEnabled || !other.raycastEnabled) return false;
    return physics::Physics::Linecast(WheelEndPoint(), other.WheelEndPoint(), BattleState::TerrainLayerMask());
}

// With the defaults this is 0.33 + 0.8 + 0.065 = 1.195, measured from the wheel's centre.
float Wheel::CalulateRayCastLenght() const { return radius + raycastLength + trackThickness; }

// Both outputs are written even when the result is false, so callers must look at the result
// first.
bool Wheel::TryGetGroundTouchHit(engine::Vector3& point, engine::Vector3& normal) {
    point = hit.point;
    normal = hit.normal;
    return isHitGround && isTouchedSomething;
}

void Wheel::Update() {
    if (GameData::IsGame(Game::Zundrak) || !tankController) return;
    switch (SuspensionPerfomance()) {
        case SuspensionPerfomanceType::RaycastAndAnimation:
            Raycast();
            Ease();
            break;
        case SuspensionPerfomanceType::RaycastOnly:
            Raycast();
            break;
        case SuspensionPerfomanceType::None:
            break;
    }
}

void Wheel::Raycast() {
    if (!tankController || !rootTransform) return;
    const float length = CalulateRayCastLenght();
    const engine::Vector3 up = rootTransform->up();
    const engine::Vector3 center = InitialCenter();
    const bool hitSomething =
        physics::Physics::Raycast(center, -up, hit, length, tankController->HitExceptSelfLayer());
    // A miss clears the hit, so no point or normal of an earlier frame remains.
    if (!hitSomething) hit = {};
    isHitGround = hitSomething && hit.collider != nullptr &&
                  OnLayer(*hit.collider->gameObject(), BattleState::TerrainLayerMask());
    if (hitSomething) {
        // The ray looks further than the wheel can hang. With the defaults the reach is 0.545, so
        // terrain 0.8 below the centre is a ground hit but not a touch. Comparing squares spares a
        // square root.
        const float reach = suspensionLength + radius + trackThickness;
        isTouchedSomething = (hit.point - center).sqrMagnitude() <= reach * reach;
    }
    // On contact the centre sits a radius and a track above the ground, otherwise it hangs at full
    // suspension length. A hit 0.5 below the centre gives a target 0.105 below it; at the reach of
    // 0.545 both cases give 0.15, so the wheel does not jump between them.
    targetPosition = hitSomething && isTouchedSomething ? hit.point + up * (radius + trackThickness)
                                                        : center - up * suspensionLength;
}

void Wheel::Ease() {
    if (useMyTransform) return;
    transform()->SetPosition(
        engine::Vector3::Lerp(transform()->position(), targetPosition, dampSmoothing * engine::Time::deltaTime()));
    // Follows the wheel after it has moved, so the track joint does not lag a frame behind.
    if (hasCaterpillars && caterpillarJointWrapper) caterpillarJointWrapper->SetPosition(transform()->position());
}

void Wheel::Turn(float value) {
    // Compares with the last accepted value, so slow changes add up: steps of 0.004 are taken over
    // at the third, at 0.012.
    if (std::fabs(value - storedTurnValue) < 0.01f) return;
    storedTurnValue = value;
    VehicleController* owner = tankController.Get();
    const bool local = owner != nullptr && owner->IsMain();
    currentTurnValue = local ? value : engine::Mathf::MoveTowards(currentTurnValue, value, SMOOTHING);
    if (!CheckMode(Mode::Turning) || !steeringWrapper) return;
    // Starting from identity makes the angle absolute; otherwise each call would add to the last
    // turn.
    steeringWrapper->SetLocalRotation(engine::Quaternion::identity());
    const engine::Vector3 axis = steeringWrapper->parent() != nullptr ? steeringWrapper->parent()->up()
                                                                      : engine::Vector3::up();
    // The clamp keeps asin in its domain, outside which it returns not-a-number. Full steering
    // gives 90 degrees, scaled to 35; a value of 0.5 gives 30, scaled to about 11.7.
    const float angle = std::asin(engine::Mathf::Clamp(currentTurnValue, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    steeringWrapper->Rotate(axis, angle * STEERING_RATIO, engine::Space::World);
}

KR_COMPONENT(Wheel, KR_FIELD(mode), KR_FIELD(raycastEnabled),
             KR_FIELD(raycastLength), KR_FIELD(suspensionLength), KR_FIELD(trackThickness), KR_FIELD(dampSmoothing),
             KR_FIELD(useMyTransform));
