// `BattleCamera`: the battle scene's camera. It follows the own vehicle, toggles the zoom, shows the
// vehicle that destroyed the own one and goes back to the pose it had when the own vehicle first
// appeared once there is nothing to follow. It owns the state machine; how the camera moves in each
// state belongs to the subclass the title's vehicle kind calls for. The scene-wide single instance;
// sits on the camera object; main thread only.
//
// Handles `MainTankAppeared` (2, from creation) and, once the own vehicle has appeared,
// `ChangeZoomState` (3), `MyTankRespawned` and `MainTankAppeared` (4), `TankLeftTheGame` (3),
// `TankKilled` (2), `DeathAnimationDone`, `TargetAimed` and `BattleEnd` (3). Sends
// `ChangeZoomState` and `ZoomStateChanged` locally.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/render/camera.h"
#include "src/core/event_id.h"
#include "src/fx/cameras/cam_state.h"
#include "src/fx/fx_vehicle_ref.h"

class EventInfo;

class BattleCamera : public engine::Behaviour {
public:
    // The live one, or null.
    static BattleCamera* Instance();

    bool IsZoomed() const { return currentState == zoomedState.get() && currentState != nullptr; }
    float DefaultCamFOV() const { return defaultCamFOV; }
    float DefaultCamFOVVY() const { return defaultCamFOV; }
    void SetDefaultCamFOVVY(float value) { defaultCamFOV = value; }
    float ZoomedCamFOV() const { return zoomedCamFOV; }
    float CameraZoomFOVChangeSpeed() const { return cameraZoomFOVChangeSpeed; }
    float CameraZoomMoveSpeed() const { return cameraZoomMoveSpeed; }
    float TurretIndicationZoomSqrDist() const { return turretIndicationZoomSqrDist; }
    float VehicleIndicationZoomSqrDist() const { return vehicleIndicationZoomSqrDist; }
    // The camera object's transform.
    engine::Transform* CamTransform() const { return camTransform; }
    render::Camera* Cam() const { return cam.Get(); }
    const CamState* CurrentState() const { return currentState; }
    FxVehicle* VehicleInView() const { return vehicleInView.Get(); }
    FxVehicle* Killer() const { return killer.Get(); }

    // To the start pose, standing still with the normal field of view.
    virtual void ReturnToStart();

    void Awake() override;
    void OnDestroy() override;

    // The motions the states run; the subclass moves the camera.
    virtual void OnZoomBtn() = 0;
    virtual void CamRegularMotion() = 0;
    virtual void ShowKillerMotion() = 0;
    virtual void ZoomMotion() = 0;

    float defaultCamFOV = 60.0f;
    float zoomedCamFOV = 10.0f;
    float cameraZoomFOVChangeSpeed = 250.0f;
    float cameraZoomMoveSpeed = 500.0f;
    float turretIndicationZoomSqrDist = 2000.0f;
    float vehicleIndicationZoomSqrDist = 2000.0f;

protected:
    void Unsubscribes();
    virtual void Init(EventId id, EventInfo* info);
    virtual void OnVehicleKilled(EventId id, EventInfo* info);
    void OnDeathAnimationDone(EventId id, EventInfo* info);
    virtual void SwitchToMyVehicle();
    virtual void SwitchToKiller();
    virtual void OnTargetAimed(EventId id, EventInfo* info);
    void ChangeZoomState(EventId id, EventInfo* info);
    virtual void OnBattleEnd(EventId id, EventInfo* info);
    void ResetCameraParams();
    virtual void SetLookPoint(engine::Transform* point);

    // Sends `ChangeZoomState` when "Zoom" went down this frame, with an own vehicle and no stat table.
    void CheckJoystickZoomBtn();
    // Slides the camera to the own vehicle's shot point.
    engine::Routine CameraToShotPoint();

    float camFOV = 60.0f;
    bool targetAimed = false;
    engine::Ref<render::Camera> cam;
    engine::Transform* camTransform = nullptr;
    engine::Ref<engine::Transform> lookPointTransform;
    FxVehicleRef myVehicle;
    FxVehicleRef killer;
    std::optional<std::int32_t> killerId;
    FxVehicleRef vehicleInView;
    engine::Vector3 camStartPos;
    engine::Quaternion camStartRotation;
    std::unique_ptr<RegularState> regularState;
    std::unique_ptr<ShowKillerState> showKillerState;
    std::unique_ptr<IdleState> idleState;
    std::unique_ptr<ZoomedState> zoomedState;
    CamState* currentState = nullptr;

private:
    void OnSwitchToMyVehicle(EventId, EventInfo*) { SwitchToMyVehicle(); }
    void OnVehicleLeft(EventId id, EventInfo* info);
    // Puts the map's camera particles on the camera; false when the map has none.
    bool PlaceCameraParticles();
};
