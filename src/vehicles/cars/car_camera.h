// `CarCamera`: the battle camera of the car title. It follows the local player's car from behind
// along the turret's flat heading, slides in front of whatever comes between car and camera, looks
// from the gun's shot point while zoomed and hides the car while the camera is inside it. The zoomed
// state runs the regular motion, which turns to the shot point's view while zoomed; the killer view
// holds the pose. It wakes disabled, is enabled once it follows the own car and disabled again at
// the start pose. The scene-wide single instance; a component of the battle camera object; main
// thread only.
//
// Besides the battle camera's events it handles `MainTankAppeared` and `TargetAimed` (3, from
// creation); sends `ZoomStateChanged` locally.
#pragma once

#include <cstdint>

#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/physics/raycast_hit.h"
#include "src/fx/cameras/battle_camera.h"

class CarController;

class CarCamera : public BattleCamera {
public:
    // The live car camera, or null.
    static CarCamera* Instance();

    void Awake() override;
    void OnDestroy() override;
    // After every other frame update: the state's motion, the field of view, then the "Zoom" action.
    void LateUpdate() override;
    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

    void ReturnToStart() override;
    void OnZoomBtn() override;
    void CamRegularMotion() override;
    void ShowKillerMotion() override {}
    void ZoomMotion() override { CamRegularMotion(); }

    std::int32_t hitMask = 0;
    float speed = 3.0f;
    float moveTowardsSpeed = 18.0f;
    float sphereCastRadius = 0.3f;
    float correctCamDistance = 1.0f;

protected:
    void SwitchToMyVehicle() override;

private:
    void AfterBattleInit(EventId id, EventInfo* info);
    void MoveAroundBarriers();
    void NormalMove();
    void CamLookAtTarget();
    // The field of view one step nearer `camFOV`.
    void SetFOV();
    // The collider is the car's body or turret collider.
    bool IsCarCollider(const physics::Collider& other) const;

    std::int32_t hitMaskInt = 0;
    engine::Vector3 camDeltaPos;
    engine::Vector3 lookDeltaPos;
    engine::Vector3 startPosition;
    engine::Quaternion startRotation;
    engine::Vector3 lookPos;
    engine::Vector3 camPos;
    engine::Ref<engine::Transform> mainCarTransform;
    physics::RaycastHit hitInfo;
    engine::Ref<CarController> myCar;
};
