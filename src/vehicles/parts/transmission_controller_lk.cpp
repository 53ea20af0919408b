/*
 * Runs the shared tank step from the TankControllerLK beside it and does nothing without one; its
 * Awake must still call the base, which collects the wheels.
 */
#include "src/vehicles/parts/transmission_controller_lk.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/vehicles/tanks/tank_controller_lk.h"

void TransmissionControllerLK::Awake() {
    tankController = gameObject()->GetComponent<TankControllerLK>();
    TransmissionController::Awake();
}

void TransmissionControllerLK::Receive() {
    if (const TankControllerLK* tank = tankController.Get()) ReceiveTank(*tank);
}

KR_DERIVED_COMPONENT(TransmissionControllerLK, TransmissionController);
