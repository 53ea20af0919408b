/*
 * Turns a wrapper object around the vehicle in the hangar and zooms by moving the camera along its
 * local z, where a larger value is nearer. Each late update first advances the state machine, then
 * reads touches, then applies the rotation and a height limit. Page changes and module or vehicle
 * events pick the state, while loaded camera parameters set the nearest zoom. Swipes count only
 * inside touchableArea, which is rebuilt when the interface or the resolution changes.
 */
#include "src/fx/cameras/hangar_camera_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/mathf.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_camera.h"
#include "src/core/dispatcher.h"
#include "src/core/help_tools.h"
#include "src/core/kroval_math_f.h"
#include "src/core/upward_link.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/fx/cameras/hangar_vehicle_cam_params.h"

KR_COMPONENT(HangarCameraController, KR_FIELD(cam), KR_FIELD(logEnabled), KR_FIELD(minXAngle), KR_FIELD(maxXAngle),
             KR_FIELD(zoomSpeedPC), KR_FIELD(minCameraZoomZ), KR_FIELD(maxCameraZoomZ), KR_FIELD(defaultRotationSpeedX),
             KR_FIELD(defaultRotationSpeedY), KR_FIELD(autoMaxZoom), KR_FIELD(maxDegreesDelta),
             KR_FIELD(maxDistanceDelta), KR_FIELD(minCamApproachTime), KR_FIELD(maxCamApproachTime),
             KR_FIELD(fromToOrbitApproachTime), KR_FIELD(camMoveToMaxZoomSpeed), KR_FIELD(camMoveToMaxZoomDelay),
             KR_FIELD(cachedTopGuiPanelRenderer), KR_FIELD(cachedBottomPanelsRenderers),
             KR_FIELD(cachedRightGuiPanelRenderer), KR_FIELD(maxYPositionGVTPrem), KR_FIELD(dafaultCameraZoomZGVT),
             KR_FIELD(approximationTolerance));

namespace {

HangarCameraController* g_hangarCameraController = nullptr;

// A swipe of an inch turns 700 degrees a second; a pinch zooms 7 units a second per inch.
constexpr float kSwipeDegreesPerInch = 700.0f;
constexpr float kPinchSpeedPerInch = 7.0f;
constexpr float kHeightCorrectionShare = 0.05f;
constexpr float kSameClickSeconds = 0.000001f;
// Bottom panels moved this far down are hidden.
constexpr float kHiddenPanelHeight = -10000.0f;
constexpr float kDolquayOrbitAxis = 100.0f;
constexpr float kZundrakVipMinZoomZ = -10.0f;
constexpr float kZundrakVipMaxZoomZ = -4.2f;
constexpr float kAircraftStartYaw = -150.0f;

bool IsShown(const render::Renderer* renderer) {
    return renderer != nullptr && renderer->gameObject()->activeInHierarchy();
}

// Holds `point` inside the rectangle spanned by `area`'s corners, whatever its size's sign.
bool Spans(const engine::Rect& area, engine::Vector2 point) {
    // Sorted edges let a rectangle with xMin 500 and xMax 200 accept x from 200 up to, but not
    // including, 500. The left and bottom edges belong to it, the right and top ones do not.
    const float left = std::min(area.xMin(), area.xMax());
    const float right = std::max(area.xMin(), area.xMax());
    const float bottom = std::min(area.yMin(), area.yMax());
    const float top = std::max(area.yMin(), area.yMax());
    return point.x >= left && point.x < right && point.y >= bottom && point.y < top;
}

}  // namespace

HangarCameraController* HangarCameraController::Instance() { return g_hangarCameraController; }

void HangarCameraController::Awake() {
    g_hangarCameraController = this;
    // Each type starts with an empty entry, which CurrentCamLookTransform reports as null until
    // FindCamLookPoints fills it.
    for (ModuleType type : {ModuleType::Cannon, ModuleType::Armor, ModuleType::Tracks, ModuleType::Engine,
                            ModuleType::Reloader}) {
        camLookTransforms[type] = CamLookTransform{};
    }
    Dispatcher::Subscribe(EventId::TouchableAreaChanged, {this, &HangarCameraController::OnTouchableAreaChanged},
                          Dispatcher::NORMAL_PRIORITY);
    // The touch area is kept in screen pixels, so a new resolution makes it stale just as a moved
    // panel does.
    Dispatcher::Subscribe(EventId::ResolutionChanged, {this, &HangarCameraController::OnTouchableAreaChanged},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::VipStatusUpdated, {this, &HangarCameraController::SetCameraZoomRange},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &HangarCameraController::SetCameraZoomRange},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::ModuleSelected, {this, &HangarCameraController::OnModuleSelected},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::VehicleSelected, {this, &HangarCameraController::OnVehicleSelected},
                          Dispatcher::NORMAL_PRIORITY);
    // In this title page changes do not drive the camera's states.
    if (!GameTitles::IsGame(Game::Zundrak)) {
        UpwardLink<CameraHangar>::Get().AddPageChangeHandler({this, &HangarCameraController::OnPageChange});
    }
    if (cam) cam->transform()->LookAt(transform()->position());
}

