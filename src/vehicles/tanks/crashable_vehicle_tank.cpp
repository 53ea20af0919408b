/*
 * Starts the sinking when this vehicle is killed, then hands the event to the base, which
 * announces the local player's death.
 */
#include "src/vehicles/tanks/crashable_vehicle_tank.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/fx/scenery/crash_transform_vehicle.h"

void CrashableVehicleTank::OnTankKilled(EventId id, EventInfo* info) {
    if (NamesThisVehicle(info, "a kill (504)")) {
        if (crashObject) {
            StartSinking(DESCENDING_DEPTH);
        } else {
            engine::Debug::LogWarning("The killed vehicle has no CrashTransformVehicle: no wreck is shown");
        }
    }
    // Runs with or without a wreck, so the announcement doesn't depend on one.
    CrashableVehicleBase::OnTankKilled(id, info);
}

KR_DERIVED_COMPONENT(CrashableVehicleTank, CrashableVehicleBase);
