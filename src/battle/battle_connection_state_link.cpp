/*
 * Looks the manager up on every call, so no pointer to it is kept.
 */
#include "src/battle/battle_connection_state_link.h"

#include "src/battle/battle_connect_manager.h"

bool BattleConnectionStateLink::InBattle() const {
    const BattleConnectManager* manager = BattleConnectManager::Instance();
    return manager == nullptr || manager->InBattle();
}
