/*
 * Steers the plane in two loops: the frame update steps the speeds, checks the launches and fires
 * the cannon, and the physics step turns the resulting speed and the stick into velocity, torques
 * and bank. Only the owner's instance drives its body, while animation and effects also run
 * elsewhere. The aim limits are worked out once at instantiation, before launches are listened
 * for, and the capture code reads them later. The levelling routine shares one flag with the
 * physics step, which alone starts and stops it.
 */
#include "src/vehicles/air_sea/aircraft_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/core/vector3_extensions.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/audio_player_3d.h"
#include "src/fx/audio/audio_source_insert.h"
#include "src/fx/audio/sound_enums.h"
#include "src/fx/audio/sound_events_kit.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "src/fx/effects/vehicle_effects_controller_yvh.h"
#include "src/vehicles/air_sea/aircraft_animation_controller.h"
#include "src/vehicles/base/battle_camera_state.h"

namespace {

// Stick and spin values up to this size count as zero, so rounding noise neither steers nor
// brakes.
constexpr float kEpsilon = 1e-6f;
constexpr float kTurningPitch = 0.1f;

}  // namespace

// Falls back to the plane's own transform, so callers such as `TargetCanBeCaptured` may
// dereference the result unchecked.
engine::Transform* AircraftController::ShotPoint() const {
    engine::Transform* point = shotPointVY.Get();
    return point != nullptr ? point : transform();
}

// The found transform is cached in a mutable reference. While neither path exists nothing is
// cached, and each call searches again.
engine::Transform* AircraftController::CannonEnd() const {
    if (!cannonEnd) {
        engine::Transform* found = transform()->Find("Turret/CannonEnd");
        cannonEnd = found != nullptr ? found : transform()->Find("CannonEnd");
    }
    return cannonEnd.Get();
}

engine::Transform* AircraftController::IndicatorPoint() const {
    if (!indicatorPoint) const_cast<AircraftController*>(this)->indicatorPoint = transform()->Find("IndicatorPoint");
    return indicatorPoint.Get();
}

engine::Task<> AircraftController::OnNetInstantiate(net::MessageInfo info) {
    // Held across the wait because the plane can be destroyed meanwhile. Returning then also keeps
    // a dead object from subscribing after its `OnDestroy` has run.
    const engine::Ref<AircraftController> self(this);
    co_await FlightController::OnNetInstantiate(info);
    if (!self) co_return;
    effectsController = gameObject()->GetComponent<VehicleEffectsControllerYVH>();
    const float range = MaxAimDistance();
    sqrMaxAimDistance = range * range;
    // Stored as a cosine so that capture can compare it with a dot product: 60 degrees gives 0.5,
    // and a wider angle gives a smaller value.
    minAimAngleCos = std::cos(MaxShootAngle() * engine::Mathf::Deg2Rad);
    Dispatcher::Subscribe(EventId::SecondaryWeaponUsed, {this, &AircraftController::OnSecondaryWeaponUsed}, 3);
}

void AircraftController::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::SecondaryWeaponUsed, {this, &AircraftController::OnSecondaryWeaponUsed});
    FlightController::OnDestroy();
}

// Availability is read again after the speed step, so a plane that drops out within the frame
// launches and fires nothing more in it.
void AircraftController::Update() {
    if (!m_isInitialized) return;
    FlightController::Update();
    if (!isAvailable) return;
    StepSpeeds();
    if (!isAvailable) return;
    if (IsMain()) {
        if (VehicleEffectsControllerYVH* effects = effectsController.Get()) effects->UpdateEffects(accelerationDirection);
    }
    if (IsMine()) {
        if (IsRequireSecondaryFire()) UseSecondaryWeapon(ShellType::Missile_SACLOS);
        if (IsRequireSuperWeaponFire()) UseSuperWeaponByIndex(0);
    }
    // Runs on copies too, every frame while `burst` holds; the readiness check in `PrimaryFire`
    // sets the pace.
    if (burst) PrimaryFire();
    UpdateTurnBack();
}

