// The hangar camera's states and flights: to a module's look point and back to the orbit, and the
// zoom-out to new camera parameters. Each flight step makes one step of this frame, or reports
// that it has arrived.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "src/core/go_extensions.h"
#include "src/data/game_titles.h"
#include "src/fx/cameras/hangar_camera_controller.h"

namespace {

constexpr const char* kClassName = "HangarCameraController";
// Multiplies `defaultRotationSpeedY` for the swing in `CameraOnLeftSide`: the default 10 becomes
// 500.
constexpr float kSwingFactor = 50.0f;
// The camera's z speed while preparing an approach, in units per second; it is fixed, where the
// approach and the flight back derive theirs from the gap.
constexpr float kPrepZSpeed = 12.0f;

}  // namespace

float HangarCameraController::CamLocalZ() const { return cam ? cam->transform()->localPosition().z : 0.0f; }

void HangarCameraController::SetCamLocalZ(float z) {
    if (!cam) return;
    engine::Vector3 local = cam->transform()->localPosition();
    local.z = z;
    cam->transform()->SetLocalPosition(local);
}

// `Approaching` is handled ahead of the same-state check, so asking for it again during a flight
// recomputes the speeds for the current look point. A repeated request for another state does
// nothing.
void HangarCameraController::SetState(States value) {
    const bool approach = value == States::Approaching || value == States::PrepForApproaching;
    const CamLookTransform* look = CurrentCamLookTransform();
    // This also guards the dereferences of `look` below; a refused approach leaves the state as it
    // was.
    if (approach && (look == nullptr || !look->Pivot)) return;
    if (value == States::Approaching) {
        // In this title an approach from another state takes the preparation first; `StateStep`
        // asks for `Approaching` again once that has arrived.
        if (GameTitles::IsGame(Game::Yorvath) && state != States::PrepForApproaching && state != States::Approaching) {
            SetState(States::PrepForApproaching);
            return;
        }
        OnSwitchToModuleApproachingState(*look);
    }
    if (value == state) return;
    if (value == States::ReturningBackToOrbiting) OnSwitchToMoveBackState();
    if (value == States::PrepForApproaching) OnSwitchToPrepForApproachingState(*look);
    state = value;
    if (logEnabled) engine::Debug::LogError(fmt::format("State: {0}", EnumNames::Name(value)));
}

void HangarCameraController::StateStep() {
    switch (state) {
        case States::PrepForApproaching:
            // Without a look point the preparation holds its pose and state instead of ending.
            if (const CamLookTransform* look = CurrentCamLookTransform(); look != nullptr && PrepForApproaching(*look)) {
                SetState(States::Approaching);
            }
            break;
        case States::Approaching:
            if (CameraOnLeftSide()) {
                if (const CamLookTransform* look = CurrentCamLookTransform(); look != nullptr && Approach(*look)) {
                    SetState(States::Still);
                }
            }
            break;
        case States::ZoomingOut:
            if (ZoomOut()) SetState(States::Orbiting);
            break;
        case States::ReturningBackToOrbiting:
            if (MoveBackToOrbit()) SetState(States::Orbiting);
            break;
        case States::Orbiting:
        case States::Still:
            break;
    }
}

void HangarCameraController::OnSwitchToModuleApproachingState(const CamLookTransform& look) {
    // Must come first: it fills the distance, the angle and the duration that the speeds below
    // divide. Sharing one duration makes the move, the turn and the zoom end at about the same
    // time.
    GetTimeToApproach(look);
    wrapperMaxDistDelta = wrapperApproachDistance / timeToApproach;
    curDegreesDelta = wrapperApproachDeltaAngle / timeToApproach;
    // The camera's z is negative and the pivot's z serves as a positive distance, so their sum is
    // the gap: -8 and 3 leave 5 units, which over 2.5 seconds is 2 units per second.
    camMaxDistDeltaZ = std::abs(CamLocalZ() + look.Pivot->localPosition().z) / timeToApproach;
    if (logEnabled) {
        engine::Debug::LogError(fmt::format("{0}.{1}: ", kClassName, "OnSwitchToModuleApproachingState") +
                                GOExtensions::GetPath(*look.LookTransform->gameObject()));
    }
}

