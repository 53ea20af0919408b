// The helicopter's input, inertia, frame and physics steps, water trail, idle shake and set-up.
#include "src/vehicles/air_sea/helicopter_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/mathf.h"
#include "platform/render/quality_settings.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "src/core/dispatcher.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/core/vector3_extensions.h"
#include "src/data/profile_info.h"
#include "src/fx/effects/particle_system_wrapper.h"
#include "src/fx/scenery/map_particles.h"
#include "src/vehicles/air_sea/flight_services.h"
#include "src/vehicles/air_sea/helicopter_animation_controller.h"
#include "src/vehicles/base/vehicle_hud_services.h"

namespace {

constexpr std::int32_t kHelicopterControllerGyroscopeControlOption = 1;
// The device's sideways tilt strafes beyond this.
constexpr float kTiltStrafeThreshold = 0.5f;
// OnNetInstantiate stores level 1 for helicopters that are not the player's own, which is below
// this limit.
constexpr std::int32_t kWaterTrailMinQuality = 2;

bool WindowOnScreen() { return UpwardLink<VehicleHudServices>::Get().IsWindowOnScreen(); }

}  // namespace

// Easing means moving toward zero without crossing it; starting from 0 or changing sign counts as
// building up. With step 0.1 and ratio 0.2, going from 1 toward 0 moves 0.02 to 0.98, while going
// from 0 toward 1 moves 0.16, as does reversing from 0.5 toward -1, which gives 0.34.
float HelicopterController::Accelerate(float oldSpeed, float newSpeed, float step, float inertionRatio) {
    const bool easing = (oldSpeed > 0.0f && newSpeed >= 0.0f && newSpeed < oldSpeed) ||
                        (oldSpeed < 0.0f && newSpeed > oldSpeed && newSpeed <= 0.0f);
    const float ratio = easing ? inertionRatio : inertionRatio * INERTION_MULTIPLIER;
    return engine::Mathf::MoveTowards(oldSpeed, newSpeed, ratio * step);
}

engine::Transform* HelicopterController::Turret() const {
    if (turret == nullptr) turret = transform()->Find("Turret");
    return turret;
}

// The child under the turret wins over one directly on the helicopter. A failed search is not
// remembered, so it is repeated at the next call; CannonEnd works the same way.
engine::Transform* HelicopterController::ShotPoint() const {
    if (shotPoint == nullptr) {
        engine::Transform* found = transform()->Find("Turret/ShotPoint");
        shotPoint = found != nullptr ? found : transform()->Find("ShotPoint");
    }
    return shotPoint;
}

engine::Transform* HelicopterController::CannonEnd() const {
    if (!cannonEnd) {
        engine::Transform* found = transform()->Find("Turret/CannonEnd");
        cannonEnd = found != nullptr ? found : transform()->Find("CannonEnd");
    }
    return cannonEnd.Get();
}

engine::Vector3 HelicopterController::TargetPoint() const {
    const engine::Transform* point = targetPoint.Get();
    return point != nullptr ? point->position() : transform()->position();
}

engine::Transform* HelicopterController::IndicatorPoint() const {
    // The field is not mutable, so this const getter caches the found child through a cast.
    if (!indicatorPoint) const_cast<HelicopterController*>(this)->indicatorPoint = transform()->Find("IndicatorPoint");
    return indicatorPoint.Get();
}

float HelicopterController::XAxisControl() {
    if (WindowOnScreen()) return 0.0f;
    // The tilt replaces the axis under this option; the two are never added.
    if (ProfileInfo::ControlOption() == kHelicopterControllerGyroscopeControlOption) return GetAccelerometerValForScreenDimmension(true);
    return Kroval::Input::GetAxis("Turn Left/Right");
}

float HelicopterController::YAxisControl() {
    if (WindowOnScreen()) return 0.0f;
    if (ProfileInfo::ControlOption() == kHelicopterControllerGyroscopeControlOption) return GetAccelerometerValForScreenDimmension(false);
    return Kroval::Input::GetAxis("Move Forward/Backward");
}

