/*
 * Sends a vehicle entering the trigger into a forced respawn; the lookup climbs from the touched
 * collider, which may sit on a child object.
 */
#include "src/vehicles/tanks/tank_underground.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "src/vehicles/base/vehicle_controller.h"

void TankUnderground::OnTriggerEnter(physics::Collider& other) {
    auto* vehicle = other.gameObject()->GetComponentInParent<VehicleController>();
    if (vehicle != nullptr && vehicle->IsMine()) vehicle->MakeRespawnForced(false);
}

KR_COMPONENT(TankUnderground);