void HangarCameraController::GetTimeToApproach(const CamLookTransform& look) {
    wrapperApproachDeltaAngle = engine::Quaternion::Angle(transform()->rotation(), look.LookTransform->rotation());
    wrapperApproachDistance = engine::Vector3::Distance(transform()->position(), look.Pivot->position());
    // The slower of move and turn sets the duration. With the defaults, 10 units need 2 seconds
    // and 100 degrees need 2.5, so the flight takes 2.5. A half turn would need 4.5 seconds but is
    // cut to 3, so it runs at 60 degrees per second, above `maxDegreesDelta`.
    timeToApproach = std::clamp(std::max(wrapperApproachDistance / maxDistanceDelta,
                                         wrapperApproachDeltaAngle / maxDegreesDelta),
                                minCamApproachTime, maxCamApproachTime);
}

void HangarCameraController::OnSwitchToPrepForApproachingState(const CamLookTransform& look) {
    engine::Vector3 flat = look.Pivot->forward();
    flat.y = 0.0f;
    const engine::Quaternion target = engine::Quaternion::LookRotation(flat.normalized(), engine::Vector3::up());
    camMaxDistDeltaZ = kPrepZSpeed;
    // The speed comes from the angle to the pivot's heading with its pitch dropped: 90 degrees in
    // 1.5 seconds gives 60 degrees per second.
    curDegreesDelta = engine::Quaternion::Angle(transform()->rotation(), target) / PREPARE_ROTATION_DURATION;
    if (logEnabled) {
        engine::Debug::LogError(fmt::format("{0}.{1}: ", kClassName, "OnSwitchToPrepForApproachingState") +
                                GOExtensions::GetPath(*look.LookTransform->gameObject()));
    }
}

void HangarCameraController::OnSwitchToMoveBackState() {
    wrapperMaxDistDelta = engine::Vector3::Distance(transform()->position(), initialPosition) / fromToOrbitApproachTime;
    camMaxDistDeltaZ = std::abs(camInitialZ + CamLocalZ()) / fromToOrbitApproachTime;
    // Half the flight time, so the wrapper is level before it is home. The angle between the up
    // vectors also contains the pitch, although `SetDefaultUpDirection` only takes out the roll.
    camToDefaultUpDeltaAngles =
        engine::Vector3::Angle(engine::Vector3::up(), transform()->up()) / (fromToOrbitApproachTime * 0.5f);
    if (logEnabled) {
        engine::Debug::LogError(fmt::format("{0}.{1}()", kClassName, "OnSwitchToMoveBackState"));
        const engine::Vector3 euler = transform()->eulerAngles();
        engine::Debug::LogError(fmt::format("transform.rotation: ({0}, {1}, {2})", euler.x, euler.y, euler.z));
    }
}

// Takes a positive distance and heads for its negative as local z, so 18 means z -18. Arrival is
// tested before the step, so it is reported on a call after the last move.
bool HangarCameraController::MoveCam(float distance) {
    if (std::abs(CamLocalZ() + distance) <= approximationTolerance) return true;
    SetCamLocalZ(engine::Mathf::MoveTowards(CamLocalZ(), -distance, camMaxDistDeltaZ * engine::Time::deltaTime()));
    return false;
}

bool HangarCameraController::RotateCamWrapper(const engine::Transform& target) {
    if (engine::Quaternion::Angle(transform()->rotation(), target.rotation()) <= approximationTolerance) return true;
    transform()->SetRotation(engine::Quaternion::RotateTowards(transform()->rotation(), target.rotation(),
                                                               curDegreesDelta * engine::Time::deltaTime()));
    return false;
}

