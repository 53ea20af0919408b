/*
 * Looks the player up in the static vehicle registry and copies two fields of its record; an
 * unregistered id, a null vehicle or a missing record gives no flag.
 */
#include "src/battle/vehicle_flags_link.h"

#include "src/battle_state/battle_state.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

std::optional<VehicleFlags::Flag> VehicleFlagsLink::FlagOf(std::int32_t playerId) const {
    const auto found = BattleState::allVehicles.find(playerId);
    if (found == BattleState::allVehicles.end() || found->second == nullptr || found->second->data == nullptr) {
        return std::nullopt;
    }
    const TankData& data = *found->second->data;
    return Flag{data.hideMyFlag, data.country};
}
