/*
 * Looks the id up without inserting it; an unknown id or a null registry entry answers false.
 */
#include "src/battle/main_vehicle_lookup_link.h"

#include "src/battle_state/battle_state.h"
#include "src/vehicles/base/vehicle_controller.h"

bool MainVehicleLookupLink::IsMainVehicle(std::int32_t playerId) {
    const auto found = BattleState::allVehicles.find(playerId);
    return found != BattleState::allVehicles.end() && found->second != nullptr && found->second->IsMain();
}
