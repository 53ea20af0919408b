/*
 * Moves the battle camera around the player's car, behind the turret or at the shot point when
 * zoomed. `Awake` leaves the component off, `AfterBattleInit` stores the car and the camera
 * offsets, and `SwitchToMyVehicle` turns it on. Each `LateUpdate` then lets the current state move
 * the camera and eases the field of view toward `camFOV`. `OnZoomBtn` changes both the state and
 * `camFOV`. The regular motion works out `camPos`, `lookPos` and `hitInfo`, which the move methods
 * read, so it has to run before them.
 */
#include "src/vehicles/cars/car_camera.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/cars/car_controller.h"

KR_COMPONENT(CarCamera, KR_FIELD(defaultCamFOV), KR_FIELD(zoomedCamFOV), KR_FIELD(cameraZoomFOVChangeSpeed),
             KR_FIELD(cameraZoomMoveSpeed), KR_FIELD(turretIndicationZoomSqrDist),
             KR_FIELD(vehicleIndicationZoomSqrDist), KR_FIELD(hitMask), KR_FIELD(speed), KR_FIELD(moveTowardsSpeed),
             KR_FIELD(sphereCastRadius), KR_FIELD(correctCamDistance));

namespace {

CarCamera* g_carInstance = nullptr;

// Nearer than this the zoomed view does not turn toward the aimed target.
constexpr float kMinTargetDistance = 15.0f;
// Applied to unit direction vectors, not degrees: a 0.02 s frame shifts the direction by 0.01, a
// little over half a degree.
constexpr float kTargetTurnSpeed = 0.5f;

}  // namespace

CarCamera* CarCamera::Instance() { return g_carInstance; }

void CarCamera::Awake() {
    BattleCamera::Awake();
    g_carInstance = this;
    // Kept for `ReturnToStart`, which puts the camera back at this pose.
    startPosition = transform()->position();
    startRotation = transform()->rotation();
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &CarCamera::AfterBattleInit}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TargetAimed, {this, &CarCamera::OnTargetAimed}, Dispatcher::NORMAL_PRIORITY);
    hitMaskInt = hitMask;
    // Stops the per-frame work until there is a car; the dispatcher subscriptions above do not
    // depend on it.
    SetEnabled(false);
}

void CarCamera::OnDestroy() {
    BattleCamera::OnDestroy();
    // The test keeps a camera that has since taken the slot registered when an older one goes.
    if (g_carInstance == this) g_carInstance = nullptr;
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &CarCamera::AfterBattleInit});
    Dispatcher::Unsubscribe(EventId::TargetAimed, {this, &CarCamera::OnTargetAimed});
}

void CarCamera::AfterBattleInit(EventId, EventInfo*) {
    // Null both when there is no vehicle and when it is not a car; the component then removes
    // itself.
    auto* car = dynamic_cast<CarController*>(BattleState::MyVehicle());
    if (car == nullptr) {
        engine::Debug::LogWarning("CarController works only with CarController and will be disabled.");
        Destroy(this);
        return;
    }
    myCar = car;
    engine::Transform* carTransform = car->transform();
    mainCarTransform = carTransform;
    // Held in the car's own frame, so the offset stays valid wherever the car moves.
    if (engine::Transform* anchor = car->ForCam()) camDeltaPos = carTransform->InverseTransformPoint(anchor->position());
    // The look point is taken straight from the car: the battle camera learns it only later in this
    // same delivery.
    engine::Transform* look = lookPointTransform ? lookPointTransform.Get() : car->LookPoint();
    if (look != nullptr) lookDeltaPos = carTransform->InverseTransformPoint(look->position());
}

void CarCamera::SwitchToMyVehicle() {
    BattleCamera::SwitchToMyVehicle();
    // `myCar` is set by `AfterBattleInit`, so a switch before that leaves the component off.
    if (myCar) SetEnabled(true);
}

void CarCamera::LateUpdate() {
    if (!myCar || !mainCarTransform || currentState == nullptr) return;
    // Motion runs before the button check, so a zoom change made there shows in the next frame's
    // motion.
    currentState->CamMotion();
    SetFOV();
    CheckJoystickZoomBtn();
}

void CarCamera::CamRegularMotion() {
    CarController* car = myCar.Get();
    engine::Transform* turret = car != nullptr ? car->Turret() : nullptr;
    if (turret == nullptr || !mainCarTransform) return;
    const engine::Vector3 carPosition = mainCarTransform->position();
    engine::Vector3 heading = turret->forward();
    // Flattened so that a tilted turret neither raises the camera nor shortens its distance. With
    // the car at the origin, heading (0, 0, 1) and offset (0.5, 3, -8), the camera belongs at (0,
    // 3, -8), behind the turret.
    heading.y = 0.0f;
    heading = heading.normalized();
    // The anchor's sideways offset is not used.
    camPos = carPosition + heading * camDeltaPos.z + engine::Vector3::up() * camDeltaPos.y;
    lookPos = carPosition + engine::Vector3::up() * lookDeltaPos.y;
    // The cast runs from the look point out to the wanted camera place, so a hit means something
    // stands between them. `hitInfo` is filled here for `MoveAroundBarriers`.
    const engine::Vector3 toCamera = camPos - lookPos;
    if (physics::Physics::SphereCast(lookPos, sphereCastRadius, toCamera.normalized(), hitInfo, toCamera.magnitude(),
                                     hitMaskInt)) {
        MoveAroundBarriers();
    } else {
        NormalMove();
    }
}

