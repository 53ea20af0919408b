/*
 * Moves a rig after the vehicle in view and shakes, aims and zooms the camera below it. Init and
 * the two switch methods choose the vehicle, and the current state's CamMotion runs either in
 * FixedUpdate or in LateUpdate, depending on isSwitchToKiller. The acceleration shake and the hit
 * shake both write the camera's local position, so isDamageShaking keeps the first out while the
 * second runs. Routines time the hit shake and the screen noise, and whoever stops one early must
 * also undo what it left switched on.
 */
#include "src/vehicles/air_sea/flight_camera_controller.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/fx/cameras/camera_battle.h"
#include "src/vehicles/air_sea/flight_controller.h"
#include "src/vehicles/base/vehicle_sender_check.h"

namespace {

FlightCameraController* g_flightInstance = nullptr;

constexpr float kMinShakeFactor = 0.25f;

// The flying vehicle behind a battle vehicle of the camera, or null for any other kind.
FlightController* FlightOf(FxVehicle* vehicle) {
    // Casting a null pointer gives null, so an absent vehicle ends in the same null result as one
    // that does not fly.
    auto* component = dynamic_cast<engine::Component*>(vehicle);
    return component != nullptr ? component->gameObject()->GetComponent<FlightController>() : nullptr;
}

// Drawn anew at each call, so the position and look offsets on each axis get their own strength,
// from a quarter to the full amplitude.
float ShakeFactor() { return engine::Random::Range(kMinShakeFactor, 1.0f); }

}  // namespace

FlightCameraController* FlightCameraController::FlightCamInstance() { return g_flightInstance; }

void FlightCameraController::Awake() {
    BattleCamera::Awake();
    // The main camera hangs under the rig; without one below it the rig is the camera.
    if (render::Camera* main = cam.Get(); main != nullptr && main->transform()->parent() == transform()) {
        camTransform = main->transform();
    }
    g_flightInstance = this;
    // Keeps the configured value, because OnTargetAimed overwrites defaultCamFOV and needs this
    // copy to return to.
    defaultCamFOVTemporary = defaultCamFOV;
    Dispatcher::Subscribe(EventId::TargetAimed, {this, &FlightCameraController::OnTargetAimed}, 3);
    Dispatcher::Subscribe(EventId::TankTakesDamage, {this, &FlightCameraController::OnTankTakesDamage}, 3);
    Dispatcher::Subscribe(EventId::ShellHit, {this, &FlightCameraController::OnShellHit}, 3);
}

void FlightCameraController::OnDestroy() {
    BattleCamera::OnDestroy();
    // Cleared only if it still points here, so a camera that registered later is not lost when
    // this one goes.
    if (g_flightInstance == this) g_flightInstance = nullptr;
    Dispatcher::Unsubscribe(EventId::TargetAimed, {this, &FlightCameraController::OnTargetAimed});
    Dispatcher::Unsubscribe(EventId::TankTakesDamage, {this, &FlightCameraController::OnTankTakesDamage});
    Dispatcher::Unsubscribe(EventId::ShellHit, {this, &FlightCameraController::OnShellHit});
}

void FlightCameraController::Init(EventId id, EventInfo* info) {
    BattleCamera::Init(id, info);
    myFlight = FlightOf(myVehicle.Get());
    // Has to come before the next line: the pose saved there is what the camera returns to after a
    // shake or a switch back to the own vehicle.
    if (FlightController* mine = myFlight.Get()) camTransform->SetLocalPosition(mine->cameraPosition);
    initialCamPosition = camTransform->localPosition();
    initialCamRototation = camTransform->localRotation();
    isSwitchToKiller = false;
}

// Shares its test with LateUpdate except for the flag, which is reversed, so the motion is driven
// from one of the two at a time.
void FlightCameraController::FixedUpdate() {
    if (!isSwitchToKiller && vehicleInView && currentState != nullptr) currentState->CamMotion();
}

void FlightCameraController::LateUpdate() {
    if (isSwitchToKiller && vehicleInView && currentState != nullptr) currentState->CamMotion();
}

