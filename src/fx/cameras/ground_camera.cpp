/*
 * Moves the battle camera once per frame by running the motion of the current state: regular,
 * zoomed or showing the killer. The regular motion works out a wanted position in camPos, sphere
 * casts from the muzzle toward it into hitInfo, and passes on to one of two virtual moves, for a
 * blocked or a free view. The zoom button swaps the state and starts a routine that brings the
 * field of view along. Switching vehicles resets the turret offset and the collision mask, which
 * the cast relies on.
 */
#include "src/fx/cameras/ground_camera.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_titles.h"
#include "src/fx/cameras/camera_battle.h"

KR_COMPONENT(GroundCamera, KR_FIELD(defaultCamFOV), KR_FIELD(zoomedCamFOV), KR_FIELD(cameraZoomFOVChangeSpeed),
             KR_FIELD(cameraZoomMoveSpeed), KR_FIELD(turretIndicationZoomSqrDist),
             KR_FIELD(vehicleIndicationZoomSqrDist), KR_FIELD(camZoomAimingSpeed), KR_FIELD(zoomAutoAimMinSqrDist),
             KR_FIELD(camTowardsSpeed), KR_FIELD(sphereCastRadius), KR_FIELD(correctCamDistance));

namespace {

GroundCamera* g_groundInstance = nullptr;

constexpr float kMinSpeedRatio = 0.3f;
constexpr float kMaxSpeedRatio = 0.8f;
constexpr float kSpeedKFactor = 0.4f;
constexpr float kSpeedKReset = 0.3f;

}  // namespace

GroundCamera* GroundCamera::GroundCamInstance() { return g_groundInstance; }

void GroundCamera::Awake() {
    BattleCamera::Awake();
    g_groundInstance = this;
}

void GroundCamera::OnDestroy() {
    BattleCamera::OnDestroy();
    // The check keeps a newer camera registered if it woke before this one was destroyed.
    if (g_groundInstance == this) g_groundInstance = nullptr;
}

// The motion runs before the zoom button is read, so a press changes the motion from the next
// frame on.
void GroundCamera::LateUpdate() {
    if (!vehicleInView || currentState == nullptr) return;
    currentState->CamMotion();
    CheckJoystickZoomBtn();
}

void GroundCamera::SetCamDeltaPosition(engine::Vector3 position) {
    // Without a vehicle in view the state decides which one to adopt: the killer while it is being
    // shown, the own vehicle otherwise.
    if (!vehicleInView) vehicleInView = currentState == showKillerState.get() ? killer : myVehicle;
    FxVehicle* vehicle = vehicleInView.Get();
    if (vehicle == nullptr || vehicle->Turret() == nullptr) return;
    camDeltaPos = vehicle->Turret()->InverseTransformPoint(position);
}

void GroundCamera::UseCollisionMaskOf(const FxVehicle& vehicle) {
    cameraCollisionMask = vehicle.OthersLayerMask() | MiscTools::GetLayerMask({"Terrain", "Default"});
}

void GroundCamera::SwitchToMyVehicle() {
    BattleCamera::SwitchToMyVehicle();
    FxVehicle* mine = myVehicle.Get();
    if (mine == nullptr) return;
    if (engine::Transform* near = mine->ForCam()) {
        camTransform->SetPosition(near->position());
        if (lookPointTransform) camTransform->LookAt(lookPointTransform->position());
        SetCamDeltaPosition(near->position());
    }
    UseCollisionMaskOf(*mine);
}

// The offset comes from the near mark, but the camera itself starts at the far one, unlike the
// switch to the own vehicle, which uses the near mark for both.
void GroundCamera::SwitchToKiller() {
    BattleCamera::SwitchToKiller();
    FxVehicle* theKiller = killer.Get();
    if (theKiller == nullptr) return;
    if (engine::Transform* near = theKiller->ForCam()) SetCamDeltaPosition(near->position());
    if (engine::Transform* far = theKiller->CameraEndPoint()) camTransform->SetPosition(far->position());
    UseCollisionMaskOf(*theKiller);
}

