/*
 * Runs the battle camera's state machine from events. `Awake` builds the state objects and listens
 * only for the own vehicle's appearance; `Init` then records the start pose and the vehicle and
 * subscribes the rest. A kill of the local player is only remembered in `killer` and `killerId`;
 * the view moves to the killer when the death animation ends, and back to the own vehicle on
 * respawn. The state objects hold no motion of their own: they call the virtual motions that a
 * subclass supplies.
 */
#include "src/fx/cameras/battle_camera.h"

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/post_process_effect.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/fx/cameras/camera_battle.h"
#include "src/fx/scenery/map.h"
#include "src/fx/scenery/map_particles.h"

namespace {

BattleCamera* g_battleCamera = nullptr;

// `MainTankAppeared` has two handlers here: `Init` at `kEarly` sets `myVehicle`, which
// `OnSwitchToMyVehicle` at `kLate` then follows. Swapping the two would switch to a vehicle not
// yet recorded.
constexpr int kEarly = 2;
constexpr int kLate = 4;

}  // namespace

void RegularState::CamMotion() { camera.CamRegularMotion(); }
void ZoomedState::CamMotion() { camera.ZoomMotion(); }
void ShowKillerState::CamMotion() { camera.ShowKillerMotion(); }

BattleCamera* BattleCamera::Instance() { return g_battleCamera; }

void BattleCamera::Awake() {
    g_battleCamera = this;
    cam = render::Camera::main();
    // This is the transform of the component's own object; `cam` is the main camera and may sit on
    // another object, or be null.
    camTransform = transform();
    // Until the own vehicle appears, the start pose is the one the camera woke with.
    camStartPos = camTransform->position();
    camStartRotation = camTransform->rotation();
    // `currentState` is not set here and stays null until the first switch or return, so code that
    // runs `CamMotion` must allow for null.
    regularState = std::make_unique<RegularState>(*this);
    showKillerState = std::make_unique<ShowKillerState>(*this);
    idleState = std::make_unique<IdleState>(*this);
    zoomedState = std::make_unique<ZoomedState>(*this);
    // Whatever the graphics level, the battle view draws without post-processing.
    for (render::PostProcessEffect* effect : gameObject()->GetComponents<render::PostProcessEffect>()) {
        effect->SetEnabled(false);
    }
    // When both share one object, the loop above has already switched its effects off.
    if (cam && cam->gameObject() != gameObject()) {
        for (render::PostProcessEffect* effect : cam->gameObject()->GetComponents<render::PostProcessEffect>()) {
            effect->SetEnabled(false);
        }
    }
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &BattleCamera::Init}, kEarly);
}

void BattleCamera::OnDestroy() {
    Unsubscribes();
    // The test keeps a camera destroyed late from clearing the pointer of a newer one whose
    // `Awake` has already run.
    if (g_battleCamera == this) g_battleCamera = nullptr;
}

// Both callers can get here with only `Init` subscribed, so this counts on `Unsubscribe` accepting
// handlers that were not registered. A new subscription in `Init` needs its line here too, or it
// would outlive the camera.
void BattleCamera::Unsubscribes() {
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &BattleCamera::Init});
    Dispatcher::Unsubscribe(EventId::ChangeZoomState, {this, &BattleCamera::ChangeZoomState});
    Dispatcher::Unsubscribe(EventId::MyTankRespawned, {this, &BattleCamera::OnSwitchToMyVehicle});
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &BattleCamera::OnSwitchToMyVehicle});
    Dispatcher::Unsubscribe(EventId::TankLeftTheGame, {this, &BattleCamera::OnVehicleLeft});
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &BattleCamera::OnVehicleKilled});
    Dispatcher::Unsubscribe(EventId::DeathAnimationDone, {this, &BattleCamera::OnDeathAnimationDone});
    Dispatcher::Unsubscribe(EventId::TargetAimed, {this, &BattleCamera::OnTargetAimed});
    Dispatcher::Unsubscribe(EventId::BattleEnd, {this, &BattleCamera::OnBattleEnd});
}