float HelicopterController::XAxisAltControl() {
    if (WindowOnScreen()) return 0.0f;
    const float strafe = Kroval::Input::GetAxis("Strafe Left/Right");
    // A pressed strafe axis wins over the tilt.
    if (!engine::Mathf::Approximately(strafe, 0.0f)) return strafe;
    const float tilt = engine::Input::acceleration().x;
    // A tilt of 0.5 gives 0 and one of 0.6 gives 0.6; Accelerate smooths that jump. The clamp
    // matters because a shaken device can report more than 1.
    return std::fabs(tilt) > kTiltStrafeThreshold ? std::clamp(tilt, -1.0f, 1.0f) : 0.0f;
}

float HelicopterController::YAxisAltControl() {
    if (WindowOnScreen()) return 0.0f;
    const float climb = Kroval::Input::GetAxis("Move Up/Down");
    // The slider counts only while the climb axis is at rest, so the axis overrides it.
    if (engine::Mathf::Approximately(climb, 0.0f) && ProfileInfo::isSliderControl) {
        return UpwardLink<FlightServices>::Get().ThrottleValue();
    }
    return climb;
}

float HelicopterController::StepXAxisAcceleration() {
    xAxisAcceleration =
        Accelerate(xAxisAcceleration, XAxisControl(), acceleration * engine::Time::deltaTime(), rotationInertionRatio);
    return xAxisAcceleration;
}

float HelicopterController::StepXAxisAltAcceleration() {
    xAxisAltAcceleration =
        Accelerate(xAxisAltAcceleration, XAxisAltControl(), acceleration * engine::Time::deltaTime(), xInertionRatio);
    return xAxisAltAcceleration;
}

float HelicopterController::StepYAxisAcceleration() {
    yAxisAcceleration =
        Accelerate(yAxisAcceleration, YAxisControl(), acceleration * engine::Time::deltaTime(), zInertionRatio);
    return yAxisAcceleration;
}

// The extra yAccelerationRatio makes the climb slower to respond than its inertia ratio suggests:
// with the defaults it builds up at 0.15 × 0.25 × 8 = 0.3 of `acceleration` per second and eases
// off at 0.0375.
float HelicopterController::StepYAxisAltAcceleration() {
    // A crashing helicopter ignores the climb input, and what is left of the climb eases to zero.
    const float wanted = IsCrashing() ? 0.0f : YAxisAltControl();
    yAxisAltAcceleration = Accelerate(yAxisAltAcceleration, wanted,
                                      acceleration * yAccelerationRatio * engine::Time::deltaTime(), yInertionRatio);
    return yAxisAltAcceleration;
}

void HelicopterController::Update() {
    if (!m_isInitialized) return;
    FlightController::Update();
    if (!isAvailable) return;
    if (!IsMain()) {
        SetCopySpeed();
    } else {
        MoveStaticGunsight();
        // The largest axis counts, not the sum: forward 0.6 with strafe 0.8 gives 0.8, not 1.4.
        // Turning is left out, so turning on the spot asks for no speed.
        input = std::max({std::fabs(YAxisControl()), std::fabs(YAxisAltControl()), std::fabs(XAxisAltControl())});
        const float forward = std::fabs(StepYAxisAcceleration());
        const float climb = std::fabs(StepYAxisAltAcceleration());
        const float strafe = std::fabs(StepXAxisAltAcceleration());
        currentAcceleration = std::max({forward, climb, strafe});
        // The required speed follows the raw input at once, while the current speed follows the
        // smoothed axes and lags behind it.
        requiredSpeed = MaxSpeed() * input;
        currentSpeed = MaxSpeed() * currentAcceleration;
    }
    if (!isAvailable) return;
    if (IsMain()) {
        if (IsRequireSecondaryFire()) UseSecondaryWeapon(ShellType::Missile_SACLOS);
        if (IsRequireIRCMLaunch(IRCMButtonPressed())) UseSecondaryWeapon(ShellType::IRCM);
    }
    // Not limited to the main helicopter: a running burst is fired on the other copies too.
    if (burst) PrimaryFire();
    if (IsMain()) StopShootingLoopWhenReleased();
}

void HelicopterController::FixedUpdate() {
    SetWaterEffects();
    MovePlayer();
}

