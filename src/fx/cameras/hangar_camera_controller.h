// `HangarCameraController`: the hangar scene's orbit camera. It sits on a wrapper object at the
// shown vehicle, with the camera a child at a negative local z (its distance). Swipes turn the
// wrapper and pinches change the distance within limits; without a finger down the wrapper keeps
// turning slowly where the open page allows it. When the module page ("Armory") opens, the camera
// flies to the selected module's look point on the model and flies back when the page closes;
// after a vehicle change it zooms out to the new model's camera parameters. The scene-wide single
// instance; main thread only.
//
// Handles `TouchableAreaChanged`, `ResolutionChanged`, `VipStatusUpdated`, `AfterHangarInit`,
// `ModuleSelected` and `VehicleSelected` (3, from creation) and, but in the Zundrak title, the
// pager's page changes. The flights are in hangar_camera_flights.cpp.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/rect.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "src/core/enum_names.h"
#include "src/core/event_id.h"
#include "src/fx/cameras/camera_hangar.h"

namespace render {
class Camera;
class Renderer;
}
class EventInfo;

class HangarCameraController : public engine::Behaviour {
public:
    enum class States : std::int32_t {
        Orbiting = 0,
        PrepForApproaching = 1,
        Approaching = 2,
        ZoomingOut = 3,
        ReturningBackToOrbiting = 4,
        Still = 5,
    };
    KR_ENUM_NAMES_IN_CLASS(States, Orbiting, PrepForApproaching, Approaching, ZoomingOut, ReturningBackToOrbiting, Still)

    static constexpr float PREPARE_ROTATION_ZOOM = 18.0f;
    static constexpr float PREPARE_ROTATION_DURATION = 1.5f;

    // The live one, or null.
    static HangarCameraController* Instance();

    States State() const { return state; }
    // Goes through the state rules: an approach needs a look point and recomputes its flight.
    void SetState(States value);
    // The look point of the module shop's module in view; null without one.
    const CamLookTransform* CurrentCamLookTransform() const;
    bool CanControlCam() const;
    bool CanRotateCam() const;
    float CamMoveBackAngleFixTime() const { return fromToOrbitApproachTime * 0.5f; }
    bool IsCamZoomRestored() const;
    bool IsCamWrapperPosRestored() const;
    void FreezeMotion();
    void SetRotationSpeedX(float value) { rotationSpeedX = -value; }
    // The idle turn keeps its size and takes the direction of the last swipe.
    void SetRotationSpeedY(float value);
    float RotationSpeedY() const { return rotationSpeedY; }
    const engine::Rect& TouchableArea() const { return touchableArea; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // After every other frame update: the state's step, touches, the idle turn.
    void LateUpdate() override;

    engine::Ref<render::Camera> cam;
    bool logEnabled = false;
    std::int32_t minXAngle = 0;
    std::int32_t maxXAngle = 87;
    std::int32_t zoomSpeedPC = 300;
    float minCameraZoomZ = -5.0f;
    float maxCameraZoomZ = -8.0f;
    float defaultRotationSpeedX = 0.0f;
    float defaultRotationSpeedY = 10.0f;
    bool autoMaxZoom = true;
    float maxDegreesDelta = 40.0f;
    float maxDistanceDelta = 5.0f;
    float minCamApproachTime = 1.0f;
    float maxCamApproachTime = 3.0f;
    float fromToOrbitApproachTime = 2.0f;
    float camMoveToMaxZoomSpeed = 3.0f;
    float camMoveToMaxZoomDelay = 0.2f;
    engine::Ref<render::Renderer> cachedTopGuiPanelRenderer;
    std::vector<engine::Ref<render::Renderer>> cachedBottomPanelsRenderers;
    engine::Ref<render::Renderer> cachedRightGuiPanelRenderer;
    float maxYPositionGVTPrem = 16.0f;
    float dafaultCameraZoomZGVT = -16.0f;
    float approximationTolerance = 0.01f;

private:
    void OnTouchableAreaChanged(EventId id, EventInfo* info);
    void SetCameraZoomRange(EventId id, EventInfo* info);
    void OnModuleSelected(EventId id, EventInfo* info);
    void OnVehicleSelected(EventId id, EventInfo* info);
    void OnPageChange(const std::string* left, const std::string& opened);
    void OnCamParamsLoaded(HangarVehicleCamParams* camParams);
    engine::Routine CamParamsLoaded(engine::Ref<HangarVehicleCamParams> camParams);
    engine::Routine MoveCamHomeBack();
    void FindCamLookPoints();
    void SaveCamInitialZPos();

    // Touches.
    void ManualCameraControl();
    void CheckForSwipeRotation();
    void CheckForPinchZoom();
    void Zoom(float speed);
    void RotateCamera();
    void CheckCamCollision(engine::Vector3 localPosition);
    void CorrectVerticalPosition();

    // Flights (hangar_camera_flights.cpp): each step reports true once arrived.
    void StateStep();
    void OnSwitchToModuleApproachingState(const CamLookTransform& look);
    void GetTimeToApproach(const CamLookTransform& look);
    void OnSwitchToPrepForApproachingState(const CamLookTransform& look);
    void OnSwitchToMoveBackState();
    bool MoveCam(float distance);
    bool RotateCamWrapper(const engine::Transform& target);
    bool MoveCamWrapper(engine::Vector3 position);
    bool SetDefaultUpDirection();
    bool PrepForApproaching(const CamLookTransform& look);
    bool CameraOnLeftSide();
    bool Approach(const CamLookTransform& look);
    bool MoveBackToOrbit();
    bool ZoomOut();
    float CamLocalZ() const;
    void SetCamLocalZ(float z);

    std::map<ModuleType, CamLookTransform> camLookTransforms;
    bool isCamLookPointsFound = false;
    float rotationSpeedX = 0.0f;
    float rotationSpeedY = 0.0f;
    float lastDistanceBetweenFingers = 0.0f;
    float timeToApproach = 0.0f;
    float wrapperApproachDistance = 0.0f;
    float wrapperApproachDeltaAngle = 0.0f;
    float wrapperMaxDistDelta = 0.0f;
    float curDegreesDelta = 0.0f;
    float camMaxDistDeltaZ = 0.0f;
    float camToDefaultUpDeltaAngles = 0.0f;
    // No click yet: a first click at time 0 still counts.
    float lastModuleClickedTime = -1.0f;
    engine::Rect touchableArea;
    engine::Vector3 initialPosition;
    engine::Vector3 camEulerAngles;
    float initialCamEulerAnglesZ = 0.0f;
    float camInitialZ = 0.0f;
    States state = States::Orbiting;
};