void BattleCamera::Init(EventId, EventInfo*) {
    // Taken again at each run of `Init`, so `ReturnToStart` goes to the pose of the latest
    // appearance rather than the one from `Awake`.
    camStartPos = camTransform->position();
    camStartRotation = camTransform->rotation();
    myVehicle = UpwardLink<CameraBattle>::Get().MyVehicle();
    ResetCameraParams();
    // A later `MainTankAppeared` (another scene's) must not subscribe twice.
    Unsubscribes();
    // `Unsubscribes` has just dropped this handler as well, so it is put back along with the
    // others.
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &BattleCamera::Init}, kEarly);
    Dispatcher::Subscribe(EventId::ChangeZoomState, {this, &BattleCamera::ChangeZoomState}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::MyTankRespawned, {this, &BattleCamera::OnSwitchToMyVehicle}, kLate);
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &BattleCamera::OnSwitchToMyVehicle}, kLate);
    Dispatcher::Subscribe(EventId::TankLeftTheGame, {this, &BattleCamera::OnVehicleLeft}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankKilled, {this, &BattleCamera::OnVehicleKilled}, kEarly);
    Dispatcher::Subscribe(EventId::DeathAnimationDone, {this, &BattleCamera::OnDeathAnimationDone},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TargetAimed, {this, &BattleCamera::OnTargetAimed}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::BattleEnd, {this, &BattleCamera::OnBattleEnd}, Dispatcher::NORMAL_PRIORITY);
    PlaceCameraParticles();
    // The far plane follows the map whether or not it has camera particles.
    if (Map* map = Map::Instance(); map != nullptr && cam) cam->SetFarClipPlane(map->CameraClippingDistance());
}

bool BattleCamera::PlaceCameraParticles() {
    MapParticles* particles = MapParticles::Instance();
    if (particles == nullptr || particles->CameraParticles().empty()) return false;
    for (const MapParticles::TemplatePtr& original : particles->CameraParticles()) {
        if (original == nullptr) continue;
        engine::GameObject* made = engine::Instantiate(*original);
        // The pose is read before parenting and written back after it, so the position and
        // rotation set in the template become the offset from the camera.
        const engine::Vector3 position = made->transform()->localPosition();
        const engine::Quaternion rotation = made->transform()->localRotation();
        made->transform()->SetParent(camTransform, false);
        made->transform()->SetLocalPosition(position);
        made->transform()->SetLocalRotation(rotation);
    }
    return true;
}

void BattleCamera::SwitchToMyVehicle() {
    // The vehicle in view may have been hidden, so it is shown again before the camera leaves it.
    if (FxVehicle* inView = vehicleInView.Get(); inView != nullptr && !inView->IsVisible()) inView->SetIsVisible(true);
    // Sent while `currentState` is still the zoomed one, so that handlers, `OnZoomBtn` among them,
    // see a zoom to leave. The regular state is set directly below, so the result doesn't hang on
    // what they do.
    if (IsZoomed()) Dispatcher::Send(EventId::ChangeZoomState, nullptr, Dispatcher::EventTargetType::Local);
    killer = FxVehicleRef();
    killerId.reset();
    currentState = regularState.get();
    if (FxVehicle* mine = myVehicle.Get()) {
        vehicleInView = myVehicle;
        SetLookPoint(mine->LookPoint());
    }
}

void BattleCamera::CheckJoystickZoomBtn() {
    if (!Kroval::Input::GetButtonDown("Zoom") || !myVehicle) return;
    if (UpwardLink<CameraBattle>::Get().IsStatTableOnScreen()) return;
    Dispatcher::Send(EventId::ChangeZoomState, nullptr, Dispatcher::EventTargetType::Local);
}

// Both the zoom button and `SwitchToMyVehicle` reach the subclass's `OnZoomBtn` through this
// event; without an own vehicle the event is ignored.
void BattleCamera::ChangeZoomState(EventId, EventInfo*) {
    if (myVehicle) OnZoomBtn();
}

