/*
 * Drives a tank on the client that controls it: each physics step turns the input axes into a
 * forward speed and a yaw rate for the rigid body, or pulls the tank down while it is off the
 * ground. FixedUpdate runs MovePlayer, whose helpers pass values through `curSpeed` and
 * `curMaxRotationSpeed`, so their order matters. OnNetInstantiate gathers the wheels and hull
 * points that the ground check and BoundPointsToList rely on. Other methods find the tank's parts
 * by path and play impact sounds.
 */
#include "src/vehicles/tanks/tank_controller.h"

#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/engine/animation.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "src/core/collection_extensions.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/vehicles/base/battle_camera_state.h"
#include "src/vehicles/parts/wheel.h"
#include "src/vehicles/parts/wheel_extensions.h"

TankController::TankController() {
    // Not yet worked out in any frame, the first one included.
    cachedIsOnGround.lastFrameUpdated = -1;
}

// Searches by path and keeps the result in the member the caller passes by reference. A failed
// search is not remembered, so a part added later is still found, at the price of a search on each
// call until then. The kept pointer is raw, so the part must not be destroyed while the tank still
// uses it.
engine::Transform* TankController::Lookup(engine::Transform*& cached, std::string_view path) const {
    if (cached == nullptr) cached = transform()->Find(path);
    return cached;
}

engine::Transform* TankController::Turret() const { return Lookup(turret, "Body/Turret"); }
engine::Transform* TankController::ShotPoint() const { return Lookup(shotPoint, "Body/Turret/ShotPoint"); }
engine::Transform* TankController::CannonEnd() const { return Lookup(cannonEnd, "Body/Turret/CannonEnd"); }
engine::Transform* TankController::IndicatorPoint() const { return Lookup(indicatorPoint, "IndicatorPoint"); }

engine::GameObject* TankController::CritZones() const {
    engine::Transform* found = Lookup(critZones, "CritZones");
    return found != nullptr ? found->gameObject() : nullptr;
}

engine::GameObject* TankController::Bumper() const {
    engine::Transform* found = Lookup(bumper, "Body/Bumper");
    return found != nullptr ? found->gameObject() : nullptr;
}

// Every interface in use needs a case, as the default throws. Dolquay shares Ugrastan's ratio and
// logs its message only while `isShowMessage` is false.
float TankController::SpeedRatioLegacy() const {
    switch (GameData::CurInterface()) {
        case Interface::Zundrak: return ZK_SPEED_RATIO;
        case Interface::Lokmara: return LK_SPEED_RATIO;
        case Interface::Polvane: return PV_SPEED_RATIO;
        case Interface::Quibbit: return QB_SPEED_RATIO;
        case Interface::Ugrastan: return UG_SPEED_RATIO;
        case Interface::Dolquay:
            if (!isShowMessage) {
                engine::Debug::LogError("Clean this in future");
                isShowMessage = true;
            }
            return UG_SPEED_RATIO;
        default:
            throw std::runtime_error(std::string(EnumNames::Name(GameData::CurInterface())) +
                                     " case is not defined in TankController.SpeedRatioLegacy!");
    }
}

void TankController::Awake() {
    VehicleController::Awake();
    RegisterShootCall();
}

engine::Task<> TankController::OnNetInstantiate(net::MessageInfo info) {
    // Taken before the wait, because the component may be destroyed during it; the check
    // afterwards keeps the rest from touching members that are gone.
    const engine::Ref<TankController> self(this);
    co_await VehicleController::OnNetInstantiate(info);
    if (!self) co_return;
    if (terrainLayer == 0) terrainLayer = engine::LayerMask::NameToLayer("Terrain");
    if (!GameData::IsGame(Game::Zundrak)) shootAnimation = gameObject()->GetComponent<engine::Animation>();
    CollectBodyBoundPoints();
    FindWheels();
}

void TankController::FindWheels() {
    wheels.clear();
    for (Wheel* wheel : gameObject()->GetComponentsInChildren<Wheel>(true)) wheels.emplace_back(wheel);
    // Set even when no wheel was found. From then on an empty list counts as off the ground on the
    // controlling client.
    wheelsFound = true;
}

void TankController::CollectBodyBoundPoints() {
    if (BodyMesh == nullptr) return;
    const engine::Bounds bounds = BodyMesh->bounds();
    const engine::Vector3 c = bounds.center;
    const engine::Vector3 min = bounds.min();
    const engine::Vector3 max = bounds.max();
    // Four corners, then four side midpoints, all at the centre's height and in the mesh's own
    // space. For centre (0, 1, 0) and half sizes (2, 1, 3) the first is (-2, 1, -3) and the fifth
    // (-2, 1, 0).
    bodyBoundPoints = {{min.x, c.y, min.z}, {min.x, c.y, max.z}, {max.x, c.y, max.z}, {max.x, c.y, min.z},
                       {min.x, c.y, c.z},   {max.x, c.y, c.z},   {c.x, c.y, min.z},   {c.x, c.y, max.z}};
}

void TankController::BoundPointsToList(std::vector<engine::Vector3>& points) {
    points.clear();
    engine::Transform* body = Body();
    if (body == nullptr) return;
    // Converted on each call, so the points follow the body as it moves. Without a body the list
    // comes back empty.
    for (const engine::Vector3& point : bodyBoundPoints) points.push_back(body->TransformPoint(point));
}

audio::AudioClipPtr TankController::CollisionSound() {
    if (collisionSounds.empty()) return nullptr;
    return CollectionExtensions::GetRandomItem(std::span<const audio::AudioClipPtr>(collisionSounds));
}

