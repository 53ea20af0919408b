#include "src/vehicles/tanks/crashable_vehicle_base.h"

#include "platform/engine/component_registry.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/fx/fx_vehicle.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_sender_check.h"

void CrashableVehicleBase::Awake() {
    Dispatcher::Subscribe(EventId::TankKilled, {this, &CrashableVehicleBase::OnTankKilled}, 3);
    vehicleController = gameObject()->GetComponent<VehicleController>();
}

void CrashableVehicleBase::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &CrashableVehicleBase::OnTankKilled});
}

bool CrashableVehicleBase::NamesThisVehicle(const EventInfo* info, std::string_view what) const {
    const VehicleController* vehicle = vehicleController.Get();
    const std::optional<std::int32_t> named = NamedPlayer(info);
    if (vehicle == nullptr || vehicle->data == nullptr || !named || *named != vehicle->data->playerId) return false;
    return VehicleSenderCheck::FromOwnerOrMaster(*vehicle, Dispatcher::CurrentSender(), what);
}

void CrashableVehicleBase::OnTankKilled(EventId /*id*/, EventInfo* info) {
    if (NamesThisVehicle(info, "a kill (504)") && vehicleController->data->playerId == BattleState::MyPlayerId()) {
        Dispatcher::Send(EventId::DeathAnimationDone, nullptr, Dispatcher::EventTargetType::Local);
    }
}

KR_COMPONENT(CrashableVehicleBase);