void GroundCamera::CamRegularMotion() {
    FxVehicle* vehicle = vehicleInView.Get();
    if (vehicle == nullptr) return;
    engine::Transform* turret = vehicle->Turret();
    engine::Transform* shotPoint = vehicle->ShotPoint();
    engine::Transform* near = vehicle->ForCam();
    engine::Transform* far = vehicle->CameraEndPoint();
    if (turret == nullptr || shotPoint == nullptr || near == nullptr || far == nullptr) return;

    // The clamp makes the target run from 0 to 0.2. At half the top speed it is (0.5 - 0.3) * 0.4
    // = 0.08; below 30% it is 0, and from 80% up it stays at 0.2.
    const float ratio = engine::Mathf::Clamp(vehicle->CurrentSpeed() / vehicle->MaxSpeed(), kMinSpeedRatio, kMaxSpeedRatio);
    speedK = engine::Mathf::Lerp(speedK, (ratio - kMinSpeedRatio) * kSpeedKFactor, engine::Time::smoothDeltaTime());
    // Zero speed over a zero maximum gives NaN, and since each Lerp starts from the previous
    // speedK, it would stay there for good without this reset.
    if (std::isnan(speedK)) {
        engine::Debug::LogWarning(fmt::format("<color=orange>[GroundCamera][CamRegularMotion] Variable error: speedK={0}; ",
                                              speedK) +
                                  fmt::format("vehicleInView.MaxSpeed={0}; ", vehicle->MaxSpeed()) +
                                  fmt::format("vehicleInView.CurrentSpeed ={0}; ", vehicle->CurrentSpeed()) + "</color>");
        speedK = kSpeedKReset;
    }
    // Unclamped, so a scroll value near 1 plus speedK can carry the camera past the near mark.
    camDeltaPos = engine::Vector3::LerpUnclamped(far->localPosition(), near->localPosition(),
                                                 UpwardLink<CameraBattle>::Get().CamToTankScrollValue() + speedK);
    // With the height removed from the forward direction, and the offset's y applied along world
    // up, the gun turret's pitch on a slope does not lift or sink the camera along those two axes.
    engine::Vector3 flatForward = turret->forward();
    flatForward.y = 0.0f;
    flatForward = flatForward.normalized();
    camPos = turret->position() + flatForward * camDeltaPos.z + engine::Vector3::up() * camDeltaPos.y +
             turret->right() * camDeltaPos.x;
    // The cast is exactly as long as the way to camPos, so obstacles behind the camera do not
    // count. It reports one hit; if that carries the ignore tag, the camera moves as if the way
    // were free.
    const engine::Vector3 origin = shotPoint->position();
    const engine::Vector3 toCamera = camPos - origin;
    const bool hit = physics::Physics::SphereCast(origin, sphereCastRadius, toCamera.normalized(), hitInfo,
                                                  toCamera.magnitude(), cameraCollisionMask);
    if (hit && hitInfo.collider != nullptr && !hitInfo.collider->CompareTag("IgnoreCameraCollision")) {
        MoveAroundObstacles();
    } else {
        NormalMove();
    }
}

// Needs a vehicle in view with a shot point, which CamRegularMotion has checked, and a fresh
// hitInfo. A hit 6 units from the muzzle with correctCamDistance 1 gives a goal 5 units away. The
// camera covers at most camTowardsSpeed per second toward it: 0.36 units in a 0.02 s frame at 18.
engine::Vector3 GroundCamera::BlockedTarget() const {
    const engine::Vector3 muzzle = vehicleInView->ShotPoint()->position();
    const engine::Vector3 pulled = engine::Vector3::MoveTowards(hitInfo.point, muzzle, correctCamDistance);
    return engine::Vector3::MoveTowards(camTransform->position(), pulled, camTowardsSpeed * engine::Time::deltaTime());
}

void GroundCamera::MoveAroundObstacles() {
    camTransform->SetPosition(BlockedTarget());
    if (lookPointTransform) camTransform->LookAt(lookPointTransform->position());
}

void GroundCamera::NormalMove() {
    camTransform->SetPosition(camPos);
    if (lookPointTransform) camTransform->LookAt(lookPointTransform->position());
}