void HangarCameraController::Start() {
    if (render::Renderer* area = UpwardLink<CameraHangar>::Get().RightPanelScrollArea()) {
        cachedRightGuiPanelRenderer = area;
    }
    // These start values are kept as references: RotateCamera puts the roll back to this z, and
    // MoveCamHomeBack returns the wrapper to this position.
    camEulerAngles = transform()->eulerAngles();
    initialCamEulerAnglesZ = camEulerAngles.z;
    initialPosition = transform()->position();
    if (GameTitles::IsGame(Game::Vyndral) || GameTitles::IsGame(Game::Yorvath)) {
        SetCamLocalZ(dafaultCameraZoomZGVT);
        camEulerAngles.y = kAircraftStartYaw;
        transform()->SetEulerAngles(camEulerAngles);
    }
}

void HangarCameraController::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TouchableAreaChanged, {this, &HangarCameraController::OnTouchableAreaChanged});
    Dispatcher::Unsubscribe(EventId::ResolutionChanged, {this, &HangarCameraController::OnTouchableAreaChanged});
    Dispatcher::Unsubscribe(EventId::VipStatusUpdated, {this, &HangarCameraController::SetCameraZoomRange});
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &HangarCameraController::SetCameraZoomRange});
    Dispatcher::Unsubscribe(EventId::ModuleSelected, {this, &HangarCameraController::OnModuleSelected});
    Dispatcher::Unsubscribe(EventId::VehicleSelected, {this, &HangarCameraController::OnVehicleSelected});
    CameraHangar& hangar = UpwardLink<CameraHangar>::Get();
    hangar.RemovePageChangeHandler({this, &HangarCameraController::OnPageChange});
    // OnVehicleSelected may have attached this handler to a vehicle, so it has to come off here
    // along with the subscriptions made in Awake.
    hangar.StopListeningToCamParams({this, &HangarCameraController::OnCamParamsLoaded});
    if (g_hangarCameraController == this) g_hangarCameraController = nullptr;
}

// Touches are read before the rotation, so a swipe turns the camera in the same frame. The height
// correction comes last, once state, zoom and rotation have set the camera's place.
void HangarCameraController::LateUpdate() {
    StateStep();
    ManualCameraControl();
    if (CanRotateCam()) {
        const float dt = engine::Time::deltaTime();
        // A swipe's speed decays toward the default by a share of dt: from 700 with a default of
        // 5, a 0.02 s frame leaves 686.1.
        rotationSpeedX = engine::Mathf::Lerp(rotationSpeedX, defaultRotationSpeedX, dt);
        rotationSpeedY = engine::Mathf::Lerp(rotationSpeedY, defaultRotationSpeedY, dt);
        RotateCamera();
    }
    CorrectVerticalPosition();
}

// Null both for a type without an entry, such as no module in view, and for one whose look point
// was not found.
const CamLookTransform* HangarCameraController::CurrentCamLookTransform() const {
    const auto found = camLookTransforms.find(UpwardLink<CameraHangar>::Get().ModuleTypeInView());
    return found != camLookTransforms.end() && found->second.LookTransform ? &found->second : nullptr;
}

bool HangarCameraController::CanControlCam() const { return UpwardLink<CameraHangar>::Get().CanControlCam(); }

bool HangarCameraController::CanRotateCam() const { return UpwardLink<CameraHangar>::Get().CanRotateCam(); }

bool HangarCameraController::IsCamZoomRestored() const {
    return engine::Mathf::Approximately(CamLocalZ(), maxCameraZoomZ);
}

bool HangarCameraController::IsCamWrapperPosRestored() const {
    return engine::Vector3::Distance(transform()->position(), initialPosition) <= 0.05f;
}

// Clears only the current speeds. The defaults stay, so the idle turn builds up again in
// LateUpdate while rotation is allowed.
void HangarCameraController::FreezeMotion() {
    rotationSpeedX = 0.0f;
    rotationSpeedY = 0.0f;
}

void HangarCameraController::SetRotationSpeedY(float value) {
    rotationSpeedY = value;
    // The idle turn takes over the direction of the last swipe: a default of 5 becomes -5 after a
    // swipe of -120, and 5 again after one to the other side.
    defaultRotationSpeedY = std::copysign(defaultRotationSpeedY, value);
}

