// `AimingController`: a vehicle's automatic target search, run by the vehicle's aiming each frame.
// The base finds nothing; `AimingControllerUG` is this title's form. Made by the vehicle's masks
// reset and owned by the vehicle; main thread only.
#pragma once

#include "platform/engine/vector3.h"

class VehicleController;

class AimingController {
public:
    explicit AimingController(VehicleController& vehicle) : m_vehicle(vehicle) {}
    virtual ~AimingController() = default;

    // One frame of the search.
    virtual void Aiming() {}
    // Stops the automatic aim.
    virtual void ResetAutoaim() {}

    VehicleController* Target() const { return m_target; }
    engine::Vector3 TargetPosition() const { return m_targetPosition; }
    bool CritZoneAimed() const { return m_critZoneAimed; }
    VehicleController& Vehicle() const { return m_vehicle; }

    float turretRotationAutoaim = 0.0f;

protected:
    VehicleController& m_vehicle;
    VehicleController* m_target = nullptr;
    engine::Vector3 m_targetPosition;
    bool m_critZoneAimed = false;
};

class AimingControllerUG : public AimingController {
public:
    using AimingController::AimingController;
};
