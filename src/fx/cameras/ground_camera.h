// `GroundCamera`: the battle camera of ground vehicles. It follows the vehicle in view from behind
// its turret, keeps the view clear of walls and terrain with a sphere cast from the muzzle, hides
// the vehicle while the camera is inside it, aims through the gun when zoomed and follows the killer
// after the own vehicle's death. The camera object carries a trigger volume for the hiding. A scene
// component; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/vector3.h"
#include "platform/physics/raycast_hit.h"
#include "src/fx/cameras/battle_camera.h"

class GroundCamera : public BattleCamera {
public:
    // The live ground camera, or null.
    static GroundCamera* GroundCamInstance();

    // The camera's offset from the turret of the vehicle in view, taken from a world position.
    void SetCamDeltaPosition(engine::Vector3 position);
    const engine::Vector3& CamDeltaPos() const { return camDeltaPos; }
    float SpeedK() const { return speedK; }

    void Awake() override;
    void OnDestroy() override;
    // After every other frame update: the state's motion, then the "Zoom" action.
    void LateUpdate() override;
    void OnTriggerStay(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

    void OnZoomBtn() override;
    void CamRegularMotion() override;
    void ShowKillerMotion() override { CamRegularMotion(); }
    void ZoomMotion() override;

    float camZoomAimingSpeed = 0.1f;
    float zoomAutoAimMinSqrDist = 125.0f;
    float camTowardsSpeed = 18.0f;
    float sphereCastRadius = 0.3f;
    float correctCamDistance = 1.0f;

protected:
    void SwitchToMyVehicle() override;
    void SwitchToKiller() override;
    virtual void MoveAroundObstacles();
    virtual void NormalMove();
    // The point a blocked camera closes in on: the hit pulled back toward the muzzle.
    engine::Vector3 BlockedTarget() const;
    // Brings the field of view to `camFOV`.
    engine::Routine SettingFOV();
    void UseCollisionMaskOf(const FxVehicle& vehicle);
    // The collider is part of the vehicle in view and no critical zone.
    bool IsOfVehicleInView(const physics::Collider& other) const;

    engine::Vector3 camPos;
    engine::Vector3 camSmoothVelocity;
    physics::RaycastHit hitInfo;
    std::int32_t cameraCollisionMask = 0;
    engine::Vector3 camDeltaPos;
    float speedK = 0.3f;
};