void HangarCameraController::CorrectVerticalPosition() {
    if (!GameTitles::IsGame(Game::Yorvath) || !ProfileInfo::IsPlayerVIP() || !cam) return;
    if (cam->transform()->position().y > maxYPositionGVTPrem) {
        // A negative speed zooms toward the near limit. The correction is spread over frames: with
        // zoomSpeedPC at 100 it moves 5 units a second for as long as the camera is too high.
        Zoom(-static_cast<float>(zoomSpeedPC) * kHeightCorrectionShare);
    }
}

void HangarCameraController::RotateCamera() {
    const float dt = engine::Time::deltaTime();
    camEulerAngles = transform()->eulerAngles();
    camEulerAngles.y += rotationSpeedY * dt;
    camEulerAngles.x += rotationSpeedX * dt;
    if (!GameTitles::IsGame(Game::Corvell)) {
        camEulerAngles.x = HelpTools::ClampAngle(camEulerAngles.x, static_cast<float>(minXAngle),
                                                 static_cast<float>(maxXAngle));
    }
    if (GameTitles::IsGame(Game::Dolquay) && cam) {
        float axis = kDolquayOrbitAxis;
        if (const HangarVehicleCamParams* params = UpwardLink<CameraHangar>::Get().VehicleInViewCamParams()) {
            // minDistanceToVehicle is a local z, negative behind the wrapper, so its sign is
            // turned to get a length: -9 gives axes of 9 and 3. Without parameters the long axis
            // is the fallback constant.
            axis = -params->minDistanceToVehicle;
        }
        // The first radius follows the yaw; the second call takes it as its long axis and applies
        // the pitch, so both angles shape the distance.
        float radius = Kroval::MathF::RadiusEllipse(axis, axis / 3.0f, camEulerAngles.y);
        radius = Kroval::MathF::RadiusEllipse(radius, axis / 3.0f, camEulerAngles.x);
        SetCamLocalZ(-(radius + camInitialZ));
        CheckCamCollision(cam->transform()->localPosition());
    }
    // Restores the starting roll, so reading the angles back each frame cannot let it drift.
    camEulerAngles.z = initialCamEulerAnglesZ;
    transform()->SetEulerAngles(camEulerAngles);
}

// Casts from the vehicle to the camera and no further. Hits on the vehicle itself or on anything
// below the wrapper leave the camera where it is.
void HangarCameraController::CheckCamCollision(engine::Vector3 localPosition) {
    engine::Transform* vehicle = UpwardLink<CameraHangar>::Get().VehicleInView();
    if (vehicle == nullptr || !cam) return;
    engine::Transform* camera = cam->transform();
    const engine::Vector3 toCamera = camera->position() - vehicle->position();
    physics::RaycastHit hit;
    if (!physics::Physics::Raycast(vehicle->position(), toCamera.normalized(), hit, toCamera.magnitude())) return;
    if (hit.collider == nullptr) return;
    const engine::Transform* struck = hit.collider->transform();
    if (struck->IsChildOf(*vehicle) || struck->IsChildOf(*transform())) return;
    // Local z grows toward the vehicle: with the camera at -10 and a wall hit 3 units in front of
    // it, the camera goes to -7.
    localPosition.z += engine::Vector3::Distance(hit.point, camera->position());
    camera->SetLocalPosition(localPosition);
    camera->LookAt(vehicle->position());
}

// Exactly one finger rotates and exactly two zoom; three or more do nothing.
void HangarCameraController::ManualCameraControl() {
    if (!CanControlCam() || UpwardLink<CameraHangar>::Get().IsLeaderboardScrolling()) return;
    const int touches = engine::Input::touchCount();
    if (touches == 2) {
        CheckForPinchZoom();
    } else if (touches == 1) {
        CheckForSwipeRotation();
    }
}

void HangarCameraController::CheckForSwipeRotation() {
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (!Spans(touchableArea, touch.position)) return;
    // A finger held still stops the turning at once, instead of letting it ease out.
    if (touch.phase == engine::TouchPhase::Stationary) {
        FreezeMotion();
    } else if (touch.phase == engine::TouchPhase::Moved) {
        // Dividing by the dpi makes a swipe count by its physical length: 40 pixels at 160 dpi are
        // 0.25 inch, which gives 175 degrees a second. The vertical part is negated, so a finger
        // moving up lowers the pitch angle.
        const engine::Vector2 inches = touch.deltaPosition / engine::Screen::dpi();
        rotationSpeedX = -(inches.y * kSwipeDegreesPerInch);
        SetRotationSpeedY(inches.x * kSwipeDegreesPerInch);
    }
}

