/*
 * Turns trigger contacts into `SetIsVisible` calls on the vehicle taken from `BattleState`; until
 * the event has supplied one, `IsVehiclePart` is false and both trigger callbacks do nothing.
 */
#include "src/vehicles/base/vehicle_camera_collision.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_COMPONENT(VehicleCameraCollision);

void VehicleCameraCollision::Awake() {
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &VehicleCameraCollision::OnMainTankAppeared},
                          Dispatcher::NORMAL_PRIORITY);
}

void VehicleCameraCollision::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &VehicleCameraCollision::OnMainTankAppeared});
}

void VehicleCameraCollision::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) {
    myVehicle = BattleState::MyVehicle();
}

bool VehicleCameraCollision::IsVehiclePart(const physics::Collider& collider) const {
    VehicleController* vehicle = myVehicle.Get();
    // Only the direct parent counts, so a collider nested deeper is ignored. The null check below
    // also matters for a vehicle whose `Turret()` is null: without it a parentless collider would
    // compare equal to that null.
    const engine::Transform* parent = collider.transform()->parent();
    if (vehicle == nullptr || parent == nullptr) return false;
    return parent == vehicle->transform()->root() || parent == vehicle->Turret();
}

void VehicleCameraCollision::OnTriggerEnter(physics::Collider& other) {
    VehicleController* vehicle = myVehicle.Get();
    // `IsVehiclePart` has to come first: it is false for a null vehicle, and the short-circuit
    // then keeps `vehicle` from being dereferenced.
    if (!IsVehiclePart(other) || !vehicle->IsVisible()) return;
    vehicle->SetIsVisible(false);
}

void VehicleCameraCollision::OnTriggerExit(physics::Collider& other) {
    VehicleController* vehicle = myVehicle.Get();
    if (!IsVehiclePart(other) || vehicle->IsVisible()) return;
    vehicle->SetIsVisible(true);
}