engine::Routine BattleCamera::CameraToShotPoint() {
    const engine::Ref<render::Camera> camera = render::Camera::main();
    const FxVehicleRef vehicle = myVehicle;
    // The camera, the vehicle or its shot point can disappear while the routine is suspended, so
    // all three are tested again each frame.
    while (camera && vehicle && vehicle->ShotPoint() != nullptr) {
        engine::Transform* moved = camera->transform();
        const engine::Vector3 target = vehicle->ShotPoint()->position();
        // The squared distance is compared, so the slide ends within one unit of the target. At
        // the default speed of 500 and 0.02 s a frame, a step is 10 units: from 25 away the camera
        // goes to 15, to 5, then onto the target, as `MoveTowards` does not overshoot.
        if ((moved->position() - target).sqrMagnitude() <= 1.0f) break;
        moved->SetPosition(engine::Vector3::MoveTowards(moved->position(), target,
                                                        cameraZoomMoveSpeed * engine::Time::deltaTime()));
        co_yield engine::NextFrame{};
    }
}

void BattleCamera::OnVehicleKilled(EventId, EventInfo* info) {
    const auto* killed = dynamic_cast<const EventInfo_III*>(info);
    if (killed == nullptr) return;
    const CameraBattle& battle = UpwardLink<CameraBattle>::Get();
    // `int1` is the destroyed player and `int2` the one who did it; other players' deaths don't
    // touch the camera.
    if (killed->int1 != battle.MyPlayerId()) return;
    if (FxVehicle* theKiller = battle.VehicleOf(killed->int2)) {
        killer = theKiller;
        killerId = killed->int2;
    }
}

void BattleCamera::OnDeathAnimationDone(EventId, EventInfo*) {
    FxVehicle* theKiller = killer.Get();
    // Null when no killer was recorded or its vehicle has gone since; the camera then stays in its
    // current state.
    if (theKiller == nullptr) return;
    // A player who destroyed their own vehicle has no one else to be shown, so the camera goes to
    // the start pose.
    if (theKiller->PlayerId() == UpwardLink<CameraBattle>::Get().MyPlayerId()) {
        ReturnToStart();
        return;
    }
    // Undoes a zoomed field of view before the killer is shown.
    ResetCameraParams();
    SwitchToKiller();
}

void BattleCamera::SwitchToKiller() {
    EventInfo_B zoomed(IsZoomed());
    Dispatcher::Send(EventId::ZoomStateChanged, &zoomed, Dispatcher::EventTargetType::Local);
    FxVehicle* theKiller = killer.Get();
    if (theKiller == nullptr) return;
    theKiller->SetIsMarked(false);
    currentState = showKillerState.get();
    SetLookPoint(theKiller->LookPoint());
    vehicleInView = killer;
}

void BattleCamera::OnVehicleLeft(EventId, EventInfo* info) {
    const auto* left = dynamic_cast<const EventInfo_I*>(info);
    if (left == nullptr) return;
    // The killer's object goes with its player, so the id kept with it tells which vehicle left.
    if (killerId && *killerId == left->int1) ReturnToStart();
}

void BattleCamera::OnTargetAimed(EventId, EventInfo* info) {
    const auto* aimed = dynamic_cast<const EventInfo_IIB*>(info);
    // Other players' aiming arrives here too; without the id test it would overwrite the flag for
    // the own target.
    if (aimed != nullptr && aimed->int1 == UpwardLink<CameraBattle>::Get().MyPlayerId()) targetAimed = aimed->bool1;
}

void BattleCamera::OnBattleEnd(EventId, EventInfo*) {
    // A `CameraToShotPoint` slide still running on this component would pull the camera off the
    // start pose again.
    StopAllRoutines();
    ReturnToStart();
}

void BattleCamera::ResetCameraParams() {
    // The live camera and `camFOV` are set to the same value together; `camFOV` is reset even when
    // the camera is gone.
    if (cam) cam->SetFieldOfView(defaultCamFOV);
    camFOV = defaultCamFOV;
}

void BattleCamera::SetLookPoint(engine::Transform* point) { lookPointTransform = point; }

void BattleCamera::ReturnToStart() {
    // `IdleState` moves nothing, so setting the pose once is enough for it to hold.
    currentState = idleState.get();
    camTransform->SetPosition(camStartPos);
    camTransform->SetRotation(camStartRotation);
    ResetCameraParams();
}
