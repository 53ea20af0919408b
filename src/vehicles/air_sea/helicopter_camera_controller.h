// `HelicopterCameraController`: the battle camera of the helicopter title. It keeps the flight
// camera's states, field of view and noise, but the camera follows the helicopter's camera anchor
// (`forCam`), a sphere cast keeps it in front of what lies between the helicopter and the anchor,
// the view blends the level heading with the look point, a crashing helicopter is followed slowly
// and looked at, and a hit swings the anchor on a damped spring. Sits on the map's camera object;
// main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/ref.h"
#include "platform/physics/raycast_hit.h"
#include "src/vehicles/air_sea/flight_camera_controller.h"

class HelicopterController;

class HelicopterCameraController : public FlightCameraController {
public:
    float lookRatio = 0.65f;
    float sphereCastRadius = 0.2f;
    // How far toward the look point from an obstacle the camera stays.
    float correctCamDistance = 1.0f;
    // World units per second.
    float camTowardsSpeed = 20.0f;
    // Shares of the way per second.
    float camSpeed = 20.0f;
    float crashingCamSpeed = 0.1f;
    std::int32_t hitMask = 0;

    void CamRegularMotion() override;
    void SwitchOffShaking() override;
    engine::Vector3 DefaultForCamPos() const { return defaultForCamPos; }

protected:
    void Init(EventId id, EventInfo* info) override;
    void SwitchToMyVehicle() override;
    engine::Routine DamageShaking(engine::Vector3 direction) override;

private:
    void MoveAroundBarriers();
    void NormalMove();
    void Rotate();
    bool Crashing() const;
    engine::Transform* Anchor() const;

    std::int32_t hitMaskInt = 0;
    engine::Vector3 correctedHitPoint;
    engine::Vector3 defaultForCamPos;
    physics::RaycastHit hitInfo;
    engine::Ref<HelicopterController> myHelicopter;
};