// The sign follows the turn axis. With a top speed of 20, a qualifier of 1.5 and full input this
// gives 30, and 15 when zoomed.
float TankController::RotationSpeed() { return MaxSpeed() * rotationSpeedQualifier * XAxisControl(); }

float TankController::ZoomRotationSpeed() { return RotationSpeed() * 0.5f; }

bool TankController::IsOnGround() {
    // The wheels are tested at most once a frame; further calls, including those of other physics
    // steps in that frame, reuse the answer.
    if (!cachedIsOnGround.IsUpdated()) cachedIsOnGround.GetUpdatedValue(CheckIsOnGround());
    return cachedIsOnGround.LastValue();
}

bool TankController::CheckIsOnGround() {
    // Wheels are consulted only where the tank is controlled and once they are collected; in all
    // other cases it counts as grounded.
    if (IsMine() && wheelsFound) return WheelExtensions::CheckHits(wheels, true);
    return true;
}

void TankController::FixedUpdate() { MovePlayer(); }

void TankController::MovePlayer() {
    physics::Rigidbody* body = rb.Get();
    if (!IsMine() || !isAvailable || body == nullptr) return;
    body->SetCenterOfMass(centerOfMass);
    const float maxSpeed = MaxSpeed();
    curSpeed = maxSpeed * YAxisControl();
    if (std::fabs(curSpeed) > MOVEMENT_SPEED_THRESHOLD) MarkActivity("move");
    // The share of top speed plus half the turning share: with a top speed of 20, speed 10 and
    // rotation 20 give 0.5 + 0.5 = 1. The rotation is the previous step's, as ChooseRotationSpeed
    // runs below. A top speed of zero gives 0 instead of a division by zero.
    SetEngineNoise(maxSpeed != 0.0f ? std::fabs(curSpeed / maxSpeed) + std::fabs(curMaxRotationSpeed / maxSpeed) * 0.5f
                                    : 0.0f);
    ChooseRotationSpeed();
    if (IsOnGround()) {
        body->SetVelocity(GroundVelocity(*body));
        ApplyYawRate(*body, curSpeed < 0.0f);
    } else {
        PullToGround(*body);
    }
    StoreVehiclePosition();
}

void TankController::ChooseRotationSpeed() {
    curMaxRotationSpeed = UpwardLink<BattleCameraState>::Get().IsZoomed() ? ZoomRotationSpeed() : RotationSpeed();
    if (std::fabs(curMaxRotationSpeed) > MOVEMENT_SPEED_THRESHOLD) MarkActivity("rotate");
}

engine::Vector3 TankController::GroundVelocity(const physics::Rigidbody& body) {
    requiredLocalVelocity = LocalVelocity();
    // Only the forward part is replaced; the vertical part stays with the physics. Speeds up to
    // 0.05 count as standing still.
    requiredLocalVelocity.z = std::fabs(curSpeed) > 0.05f ? curSpeed : 0.0f;
    // Sideways motion is dropped once the velocity points more than 5 degrees off the nose, which
    // stops sliding. In reverse the angle is near 180, so it is dropped then too.
    if (engine::Vector3::Angle(transform()->forward(), body.velocity()) > 5.0f) requiredLocalVelocity.x = 0.0f;
    return transform()->TransformDirection(requiredLocalVelocity);
}

void TankController::ApplyYawRate(physics::Rigidbody& body, bool reversing) {
    // Below this the yaw rate is left to the physics rather than forced to zero.
    if (std::fabs(curMaxRotationSpeed) <= 0.1f) return;
    const float sign = reversing && ProfileInfo::isInvert ? -1.0f : 1.0f;
    requiredLocalAngularVelocity = LocalAngularVelocity();
    // A rotation speed of 30 becomes 0.9 radians a second, negated when reversing with `isInvert`
    // set. Pitch and roll rates keep their current values.
    requiredLocalAngularVelocity.y = sign * curMaxRotationSpeed * 0.03f;
    body.SetAngularVelocity(transform()->TransformDirection(requiredLocalAngularVelocity));
}

void TankController::PullToGround(physics::Rigidbody& body) {
    // The pull depends on the tilt: upright, the two vectors add up to 90 units per second squared
    // downwards; upside down they cancel to nothing. As an acceleration it is independent of mass.
    body.AddForce((engine::Vector3::down() - transform()->up()) * 45.0f, physics::ForceMode::Acceleration);
}

void TankController::OnCollisionEnter(const physics::Collision& collision) {
    if (collision.relativeVelocity.magnitude() <= 6.0f || collision.gameObject() == nullptr) return;
    // The layer number becomes a bit for the mask test: layer 9 gives 512.
    if (((1 << collision.gameObject()->layer()) & OthersLayerMask()) == 0) return;
    // With no collision sounds set the clip is null and the impact stays silent.
    if (audio::AudioClipPtr clip = CollisionSound()) {
        AudioDispatcher::PlayClipAtPosition(clip, transform()->position(), 1.0f, nullptr);
    }
}

// The vehicle's own tuning, which the tank templates set.
KR_DERIVED_COMPONENT(TankController, VehicleController, KR_FIELD(tankHitPrefab), KR_FIELD(terrainHitPrefab),
                     KR_FIELD(collisionSounds), KR_FIELD(turretRotationSpeedQualifier), KR_FIELD(rotationSpeedQualifier),
                     KR_FIELD(shotCorrection));
