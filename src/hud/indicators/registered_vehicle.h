// The battle's vehicle of a player id as the indicators look it up: null when none is registered.
// Main thread only.
#pragma once

#include <cstdint>

#include "src/battle_state/battle_state.h"

class VehicleController;

inline VehicleController* RegisteredVehicle(std::int32_t playerId) {
    const auto found = BattleState::allVehicles.find(playerId);
    return found != BattleState::allVehicles.end() ? found->second : nullptr;
}
