/*
 * Runs the shared tank step from the TankControllerUG beside it; at its spin ratio of 8, a
 * throttle of 0.5 turns the wheels 4 degrees per call.
 */
#include "src/vehicles/parts/transmission_controller_ug.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/vehicles/tanks/tank_controller_ug.h"

void TransmissionControllerUG::Awake() {
    tankController = gameObject()->GetComponent<TankControllerUG>();
    TransmissionController::Awake();
}

void TransmissionControllerUG::Receive() {
    if (const TankControllerUG* tank = tankController.Get()) ReceiveTank(*tank);
}

KR_DERIVED_COMPONENT(TransmissionControllerUG, TransmissionController);