void FlightCameraController::CamRegularMotion() {
    engine::Transform* followed = vehicleInView.Root();
    FlightController* flight = flightInView.Get();
    if (followed == nullptr) return;
    engine::Transform* rig = transform();
    rig->SetPosition(followed->position());
    const engine::Vector3 lookPoint = lookPointTransform ? lookPointTransform->position() : followed->position();
    // Turns a fixed share of the remaining angle: with 0.1, a rig 90 degrees off is about 81
    // degrees off after one call. The rig is positioned first because the look direction starts
    // from it.
    rig->SetRotation(engine::Quaternion::Lerp(
        rig->rotation(), engine::Quaternion::LookRotation(lookPoint - rig->position(), followed->up()), rotationSmooth));
    // The rig has already followed by now; only the camera's own offset, its aim, the field of
    // view and the stored progress are left alone.
    if (isDamageShaking || flight == nullptr) return;

    const float progress = flight->PureAccelerationProgress();
    const float rise = progress - previousAccelerationProgress;
    // Only a gain in speed feeds the shake. With the default settings, progress going from 0.2 to
    // 0.3 adds 0.7, which drains at 0.8 per second and is gone in just under a second.
    if (rise > 0.0f) accumulatedAcceleration += rise * accelerationAccumulationMultiplier;
    accumulatedAcceleration = engine::Mathf::MoveTowards(accumulatedAcceleration, 0.0f,
                                                         accelerationAccumulationDecreaseSpeed * engine::Time::deltaTime());
    // Wraps the store into one curve length, so 1.3 is read at 0.3 and a large rise runs through
    // the curves more than once. As the store drains, the curves are read backwards.
    const float g = engine::Mathf::Repeat(accumulatedAcceleration, 1.0f);
    const float sideways = accelerationShakingCurveX.Evaluate(g);
    const float vertical = accelerationShakingCurveY.Evaluate(g);
    const engine::Vector3 positionOffset =
        engine::Vector3::right() * (sideways * ShakeFactor() * accelerationShakingAmplitudePosition) +
        engine::Vector3::up() * (vertical * ShakeFactor() * accelerationShakingAmplitudePosition);
    const engine::Vector3 lookOffset = engine::Vector3::right() * (sideways * ShakeFactor() * accelerationShakingAmplitudeLook) +
                                       engine::Vector3::up() * (vertical * ShakeFactor() * accelerationShakingAmplitudeLook);

    engine::Vector3 local = flight->cameraPosition + positionOffset;
    // Asks the own vehicle, not the one in view. During its turn-back manoeuvre CamPos decides the
    // position, starting from the already shaken one.
    if (FlightController* mine = myFlight.Get();
        mine != nullptr && !mine->turnBackData.IsWaiting() && !mine->turnBackData.IsReloading()) {
        local = mine->turnBackData.CamPos(local, engine::Time::time());
    }
    // Must precede the rotation, which aims from the camera's new world position.
    camTransform->SetLocalPosition(local);
    const engine::Vector3 lookTarget = lookPoint + rig->TransformDirection(lookOffset);
    camTransform->SetRotation(engine::Quaternion::Lerp(
        camTransform->rotation(),
        engine::Quaternion::LookRotation(lookTarget - camTransform->position(), rig->up()), childRotationSmooth));
    SetAccelerationFOV();
    // Below the minimum speed progress is negative and is not stored, so climbing back up to the
    // minimum adds no shake.
    if (progress >= 0.0f) previousAccelerationProgress = progress;
}

void FlightCameraController::SetAccelerationFOV() {
    render::Camera* main = cam.Get();
    FlightController* flight = flightInView.Get();
    FlightController* mine = myFlight.Get();
    if (main == nullptr || flight == nullptr) return;
    const float speed = mine != nullptr && mine->IsAvailable() ? flight->CurrentSpeed() : 0.0f;
    const float range = flight->MaxSpeed() - flight->minSpeed;
    // With the own vehicle in view, a minimum of 20, a maximum of 100 and a speed of 60 give 40 /
    // 80 = 0.5, above the default threshold of 0.35, so the view widens. An unavailable own
    // vehicle counts as speed 0, and an empty speed range gives share 0.
    const float share = range != 0.0f ? (speed - (mine != nullptr ? mine->minSpeed : 0.0f)) / range : 0.0f;
    const float target = share > accelerationThreshold ? acceleratedCamFOV : defaultCamFOV;
    main->SetFieldOfView(engine::Mathf::MoveTowards(main->fieldOfView(), target,
                                                    accelerationFOVChangeSpeed * engine::Time::deltaTime()));
}