void HelicopterController::MovePlayer() {
    // Comes before the ownership test, so the rotors also turn on copies that are not moved here.
    if (HelicopterAnimationController* animation = animationController.Get()) animation->Receive();
    physics::Rigidbody* body = rb.Get();
    if (!IsMine() || body == nullptr) return;
    const float sum = XAxisControl() + XAxisAltControl() + YAxisControl() + YAxisAltControl();
    if (!engine::Mathf::Approximately(sum, 0.0f)) MarkActivity("steering");

    const float max = MaxSpeed();
    // Starts from the present local velocity so that the local y share survives; only x and z are
    // replaced. With a MaxSpeed of 100, half strafe gives 0.7 × 100 × 0.5 = 35.
    requiredLocalVelocity = LocalVelocity();
    requiredLocalVelocity.x = xSpeedRatio * max * StepXAxisAltAcceleration();
    requiredLocalVelocity.z = zSpeedRatio * max * StepYAxisAcceleration();
    body->SetVelocity(transform()->TransformDirection(requiredLocalVelocity));
    Incline(*body);
    engine::Vector3 velocity = body->velocity();
    // Climb is set along the world's vertical after the local velocity has been turned into world
    // space. This overwrites the vertical part that a tilted attitude brings in, so lowering the
    // nose alone does not make the helicopter sink.
    velocity.y = ySpeedRatio * max * StepYAxisAltAcceleration();
    body->SetVelocity(velocity);
    // The test keeps a MaxSpeed of 0 from dividing by zero.
    SetEngineNoise(max != 0.0f ? std::fabs(currentSpeed / max) : 0.0f);
    // Must follow both velocity writes above, which would otherwise restore the share just taken
    // away by a wall or ceiling.
    AvoidObstacles(*body);
    StoreVehiclePosition();
}

void HelicopterController::Incline(physics::Rigidbody& body) {
    // The attitude starts from the rotation with every turn since the last step, the crash's spin
    // among them; the body's own still lacks those turns, and starting there would undo all but 3 %.
    const engine::Transform* self = transform();
    const engine::Quaternion r0 = self->rotation();
    const engine::Vector3 flatForward = Vector3Extensions::GetHorizontalIdentity(self->forward());
    const engine::Vector3 flatRight = Vector3Extensions::GetHorizontalIdentity(self->right());
    const engine::Vector3 verticalUp = Vector3Extensions::GetVerticalIdentity(self->up());
    // These calls advance the axes, they do not just read them. With MovePlayer's own calls, one
    // physics step moves the forward axis four times, strafe and turn twice and climb once;
    // keeping a result in a local to save a call would make that axis more sluggish.
    const float forward = StepYAxisAcceleration();
    const float turn = StepXAxisAcceleration();
    // The product sign × k decides the side of the turn: 1 × 1 in forward flight, -1 × -1 = 1 in
    // backward flight, and -1 × 1 = -1 in backward flight with isInvert.
    const float sign = engine::Mathf::Sign(StepYAxisAcceleration());
    // Backward flight turns the same way as forward flight unless the player inverts it.
    const float k = engine::Mathf::Sign(StepYAxisAcceleration()) > 0.0f || ProfileInfo::isInvert ? 1.0f : -1.0f;
    // Built on the present level heading, so the target stays ahead of the nose and the turn goes
    // on as long as the turn axis is not 0. With unit axes, full forward lowers the nose by about
    // 22 degrees (atan 0.4), and full turn in level flight aims 45 degrees to the side.
    const engine::Vector3 look = flatForward - verticalUp * (maxInclineRatio * forward) + flatRight * (turn * sign * k);
    const float strafe = StepXAxisAltAcceleration();
    const float turnAgain = StepXAxisAcceleration();
    // Leaning the up vector sideways banks the helicopter: full strafe by about 22 degrees (0.4),
    // full turn alone by about 11 (0.4 × 0.5).
    const engine::Vector3 up =
        engine::Vector3::up() + flatRight * (maxInclineRatio * (strafe + turnAgain * rotationInclineRatio));
    // inclineSmooth is a share per physics step: at 0.03, about half the way to a fixed target is
    // left after 23 steps.
    body.MoveRotation(engine::Quaternion::Lerp(r0, engine::Quaternion::LookRotation(look, up), inclineSmooth));
}

