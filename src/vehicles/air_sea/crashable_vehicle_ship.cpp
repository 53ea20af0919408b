/*
 * Turns a kill of this ship into a sinking wreck, and schedules the own ship's death notice even
 * when there is no wreck to sink.
 */
#include "src/vehicles/air_sea/crashable_vehicle_ship.h"

#include "platform/engine/component_registry.h"
#include "src/fx/scenery/crash_transform_vehicle.h"

void CrashableVehicleShip::OnTankKilled(EventId /*id*/, EventInfo* info) {
    if (!NamesThisVehicle(info, "a kill (504)")) return;
    if (crashObject) StartSinking(DESCENDING_DEPTH);
    if (IsOwnVehicle()) Invoke(&CrashableVehicleShip::DeathAnimationDone, DEATH_ANIMATION_DELAY);
}

KR_DERIVED_COMPONENT(CrashableVehicleShip, CrashableVehicleBase);