void FlightCameraController::ShowKillerMotion() {
    // Hands the following motion calls to LateUpdate; SwitchToMyVehicle hands them back to
    // FixedUpdate.
    isSwitchToKiller = true;
    CamRegularMotion();
}

void FlightCameraController::OnTargetAimed(EventId id, EventInfo* info) {
    BattleCamera::OnTargetAimed(id, info);
    const auto* aimed = dynamic_cast<const EventInfo_IIB*>(info);
    if (aimed == nullptr || aimed->int1 != UpwardLink<CameraBattle>::Get().MyPlayerId()) return;
    // Changes only the target that SetAccelerationFOV moves toward, so the zoom is gradual and the
    // accelerated view still wins above the threshold.
    defaultCamFOV = aimed->bool1 ? OnTargetAimedFOV : defaultCamFOVTemporary;
}

void FlightCameraController::OnShellHit(EventId /*id*/, EventInfo* info) {
    auto* payload = dynamic_cast<EventInfo_U*>(info);
    const CameraBattle& battle = UpwardLink<CameraBattle>::Get();
    FlightController* mine = myFlight.Get();
    VehicleSenderCheck::Hit hit;
    // The order matters: ReadHit fills the hit that the victim test then reads, and the null tests
    // guard both.
    if (payload == nullptr || mine == nullptr || !mine->IsAvailable() ||
        !VehicleSenderCheck::ReadHit(payload->objects, Dispatcher::CurrentSender(), "a hit batch (1509)", hit) ||
        hit.victimId != battle.MyPlayerId()) {
        return;
    }
    const FxVehicleRef attacker(battle.VehicleOf(hit.attackerId));
    if (attacker.Root() == nullptr) return;
    // The hit point is relative to the own vehicle and has to be in world space before it is
    // compared with the attacker's position.
    const engine::Vector3 point = mine->transform()->TransformPoint(hit.point);
    DamageShake((attacker.Root()->position() - point).normalized());
}

void FlightCameraController::DamageShake(engine::Vector3 direction) {
    // A hit during a shake is dropped, neither queued nor restarting it.
    if (isDamageShaking) return;
    damageShakeRoutine = StartRoutine(DamageShaking(direction));
}

engine::Routine FlightCameraController::DamageShaking(engine::Vector3 direction) {
    isDamageShaking = true;
    const float speed = engine::Random::Range(damageShakingSpeedMin, damageShakingSpeedMax);
    // Start and direction are read once, so each frame's offset is measured from a fixed base and
    // the offsets do not add up.
    const engine::Vector3 start = camTransform->localPosition();
    const engine::Vector3 localDirection = camTransform->InverseTransformDirection(direction);
    float progress = 0.0f;
    while (progress < 1.0f) {
        camTransform->SetLocalPosition(start +
                                       localDirection * (damageShakingCurve.Evaluate(progress) * damageShakingAmplitude));
        // At speed 4 and 0.02 s frames progress grows by 0.08, so the shake ends after 13 frames.
        progress += engine::Time::deltaTime() * speed;
        co_yield engine::NextFrame{};
    }
    SwitchOffShaking();
}

void FlightCameraController::SwitchOffShaking() {
    // Returns to the pose saved by Init and not to where the shake began, which drops any
    // acceleration offset present at that moment.
    camTransform->SetLocalPosition(initialCamPosition);
    isDamageShaking = false;
}