void CarCamera::NormalMove() {
    if (IsZoomed()) {
        CamLookAtTarget();
        return;
    }
    // Covers a share of the remaining distance, so the camera slows as it arrives: at speed 5 and
    // a 0.02 s frame, a tenth each time.
    camTransform->SetPosition(
        engine::Vector3::Lerp(camTransform->position(), camPos, engine::Time::deltaTime() * speed));
    camTransform->LookAt(lookPos);
}

void CarCamera::MoveAroundBarriers() {
    // The zoomed view sits at the shot point, so a barrier behind the car does not concern it.
    if (IsZoomed()) {
        CamLookAtTarget();
        return;
    }
    // Pulls the place from the hit toward the look point, and never past it: a hit 6 units away
    // with a correction of 0.5 gives 5.5.
    const engine::Vector3 target = engine::Vector3::MoveTowards(hitInfo.point, lookPos, correctCamDistance);
    camTransform->SetPosition(
        engine::Vector3::MoveTowards(camTransform->position(), target, moveTowardsSpeed * engine::Time::deltaTime()));
    camTransform->LookAt(lookPos);
}

void CarCamera::CamLookAtTarget() {
    engine::Transform* shotPoint = myCar->ShotPoint();
    if (shotPoint == nullptr) return;
    camTransform->SetPosition(shotPoint->position());
    const engine::Vector3 toTarget = myCar->TargetPosition() - camTransform->position();
    if (targetAimed && toTarget.magnitude() > kMinTargetDistance) {
        const engine::Vector3 forward = engine::Vector3::MoveTowards(camTransform->forward(), toTarget.normalized(),
                                                                     engine::Time::deltaTime() * kTargetTurnSpeed);
        camTransform->SetRotation(engine::Quaternion::LookRotation(forward.normalized()));
    }
    // The yaw comes from the shot point, so of the turn toward the target only pitch and roll
    // remain.
    const engine::Vector3 own = camTransform->eulerAngles();
    camTransform->SetEulerAngles({own.x, shotPoint->eulerAngles().y, own.z});
}

void CarCamera::OnZoomBtn() {
    CarController* car = myCar.Get();
    if (car == nullptr) return;
    if (IsZoomed()) {
        // Only the goal changes here; `SetFOV` glides to it over the next frames.
        camFOV = defaultCamFOV;
        currentState = regularState.get();
    } else {
        StartRoutine(CameraToShotPoint());
        // Starts the zoomed view along the gun, whatever way the camera faced before.
        if (engine::Transform* cannonEnd = car->CannonEnd()) camTransform->SetEulerAngles(cannonEnd->eulerAngles());
        camFOV = zoomedCamFOV;
        currentState = zoomedState.get();
    }
    // Sent last, so listeners find the state and the field-of-view goal already switched.
    EventInfo_B zoomed(IsZoomed());
    Dispatcher::Send(EventId::ZoomStateChanged, &zoomed, Dispatcher::EventTargetType::Local);
}

void CarCamera::SetFOV() {
    if (!cam) return;
    // A constant rate that stops at the goal: from 60 to 20 at 80 per second takes half a second.
    cam->SetFieldOfView(engine::Mathf::MoveTowards(cam->fieldOfView(), camFOV,
                                                   cameraZoomFOVChangeSpeed * engine::Time::deltaTime()));
}

bool CarCamera::IsCarCollider(const physics::Collider& other) const {
    // False without a car, which lets the trigger handlers use `myCar` without their own null
    // test.
    const CarController* car = myCar.Get();
    return car != nullptr && (&other == car->bodyCollider.Get() || &other == car->turretCollider.Get());
}

void CarCamera::OnTriggerEnter(physics::Collider& other) {
    if (IsCarCollider(other)) myCar->SetIsVisible(false);
}

void CarCamera::OnTriggerExit(physics::Collider& other) {
    if (IsCarCollider(other)) myCar->SetIsVisible(true);
}

void CarCamera::ReturnToStart() {
    // Once disabled, the camera stays at its start pose until `SwitchToMyVehicle` enables it
    // again.
    currentState = idleState.get();
    transform()->SetPosition(startPosition);
    transform()->SetRotation(startRotation);
    SetEnabled(false);
    ResetCameraParams();
}
