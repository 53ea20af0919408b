// `CrashableVehicleTank`: the wreck of a killed ground vehicle. The wreck is detached on the kill,
// shown with its turret where the live turret pointed, and sinks `DESCENDING_DEPTH` into the ground;
// the vehicle's respawn, or the local player's vehicle announced again, puts it back at its recorded
// place and hides it. A component on the vehicle's object; main thread only.
#pragma once

#include "src/vehicles/tanks/crashable_vehicle_base.h"

class CrashableVehicleTank : public CrashableVehicleBase {
public:
    static constexpr float DESCENDING_DEPTH = 3.5f;

    void Update() override { SinkingStep(0.0f); }

protected:
    void OnTankKilled(EventId id, EventInfo* info) override;
    void Restore() override { EndSinking(); }
};
