/*
 * Moves the ship in two rhythms: Update steps the speed and refreshes the effects each frame,
 * while MovePlayer, run from FixedUpdate, turns that speed and the two stick axes into velocity,
 * torque and bank on the owner's body. The collision callbacks feed back into it through
 * lastCollisionTime, which opens the short nudge window. OnNetInstantiate prepares the effects and
 * has to run the base's setup first.
 */
#include "src/vehicles/air_sea/spaceship_controller.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/lens_flare.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality_settings.h"
#include "src/core/transform_extensions.h"

namespace {

constexpr float kSpaceshipControllerEpsilon = 1e-6f;

}  // namespace

engine::Transform* SpaceshipController::ShotPoint() const {
    // The result is cached in shotPoint. While neither child exists it stays null, so the next
    // call searches again.
    if (shotPoint == nullptr) {
        engine::Transform* found = transform()->Find("Turret/ShotPoint");
        shotPoint = found != nullptr ? found : transform()->Find("ShotPoint");
    }
    return shotPoint;
}

engine::Transform* SpaceshipController::CannonEnd() const {
    // cannonEnd is mutable so that this const getter can keep what it finds; the turret's child
    // wins over one directly under the ship.
    if (!cannonEnd) {
        engine::Transform* found = transform()->Find("Turret/CannonEnd");
        cannonEnd = found != nullptr ? found : transform()->Find("CannonEnd");
    }
    return cannonEnd.Get();
}

engine::Vector3 SpaceshipController::GetConsumableInstantiatePosition(std::string_view templateName) {
    if (templateName == "Landmine" && landminePoint) return landminePoint->position();
    return FlightController::GetConsumableInstantiatePosition(templateName);
}

engine::Task<> SpaceshipController::OnNetInstantiate(net::MessageInfo info) {
    // The object may be destroyed during the await, so a Ref is taken beforehand and tested before
    // any member is touched.
    const engine::Ref<SpaceshipController> self(this);
    co_await FlightController::OnNetInstantiate(info);
    if (!self) co_return;
    // Set before the next calls, as CollectEffects and DrawEngineJets both read it. A copy gets 1,
    // which leaves its engine jets on and its glows and trails off.
    qualityLevel = IsMine() ? render::QualitySettings::GetQualityLevel() : 1;
    CollectEffects();
    DrawEngineJets();
    // The 1.0f merely passes the method's non-zero test, so the alpha is set once even with the
    // throttle at rest.
    CheckSpeedEffect(1.0f);
    landminePoint = TransformExtensions::FindInHierarchy(*transform(), "Mine_point");
}

void SpaceshipController::Update() {
    if (!m_isInitialized) return;
    FlightController::Update();
    if (!isAvailable) return;
    StepSpeeds();
    // Tested again so that no effect is drawn if the ship became unavailable during StepSpeeds.
    if (!isAvailable) return;
    if (IsMain()) CheckSpeedEffect(accelerationDirection);
    if (std::fabs(accelerationDirection) > kSpaceshipControllerEpsilon) DrawEngineJets();
}

void SpaceshipController::MovePlayer() {
    physics::Rigidbody* body = rb.Get();
    engine::Transform* ship = shipTransform.Get();
    if (!IsMine() || !isAvailable || body == nullptr || ship == nullptr) return;
    const float x = XAxisControl();
    const float y = YAxisControl();
    if (!engine::Mathf::Approximately(x, 0.0f) || !engine::Mathf::Approximately(y, 0.0f)) MarkActivity("steering");

    // The velocity is rebuilt from currentSpeed each step, so sideways drift left by a collision
    // does not carry over.
    engine::Vector3 velocity = ship->forward() * currentSpeed;
    if (engine::Time::time() - lastCollisionTime < COLLISION_RESOLVE_TIME && std::fabs(y) > kSpaceshipControllerEpsilon) {
        // At speed 50 the nudge is 50 * 0.2 = 10, down the ship's vertical for a positive y and up
        // for a negative one.
        velocity += -ship->up() * (currentSpeed * COLLISION_RESOLVE_ACCELERATION * (y > 0.0f ? 1.0f : -1.0f));
    }
    body->SetVelocity(velocity);
    body->AddForce(transform()->forward() * acceleration, physics::ForceMode::Acceleration);
    // A body found moving against its nose is halted instead of flying backwards.
    if (engine::Vector3::Dot(body->velocity(), ship->forward()) < 0.0f) body->SetVelocity(engine::Vector3::zero());

    const engine::Vector3 spin = transform()->InverseTransformDirection(body->angularVelocity());
    // Full input gives 1 * 2 = 2. With the stick released, a spin of 0.5 gives -0.5 / 0.1 = -5
    // against the turn, so a smaller torqueBrake damps harder, and it must not be zero.
    const float yaw = std::fabs(x) <= kSpaceshipControllerEpsilon ? -spin.y / torqueBrake : x * torqueAcceleration;
    const float pitch = std::fabs(y) <= kSpaceshipControllerEpsilon ? -spin.x / torqueBrake : y * torqueAcceleration;
    body->AddRelativeTorque({0.0f, yaw, 0.0f}, physics::ForceMode::Acceleration);
    body->AddRelativeTorque({pitch, 0.0f, 0.0f}, physics::ForceMode::Acceleration);

    engine::Vector3 bank = ship->localEulerAngles();
    // Each step covers a share of the remaining angle: with x = 1 the target is -70, so a level
    // model goes to -2.1 first and then to about -4.1. LerpAngle takes the short way round, which
    // matters because Euler angles may read 350 for -10.
    bank.z = engine::Mathf::LerpAngle(bank.z, -(x * maxInclineAngle), inclineSmooth);
    ship->SetLocalEulerAngles(bank);
    StoreVehiclePosition();
}

engine::Routine SpaceshipController::Stabilization() {
    if (isStabilizing) co_return;
    isStabilizing = true;
    while (true) {
        const engine::Quaternion level = LevelStep();
        co_yield engine::NextFrame{};
        // Compared after the frame has passed, so the loop goes on if something else turned the
        // body in the meantime.
        if (transform()->rotation() == level) break;
    }
    isStabilizing = false;
}

void SpaceshipController::OnCollisionEnter(const physics::Collision& collision) {
    // The contact list must be tested before front() is read; sparks appear at the first contact
    // point alone.
    if (collision.contacts.empty() || sparksEffectPrefab == nullptr) return;
    EffectPoolDispatcher::GetFromPool(sparksEffectPrefab, collision.contacts.front().point,
                                      engine::Quaternion::identity(), false, nullptr, false);
}

void SpaceshipController::OnCollisionStay(const physics::Collision& /*collision*/) {
    // Refreshed for as long as the contact lasts, so the nudge window in MovePlayer counts from
    // the end of the contact and not from its beginning.
    lastCollisionTime = engine::Time::time();
}

KR_DERIVED_COMPONENT(SpaceshipController, VehicleController, KR_FLIGHT_CONTROLLER_FIELDS, KR_FIELD(maxInclineAngle),
                     KR_FIELD(inclineSmooth), KR_FIELD(torqueAcceleration), KR_FIELD(torqueBrake),
                     KR_FIELD(sparksEffectPrefab), KR_FIELD(trailEffects), KR_FIELD(speedEffect), KR_FIELD(spawnLens),
                     KR_FIELD(spawnEffect));