void GroundCamera::ZoomMotion() {
    FxVehicle* mine = myVehicle.Get();
    engine::Transform* shotPoint = mine != nullptr ? mine->ShotPoint() : nullptr;
    if (shotPoint == nullptr) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 forward = camTransform->forward();
    const engine::Vector3 toTarget = mine->TargetPosition() - camTransform->position();
    if (targetAimed) {
        // Compared squared: 125 means about 11.2 units. Closer targets leave the rotation alone
        // here.
        if (toTarget.sqrMagnitude() > zoomAutoAimMinSqrDist) {
            // Projecting onto the plane across the camera's right axis leaves only the up and down
            // part of the turn.
            const engine::Vector3 wanted = engine::Vector3::ProjectOnPlane(toTarget, camTransform->right());
            camTransform->SetRotation(engine::Quaternion::LookRotation(
                engine::Vector3::MoveTowards(forward, wanted, dt).normalized()));
        }
    } else {
        camTransform->SetRotation(engine::Quaternion::LookRotation(
            engine::Vector3::MoveTowards(forward, shotPoint->forward(), dt * camZoomAimingSpeed).normalized()));
    }
    // Yaw is copied from the gun outright, so the smoothing above shows in the pitch only. The
    // position follows the muzzle without delay.
    const engine::Vector3 own = camTransform->eulerAngles();
    camTransform->SetEulerAngles({own.x, shotPoint->eulerAngles().y, own.z});
    camTransform->SetPosition(shotPoint->position());
}

void GroundCamera::OnZoomBtn() {
    if (IsZoomed()) {
        camFOV = defaultCamFOV;
        currentState = regularState.get();
        // The other titles leave it to the trigger volume to show the vehicle again.
        if (GameTitles::IsGame(Game::Dolquay)) {
            if (FxVehicle* inView = vehicleInView.Get(); inView != nullptr && !inView->IsVisible()) inView->SetIsVisible(true);
        }
    } else {
        if (FxVehicle* inView = vehicleInView.Get()) inView->SetIsVisible(false);
        StartRoutine(CameraToShotPoint());
        if (FxVehicle* mine = myVehicle.Get(); mine != nullptr && mine->CannonEnd() != nullptr) {
            camTransform->SetEulerAngles(mine->CannonEnd()->eulerAngles());
        }
        // The target field of view has to be set before SettingFOV starts below, or its first
        // check could find the old target reached and end at once.
        camFOV = zoomedCamFOV;
        currentState = zoomedState.get();
    }
    StartRoutine(SettingFOV());
    EventInfo_B zoomed(IsZoomed());
    Dispatcher::Send(EventId::ZoomStateChanged, &zoomed, Dispatcher::EventTargetType::Local);
}

// Reads camFOV anew each frame, so a running routine follows a changed target. MoveTowards never
// overshoots, so the loop ends on the target, within a relative tolerance of one millionth, or
// when the camera is gone.
engine::Routine GroundCamera::SettingFOV() {
    while (cam) {
        const float current = cam->fieldOfView();
        if (std::abs(current - camFOV) <= std::abs(camFOV) * 1e-6f) break;
        cam->SetFieldOfView(engine::Mathf::MoveTowards(current, camFOV, cameraZoomFOVChangeSpeed * engine::Time::deltaTime()));
        co_yield engine::EndOfFrame{};
    }
}

// A missing vehicle has no root and gives false, which is why the trigger handlers can use
// vehicleInView without checking it again.
bool GroundCamera::IsOfVehicleInView(const physics::Collider& other) const {
    engine::Transform* root = vehicleInView.Root();
    return root != nullptr && !other.CompareTag("CritZone") && other.transform()->IsChildOf(*root);
}

void GroundCamera::OnTriggerStay(physics::Collider& other) {
    if (IsOfVehicleInView(other)) vehicleInView->SetIsVisible(false);
}

void GroundCamera::OnTriggerExit(physics::Collider& other) {
    // While zoomed the vehicle stays hidden even when the volume leaves it, since OnZoomBtn hid
    // it.
    if (!IsZoomed() && IsOfVehicleInView(other)) vehicleInView->SetIsVisible(true);
}