void HangarCameraController::CheckForPinchZoom() {
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    const float dpi = engine::Screen::dpi();
    // The whole distance between the fingers sets the speed, and its change since the last call
    // sets only the direction. Going from 1.9 to 2 inches calls Zoom(-14), 14 units a second
    // nearer.
    const float spread = engine::Vector2::Distance(first.position / dpi, second.position / dpi);
    if (first.phase == engine::TouchPhase::Moved || second.phase == engine::TouchPhase::Moved) {
        // Fingers apart come nearer.
        Zoom(spread > lastDistanceBetweenFingers ? spread * -kPinchSpeedPerInch : spread * kPinchSpeedPerInch);
    }
    // Stored even when neither finger moved, so the next comparison is with the latest spread.
    lastDistanceBetweenFingers = spread;
}

// The sign of speed chooses the limit, positive for far and negative for near, and its size is the
// rate. From -8 with speed -14, a 0.02 s frame gives -7.72, and MoveTowards stops at the limit. An
// empty or reversed range blocks zooming altogether.
void HangarCameraController::Zoom(float speed) {
    if (!(minCameraZoomZ < maxCameraZoomZ)) return;
    const float target = speed > 0.0f ? minCameraZoomZ : maxCameraZoomZ;
    SetCamLocalZ(engine::Mathf::MoveTowards(CamLocalZ(), target, std::abs(speed) * engine::Time::deltaTime()));
}

void HangarCameraController::SetCameraZoomRange(EventId, EventInfo*) {
    if (GameTitles::IsGame(Game::Zundrak) && ProfileInfo::IsPlayerVIP()) {
        minCameraZoomZ = kZundrakVipMinZoomZ;
        maxCameraZoomZ = kZundrakVipMaxZoomZ;
    }
}

void HangarCameraController::OnModuleSelected(EventId, EventInfo*) {
    // Wants a look point for the module in view and a complete set for the model, so the camera
    // does not fly toward a half-loaded vehicle.
    if (CurrentCamLookTransform() == nullptr || !isCamLookPointsFound) return;
    const float now = engine::Time::time();
    // Time::time stays the same within a frame, so a second selection event in that frame is
    // dropped here.
    if (std::abs(now - lastModuleClickedTime) < kSameClickSeconds) return;
    FreezeMotion();
    SetState(States::Approaching);
    lastModuleClickedTime = now;
}

void HangarCameraController::OnPageChange(const std::string* left, const std::string& opened) {
    // left is null when no page was open before, so it is tested before each comparison.
    if (left != nullptr && *left == "Armory") SetState(States::ReturningBackToOrbiting);
    if (opened == "Armory") {
        camEulerAngles = transform()->eulerAngles();
        // The distance has to be saved before the state changes, while the camera still stands at
        // its orbit distance.
        SaveCamInitialZPos();
        SetState(States::Approaching);
    }
    if (left != nullptr && *left == "VehicleShopWindow") {
        if (const HangarVehicleCamParams* params = UpwardLink<CameraHangar>::Get().InstalledVehicleCamParams()) {
            // Vehicles viewed in the shop have set this limit through CamParamsLoaded; it goes
            // back to that of the installed vehicle.
            maxCameraZoomZ = params->minDistanceToVehicle;
            SetState(States::ZoomingOut);
        }
    }
}

// camInitialZ holds the negated local z: a minDistanceToVehicle of -6 is stored as 6. Dolquay
// stores zero, because RotateCamera adds this value to the ellipse radius there. Without camera
// parameters the current z is used.
void HangarCameraController::SaveCamInitialZPos() {
    if (GameTitles::IsGame(Game::Dolquay)) {
        camInitialZ = 0.0f;
    } else if (const HangarVehicleCamParams* params = UpwardLink<CameraHangar>::Get().VehicleInViewCamParams();
               params != nullptr && CamLocalZ() < std::abs(params->minDistanceToVehicle)) {
        camInitialZ = -params->minDistanceToVehicle;
    } else {
        camInitialZ = -CamLocalZ();
    }
    if (logEnabled) engine::Debug::LogError(fmt::format("Saving cam initial Z pos: {0}", camInitialZ));
}

void HangarCameraController::OnVehicleSelected(EventId, EventInfo*) {
    // The parameters arrive through the handler, independently of the return flight started below.
    UpwardLink<CameraHangar>::Get().ListenToCamParamsOfVehicleInView({this, &HangarCameraController::OnCamParamsLoaded});
    StartRoutine(MoveCamHomeBack());
}

