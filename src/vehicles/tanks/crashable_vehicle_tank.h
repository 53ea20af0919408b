// `CrashableVehicleTank`: the wreck of a killed ground vehicle. The wreck model
// (`CrashTransformVehicle`, an inactive child of the vehicle) is detached on the kill, shown with its
// turret where the live turret pointed, and sinks `DESCENDING_DEPTH` into the ground at
// `DESCENDING_SPEED`; the vehicle's respawn (`TankRespawned`), or the local player's vehicle
// announced again (`MainTankAppeared`), puts it back at its recorded place and hides it. A component
// on the vehicle's object; main thread only.
#pragma once

#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/vehicles/tanks/crashable_vehicle_base.h"

class CrashTransformVehicle;
class TankController;

class CrashableVehicleTank : public CrashableVehicleBase {
public:
    static constexpr float DESCENDING_SPEED = 0.33f;
    static constexpr float DESCENDING_DEPTH = 3.5f;
    static constexpr float DISTANCE_COMPARISON_ACCURACY = 0.01f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    engine::Ref<TankController> tankController;
    engine::Ref<CrashTransformVehicle> crashObject;
    bool isDescending = false;
    engine::Vector3 initialLocalPosition;
    engine::Quaternion initialLocalRotation;
    engine::Ref<engine::Transform> initialParent;
    engine::Vector3 destination;

protected:
    void OnTankKilled(EventId id, EventInfo* info) override;

private:
    void Crash();
    void Restore();
    void SetActiveOtherObjects(bool active);
    void OnTankRespawned(EventId id, EventInfo* info);
    void OnMainTankAppeared(EventId id, EventInfo* info);
};