bool HangarCameraController::MoveCamWrapper(engine::Vector3 position) {
    // The squared distance is compared, so the default tolerance of 0.01 accepts the wrapper
    // within 0.1 units of the target.
    if ((transform()->position() - position).sqrMagnitude() <= approximationTolerance) return true;
    transform()->SetPosition(
        engine::Vector3::MoveTowards(transform()->position(), position, wrapperMaxDistDelta * engine::Time::deltaTime()));
    return false;
}

bool HangarCameraController::SetDefaultUpDirection() {
    engine::Vector3 euler = transform()->eulerAngles();
    // `DeltaAngle` wraps around the circle, so a roll of 359.995 counts as 0.005 away from level
    // and not as almost a full turn.
    if (std::abs(engine::Mathf::DeltaAngle(euler.z, 0.0f)) <= approximationTolerance) return true;
    euler.z = engine::Mathf::MoveTowardsAngle(euler.z, 0.0f, camToDefaultUpDeltaAngles * engine::Time::deltaTime());
    transform()->SetEulerAngles(euler);
    return false;
}

bool HangarCameraController::PrepForApproaching(const CamLookTransform& look) {
    // Both steps run before the results are combined; joining the calls with && would hold back
    // the turn until the zoom was done.
    const bool near = MoveCam(PREPARE_ROTATION_ZOOM);
    const bool turned = RotateCamWrapper(*look.Pivot);
    return near && turned;
}

bool HangarCameraController::CameraOnLeftSide() {
    // `fmod` keeps the sign, so 560 becomes 200 and needs the swing, while -90 stays negative and
    // passes as it is.
    const float yaw = std::fmod(camEulerAngles.y, 360.0f);
    if (!(yaw > 180.0f && yaw < 360.0f)) return true;
    // Swing over to the yaw range 0..180 in the idle turn's direction first.
    SetState(States::Orbiting);
    rotationSpeedY = kSwingFactor * defaultRotationSpeedY;
    RotateCamera();
    rotationSpeedY = defaultRotationSpeedY;
    // Entering the approach anew recomputes its speeds from the turned pose. The false result
    // keeps `StateStep` from also taking an approach step in this frame.
    SetState(States::Approaching);
    return false;
}

bool HangarCameraController::Approach(const CamLookTransform& look) {
    // The wrapper takes its rotation from `LookTransform` but its position from `Pivot`, whose
    // local z also gives the camera's distance.
    const bool turned = RotateCamWrapper(*look.LookTransform);
    const bool moved = MoveCamWrapper(look.Pivot->position());
    const bool near = MoveCam(look.Pivot->localPosition().z);
    return turned && moved && near;
}

bool HangarCameraController::MoveBackToOrbit() {
    const bool home = MoveCamWrapper(initialPosition);
    // Removes the remainder that the tolerance of `MoveCamWrapper` leaves, so that offsets do not
    // add up over repeated flights.
    if (home) transform()->SetPosition(initialPosition);
    const bool distance = MoveCam(camInitialZ);
    const bool level = SetDefaultUpDirection();
    return home && distance && level;
}

bool HangarCameraController::ZoomOut() {
    // With the automatic zoom off this counts as arrived at once, and `StateStep` goes straight
    // back to `Orbiting`.
    if (!autoMaxZoom) return true;
    const float target = (minCameraZoomZ + maxCameraZoomZ) * 0.5f;
    // The target is the middle of the zoom range, -6.5 for -5 and -8. `MoveTowards` stops exactly
    // on it, so this near-equality test is met in the end.
    if (engine::Mathf::Approximately(CamLocalZ(), target)) return true;
    SetCamLocalZ(engine::Mathf::MoveTowards(CamLocalZ(), target, camMoveToMaxZoomSpeed * engine::Time::deltaTime()));
    return false;
}