void AircraftController::MovePlayer() {
    // Comes before the owner check, so copies and unavailable planes still animate.
    if (AircraftAnimationController* animation = animationController.Get()) animation->Receive();
    physics::Rigidbody* body = rb.Get();
    engine::Transform* ship = shipTransform.Get();
    if (!IsMine() || !isAvailable || body == nullptr || ship == nullptr) return;
    const float x = XAxisControl();
    const float y = YAxisControl();
    if (IsMain() && (!engine::Mathf::Approximately(x, 0.0f) || !engine::Mathf::Approximately(y, 0.0f))) {
        MarkActivity("steering");
    }

    // Replaces the velocity instead of adding to it, so sideways drift from earlier steps does not
    // build up.
    body->SetVelocity(ship->forward() * currentSpeed);
    body->AddForce(transform()->forward() * acceleration, physics::ForceMode::Acceleration);
    // The plane never flies backwards: a negative `currentSpeed` ends here as a standstill.
    if (engine::Vector3::Dot(body->velocity(), ship->forward()) < 0.0f) body->SetVelocity(engine::Vector3::zero());

    // The spin is taken into the body's own axes because the torques below are relative to them.
    const engine::Vector3 spin = transform()->InverseTransformDirection(body->angularVelocity());
    if (std::fabs(x * horizontalTorqueAcceleration) > kEpsilon) {
        body->AddRelativeTorque({0.0f, x, 0.0f}, physics::ForceMode::Acceleration);
    } else if (std::fabs(spin.y) > kEpsilon) {
        // The divisor makes a smaller `torqueBrake` brake harder: at 0.1 a spin of 0.5 gets a
        // counter-acceleration of 5. It must not be zero.
        body->AddRelativeTorque({0.0f, -spin.y / torqueBrake, 0.0f}, physics::ForceMode::Acceleration);
    }
    const float pitch = std::fabs(y) <= kEpsilon ? -spin.x / torqueBrake : y * verticalTorqueAcceleration;
    body->AddRelativeTorque({pitch, 0.0f, 0.0f}, physics::ForceMode::Acceleration);

    engine::Vector3 bank = ship->localEulerAngles();
    // Angles may read 0 to 360, so the blend has to take the short way round. From level with x =
    // 1, a limit of 70 and a share of 0.03, the first step banks to -2.1 degrees and the second to
    // about -4.1.
    bank.z = engine::Mathf::LerpAngle(bank.z, -(x * maxInclineAngle), inclineSmooth);
    ship->SetLocalEulerAngles(bank);

    const float max = MaxSpeed();
    SetEngineNoise(max != 0.0f ? std::fabs(currentSpeed / max) : 0.0f);

    const engine::Vector3 forward = transform()->forward();
    angleToHorizon = engine::Vector3::Angle(forward, Vector3Extensions::GetHorizontalIdentity(forward));
    const float threshold = StabilizationInputThreshold();
    const bool wanted = x < threshold && y < threshold && angleToHorizon < std::fabs(minUnstabilizedAngle);
    // Acts only on a change of `wanted`, so one routine runs at a time. Clearing the flag alone
    // would not do: a routine still in its delay could wake after the flag was set again and level
    // alongside the new one.
    if (wanted && !stabilization) {
        stabilization = true;
        stabilizationRoutine = StartRoutine(Stabilization());
    } else if (!wanted && stabilization) {
        stabilization = false;
        StopRoutine(stabilizationRoutine);
    }
    StoreVehiclePosition();
}

engine::Routine AircraftController::Stabilization() {
    co_yield engine::WaitSeconds{stabilizationDelay};
    while (stabilization) {
        LevelStep();
        co_yield engine::NextFrame{};
    }
}

// Runs on first contact and again for as long as the contact lasts. Only the first contact point
// counts, the push ignores mass, and since it acts at that point it can also spin the plane.
void AircraftController::CollisionReaction(const physics::Collision& collision) {
    physics::Rigidbody* body = rb.Get();
    if (collision.contacts.empty() || body == nullptr) return;
    const physics::ContactPoint& contact = collision.contacts.front();
    body->AddForceAtPosition(contact.normal * COLLISION_PUSH, contact.point, physics::ForceMode::VelocityChange);
}

void AircraftController::SetEngineNoise(float t) {
    const float x = XAxisControl();
    const float y = YAxisControl();
    // The axis pushed further wins, whatever its sign: x = -0.6 and y = 0.4 give 0.6 times the
    // ratio.
    const float stick = std::fabs(std::fabs(x) > std::fabs(y) ? x : y) * ratioEnginePitchXY;
    const bool turning = !turnBackData.IsReloading() && !turnBackData.IsWaiting() && !turnBackData.IsEnding();
    const float turn = turning ? kTurningPitch : 0.0f;
    // The sound collection's engine plays on its pooled source, made once with the kit's item for
    // this vehicle, so the ranges come from that item without choosing it every frame.
    if (const auto pooled = audioSources.find(SoundsCollectionEnum::Engine); pooled != audioSources.end() && pooled->second) {
        pooled->second->ApplySoundRange(SoundRangeEnum::Pitch, t, stick + turn);
        pooled->second->ApplySoundRange(SoundRangeEnum::Volume, t, -turn);
        return;
    }
    audio::AudioSource* source = EngineAudio();
    if (source == nullptr) return;
    source->SetPitch(stick + engine::Mathf::Lerp(minEnginePitch, maxEnginePitch, t) + turn);
    source->SetVolume(Settings::SoundVolume() * engine::Mathf::Lerp(minEngineVolume, maxEngineVolume, t) - turn);
}

void AircraftController::PlayExplosionSound() {
    if (soundsCD == nullptr) return;
    engine::Transform* camera = UpwardLink<BattleCameraState>::Get().CameraTransform();
    // Without a battle camera the main vehicle's explosion is heard at the vehicle as well.
    AudioPlayer3d player = AudioDispatcher::Player3d(IsMain() && camera != nullptr ? camera : transform());
    SoundEventsKit kit = soundsCD->Kit(SoundsCollectionEnum::Explosion);
    player.Play(kit.Auto(SoundEventsEnum::Default, Kroval::ObjectEnum::Unknown, 0.0f), engine::Time::time());
}

KR_DERIVED_COMPONENT(AircraftController, VehicleController, KR_FLIGHT_CONTROLLER_FIELDS, KR_FIELD(indicatorPoint),
                     KR_FIELD(animationController), KR_FIELD(maxInclineAngle), KR_FIELD(inclineSmooth),
                     KR_FIELD(verticalTorqueAcceleration), KR_FIELD(horizontalTorqueAcceleration),
                     KR_FIELD(torqueBrake), KR_FIELD(stabilizationDelay), KR_FIELD(minUnstabilizedAngle),
                     KR_FIELD(shotPointVY), KR_FIELD(rocketLaunchPoints));
