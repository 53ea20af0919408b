#include "src/battle/battle_connect_manager.h"

std::optional<std::int32_t> BattleConnectManager::GetDisconnectInfoForPlayer(std::int32_t /*profileId*/) {
    return std::nullopt;
}

std::vector<std::int32_t> BattleConnectManager::HeldSeatTeams(const net::Hashtable& /*roomProperties*/) { return {}; }
