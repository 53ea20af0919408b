/*
 * Lengthens the aircraft's missile aiming time for bots and periodically checks whether one is
 * leaving the map.
 */
#include "src/bot_vehicles/aircraft_bot_controller.h"

#include "platform/engine/component_registry.h"

KR_DERIVED_COMPONENT(AircraftBotController, AircraftController);

float AircraftBotController::MissileAimingDuration() const {
    return AircraftController::MissileAimingDuration() * MISSILE_AIMING_DURATION_MULTIPLIER;
}

engine::Routine AircraftBotController::CheckOutOfMap() {
    while (true) {
        co_yield engine::WaitSeconds{checkOutOfMapDelay};
        // The turn runs as its own routine, so this loop keeps checking meanwhile.
        if (LeavesThePlayableBox() && !IsFireLesson()) StartRoutine(RotateToMapCenter());
    }
}