void FlightCameraController::OnTankTakesDamage(EventId /*id*/, EventInfo* info) {
    auto* payload = dynamic_cast<EventInfo_U*>(info);
    std::int32_t victimId = 0;
    if (payload == nullptr || !VehicleSenderCheck::VictimId(payload->objects, victimId)) return;
    if (victimId != UpwardLink<CameraBattle>::Get().MyPlayerId() || noiseIsOnScreen) return;
    screenNoiseRoutine = StartRoutine(ScreenNoiseAppearing());
}

engine::Routine FlightCameraController::ScreenNoiseAppearing() {
    SwitchNoise(true);
    co_yield engine::WaitSeconds{noiseDuration};
    SwitchNoise(false);
}

void FlightCameraController::SwitchNoise(bool active) {
    if (engine::GameObject* noise = noiseEffect.Get()) noise->SetActive(active);
    // Stays false without an effect object, since nothing is then on screen.
    noiseIsOnScreen = active && noiseEffect;
}

void FlightCameraController::StopRoutines() {
    if (screenNoiseRoutine) StopRoutine(*screenNoiseRoutine);
    screenNoiseRoutine.reset();
    // A stopped routine never reaches its own switch-off, so the noise is hidden here. The hit
    // shake's flag is left to the caller, which follows with SwitchOffShaking.
    SwitchNoise(false);
    if (damageShakeRoutine) StopRoutine(*damageShakeRoutine);
    damageShakeRoutine.reset();
}

void FlightCameraController::OnVehicleKilled(EventId id, EventInfo* info) {
    const auto* killed = dynamic_cast<const EventInfo_III*>(info);
    const std::int32_t me = UpwardLink<CameraBattle>::Get().MyPlayerId();
    // Kills that name the local player in neither field are dropped before the base hears of them.
    if (killed == nullptr || (killed->int1 != me && killed->int2 != me)) return;
    BattleCamera::OnVehicleKilled(id, info);
    StopRoutines();
    SwitchOffShaking();
}

void FlightCameraController::SwitchToKiller() {
    BattleCamera::SwitchToKiller();
    // Read after the base call, which comes first in the switch. A killer that does not fly gives
    // null, and the rig then follows without shake or zoom.
    flightInView = FlightOf(killer.Get());
}

void FlightCameraController::SwitchToMyVehicle() {
    isSwitchToKiller = false;
    BattleCamera::SwitchToMyVehicle();
    flightInView = myFlight;
    // Puts back the saved pose, as the killer view has moved and turned the camera.
    camTransform->SetLocalPosition(initialCamPosition);
    camTransform->SetLocalRotation(initialCamRototation);
}

void FlightCameraController::OnBattleEnd(EventId /*id*/, EventInfo* /*info*/) {
    StopAllRoutines();
    // The handles are dropped along with the routines, so a later StopRoutines does not try to
    // stop them again.
    screenNoiseRoutine.reset();
    damageShakeRoutine.reset();
    SwitchNoise(false);
}

KR_COMPONENT(FlightCameraController, KR_FIELD(defaultCamFOV), KR_FIELD(accelerationThreshold), KR_FIELD(acceleratedCamFOV),
                     KR_FIELD(accelerationFOVChangeSpeed), KR_FIELD(damageShakingAmplitude),
                     KR_FIELD(damageShakingSpeedMin), KR_FIELD(damageShakingSpeedMax), KR_FIELD(damageShakingCurve),
                     KR_FIELD(accelerationShakingAmplitudePosition), KR_FIELD(accelerationShakingAmplitudeLook),
                     KR_FIELD(accelerationAccumulationMultiplier), KR_FIELD(accelerationAccumulationDecreaseSpeed),
                     KR_FIELD(accelerationShakingCurveX), KR_FIELD(accelerationShakingCurveY),
                     KR_FIELD(rotationSmooth), KR_FIELD(childRotationSmooth), KR_FIELD(noiseDuration),
                     KR_FIELD(OnTargetAimedFOV), KR_FIELD(noiseEffect), KR_FIELD(respawnedCamFOV),
                     KR_FIELD(shakingStartSpeed), KR_FIELD(accelerationRatio), KR_FIELD(vibrationFadeRatio));