void HelicopterController::AvoidObstacles(physics::Rigidbody& body) {
    // The map's warning and playable areas are triggers on the boundary layer too; only solid
    // boundaries stop the flight, or a helicopter that slid out of an area could never fly back in.
    constexpr auto kSolidOnly = physics::QueryTriggerInteraction::Ignore;
    const engine::Vector3 position = transform()->position();
    engine::Vector3 velocity = body.velocity();
    const engine::Vector3 horizontal = Vector3Extensions::GetHorizontalIdentity(velocity);
    // Without horizontal motion there is no direction to cast along. The ray follows the motion,
    // not the nose, so backward and sideways flight are covered as well.
    if (horizontal != engine::Vector3::zero() &&
        physics::Physics::Raycast(position, horizontal, obstacleHitInfo, minDistanceToObstacle, layerMask, kSolidOnly)) {
        // Removes the part of the velocity that runs into the surface and keeps the rest as a
        // slide: (3, 0, 4) against a wall with normal (0, 0, -1) becomes (3, 0, 0). A sloped face
        // turns part of the motion upward.
        velocity = velocity + engine::Vector3::Project(-velocity, obstacleHitInfo.normal);
    }
    // Checked after the slide, which may have added climb. Under a ceiling the climb is cut to 0,
    // while a descent passes unchanged.
    if (physics::Physics::Raycast(position, engine::Vector3::up(), obstacleHitInfo, minDistanceToObstacle, layerMask,
                                  kSolidOnly)) {
        velocity.y = std::min(velocity.y, 0.0f);
    }
    body.SetVelocity(velocity);
}

engine::Routine HelicopterController::CheckOutOfMap() { co_return; }

void HelicopterController::AssignEnvironmentEffects() {
    const MapParticles* particles = MapParticles::Instance();
    const ParticleSystemWrapper* trail = particles != nullptr ? particles->WaterTrail() : nullptr;
    engine::Transform* ship = shipTransform.Get();
    // Without a trail on the map or a ship transform, waterTrailEffect stays empty and
    // SetWaterEffects returns at once.
    if (trail == nullptr || ship == nullptr) return;
    engine::GameObject* copy = engine::Instantiate(*trail->gameObject(), ship);
    copy->transform()->SetLocalPosition(engine::Vector3::zero());
    copy->transform()->SetLocalRotation(engine::Quaternion::identity());
    // Hidden until SetWaterEffects finds water below.
    copy->SetActive(false);
    waterTrailEffect = copy->GetComponent<ParticleSystemWrapper>();
}

void HelicopterController::SetWaterEffects() {
    ParticleSystemWrapper* trail = waterTrailEffect.Get();
    if (trail == nullptr || !IsMine() || isExploded || qualityLevel < kWaterTrailMinQuality) return;
    const engine::Transform* self = transform();
    physics::RaycastHit water;
    // Cast along the helicopter's own down axis, so a banked helicopter stirs the water off to one
    // side, and a steep tilt may miss it.
    if (!physics::Physics::Raycast(self->position(), -self->up(), water, WATER_EFFECT_DISTANCE, waterMask)) {
        trail->gameObject()->SetActive(false);
        return;
    }
    trail->gameObject()->SetActive(true);
    trail->transform()->SetPosition(water.point);
    trail->transform()->SetRotation(engine::Quaternion::LookRotation(water.normal, engine::Vector3::right()));
    // Fades with height: 7 units above the water gives 1 - 7 / 35 = 0.8, and at 35 the trail is
    // invisible.
    trail->SetChildrenAlpha(1.0f - water.distance / WATER_EFFECT_DISTANCE);
}

engine::Routine HelicopterController::Shaking() {
    while (true) {
        // Has to stay ahead of the `continue` below: with no body the loop would otherwise never
        // yield and would hang the main thread.
        co_yield engine::FixedStep{};
        physics::Rigidbody* body = rb.Get();
        if (body == nullptr) continue;
        // Each range is symmetric around 0, so the random pushes favour no direction. They add to
        // the present spin instead of replacing it.
        const engine::Vector3 spin = engine::Vector3::right() * engine::Random::Range(-xShakingVelocity, xShakingVelocity) +
                                     engine::Vector3::up() * engine::Random::Range(-shakingVelocity, shakingVelocity) +
                                     engine::Vector3::forward() * engine::Random::Range(-shakingVelocity, shakingVelocity);
        body->SetAngularVelocity(body->angularVelocity() + spin);
    }
}