engine::Routine HangarCameraController::MoveCamHomeBack() {
    while (!MoveCamWrapper(initialPosition)) co_yield engine::NextFrame{};
    // Ends on the exact start position, whatever distance MoveCamWrapper accepts as arrived.
    transform()->SetPosition(initialPosition);
}

void HangarCameraController::OnCamParamsLoaded(HangarVehicleCamParams* camParams) {
    StartRoutine(CamParamsLoaded(camParams));
}

// Reads what it needs from camParams before the wait, so the vehicle may be destroyed during the
// delay. The new near limit applies to pinches at once; only the automatic zoom waits.
engine::Routine HangarCameraController::CamParamsLoaded(engine::Ref<HangarVehicleCamParams> camParams) {
    if (logEnabled) engine::Debug::LogError("OnCamParamsLoaded()");
    if (!camParams) {
        engine::Debug::LogError("camParams == null");
        co_return;
    }
    FindCamLookPoints();
    maxCameraZoomZ = camParams->minDistanceToVehicle;
    co_yield engine::WaitRealtime{camMoveToMaxZoomDelay};
    SetState(States::ZoomingOut);
}

void HangarCameraController::FindCamLookPoints() {
    const CameraHangar& hangar = UpwardLink<CameraHangar>::Get();
    bool found = true;
    // Goes through all types even after a miss, so no entry keeps a look point of the previous
    // model. One missing point is enough to make isCamLookPointsFound false.
    for (ModuleType type : {ModuleType::Cannon, ModuleType::Tracks, ModuleType::Armor, ModuleType::Engine,
                            ModuleType::Reloader}) {
        CamLookTransform& entry = camLookTransforms[type];
        entry = hangar.FindCamLookTransform(type);
        found = found && entry.LookTransform;
    }
    isCamLookPointsFound = found;
}

// Builds the free area from the inner edges of the panels around it: the right edge of the
// leaderboard, the left edge of the right panel, the lower edge of the top panel and the upper
// edge of a bottom one. World corners go through the interface camera to become pixels.
void HangarCameraController::OnTouchableAreaChanged(EventId, EventInfo*) {
    const CameraHangar& hangar = UpwardLink<CameraHangar>::Get();
    const render::Camera* gui = hangar.GuiCamera();
    // Without an interface camera the previous area stays in force.
    if (gui == nullptr) return;
    const auto screen = [gui](engine::Vector3 world) { return gui->WorldToScreenPoint(world); };

    float left = 0.0f;
    if (const render::Renderer* board = hangar.ShownLeaderboardBackground()) {
        const engine::Bounds bounds = board->bounds();
        left = screen({bounds.max().x, bounds.center.y, bounds.center.z}).x;
    }

    float right = 0.0f;
    if (hangar.IsRightPanelActive()) {
        // The scroll area may not have been there in Start, so it is looked up again while the
        // reference is empty.
        if (cachedRightGuiPanelRenderer.Get() == nullptr) cachedRightGuiPanelRenderer = hangar.RightPanelScrollArea();
        if (const render::Renderer* panel = cachedRightGuiPanelRenderer.Get()) {
            const engine::Bounds bounds = panel->bounds();
            right = screen({bounds.min().x, bounds.center.y, bounds.center.z}).x;
        }
    } else if (const ui::UICamera* sprites = hangar.SpriteGuiCamera()) {
        // The extents are local to the sprite camera, so the edge goes to world space first and
        // then to pixels.
        const engine::Rect extents = sprites->ScreenExtents();
        const engine::Vector3 edge = sprites->transform()->TransformPoint({extents.xMax(), 0.0f, 0.0f});
        right = sprites->WorldToScreenPoint(edge).x;
    }

    float top = static_cast<float>(engine::Screen::height());
    if (const render::Renderer* panel = cachedTopGuiPanelRenderer.Get()) {
        const engine::Bounds bounds = panel->bounds();
        top = screen({bounds.center.x, bounds.min().y, bounds.center.z}).y;
    }

    float bottom = 0.0f;
    // Each panel that is shown overwrites the edge, so the last such panel in the list decides it.
    // With none shown, the area reaches down to 0.
    for (const engine::Ref<render::Renderer>& held : cachedBottomPanelsRenderers) {
        const render::Renderer* panel = held.Get();
        if (!IsShown(panel)) continue;
        const engine::Bounds bounds = panel->bounds();
        if (bounds.max().y < kHiddenPanelHeight) continue;
        bottom = screen({bounds.center.x, bounds.max().y, bounds.center.z}).y;
    }
    touchableArea = engine::Rect::MinMaxRect(left, bottom, right, top);
}