void HelicopterController::Subscribe(bool on) {
    struct Entry {
        EventId id;
        void (HelicopterController::*handler)(EventId, EventInfo*);
    };
    // One table serves both directions, so a handler added here is also removed again on
    // destruction.
    static constexpr Entry kHandlers[] = {
        {EventId::SecondaryWeaponUsed, &HelicopterController::OnSecondaryWeaponUsed},
        {EventId::TankHealthChanged, &HelicopterController::OnHelicopterHealthChanged},
        {EventId::ShellStateChanged, &HelicopterController::OnShellStateChanged},
        {EventId::MissileThreat, &HelicopterController::OnMissileThreat},
        {EventId::StartBurstAimedFire, &HelicopterController::OnStartBurstAimedFire},
        {EventId::StopBurstAimedFire, &HelicopterController::OnStopBurstAimedFire},
        {EventId::VehicleCrashing, &HelicopterController::OnVehicleCrashing},
        {EventId::IRCMLaunched, &HelicopterController::OnIRCMLaunched},
        {EventId::WeaponReloaded, &HelicopterController::OnSACLOSReloaded},
    };
    // Makes repeated calls harmless: nothing is subscribed twice, and destroying a helicopter that
    // never got its network set-up removes nothing.
    if (on == subscribed) return;
    subscribed = on;
    for (const Entry& entry : kHandlers) {
        if (on) {
            Dispatcher::Subscribe(entry.id, {this, entry.handler}, 3);
        } else {
            Dispatcher::Unsubscribe(entry.id, {this, entry.handler});
        }
    }
}

engine::Task<> HelicopterController::OnNetInstantiate(net::MessageInfo info) {
    const engine::Ref<HelicopterController> self(this);
    // Done before the wait, so events arriving during the base's set-up are not missed; handlers
    // may therefore run before the sounds, effects and masks below are ready.
    Subscribe(true);
    co_await FlightController::OnNetInstantiate(info);
    // The helicopter can be destroyed during the wait; no member may be touched before this test.
    if (!self) co_return;
    qualityLevel = IsMine() ? render::QualitySettings::GetQualityLevel() : 1;
    AddAudioSources();
    SetDamageEffects();
    AssignEnvironmentEffects();
    StartRoutine(Shaking());
    // Until they are set here both masks are 0, which selects no layer, so the obstacle and water
    // rays hit nothing.
    layerMask = engine::LayerMask::GetMask({"Terrain", "OutOfMap"});
    waterMask = engine::LayerMask::GetMask({"Water"});
    const float range = MaxAimDistance();
    // Squared, to be compared with squared distances without taking a root.
    sqrMaxAimDistance = range * range;
    // A lower bound, since the cosine grows as the angle shrinks: 25 degrees gives about 0.906,
    // and a target straight ahead has 1.
    minAimAngleCos = std::cos(MaxShootAngle() * engine::Mathf::Deg2Rad);
}

void HelicopterController::OnDestroy() {
    // The dispatcher's entries hold this object's address, so they go before the base is torn
    // down.
    Subscribe(false);
    FlightController::OnDestroy();
}

// The registered base is VehicleController although the class derives from FlightController; the
// fields in between come in through KR_FLIGHT_CONTROLLER_FIELDS.
KR_DERIVED_COMPONENT(HelicopterController, VehicleController, KR_FLIGHT_CONTROLLER_FIELDS, KR_FIELD(indicatorPoint),
                     KR_FIELD(ircmLaunchPoint), KR_FIELD(targetPoint), KR_FIELD(rocketLaunchPoints),
                     KR_FIELD(animationController), KR_FIELD(xSpeedRatio), KR_FIELD(ySpeedRatio), KR_FIELD(zSpeedRatio),
                     KR_FIELD(yAccelerationRatio), KR_FIELD(xInertionRatio), KR_FIELD(yInertionRatio),
                     KR_FIELD(zInertionRatio), KR_FIELD(rotationInertionRatio), KR_FIELD(rotationInclineRatio),
                     KR_FIELD(maxInclineRatio), KR_FIELD(inclineSmooth), KR_FIELD(minDistanceToObstacle),
                     KR_FIELD(shakingVelocity), KR_FIELD(xShakingVelocity), KR_FIELD(fireEffect), KR_FIELD(smokeEffect),
                     KR_FIELD(rocketGuidanceSound), KR_FIELD(rocketThreatSound), KR_FIELD(shootingSound),
                     KR_FIELD(shootingEndSound));
