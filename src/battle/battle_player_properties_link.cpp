/*
 * Forwards a property change unaltered to the static handler of the battle controller.
 */
#include "src/battle/battle_player_properties_link.h"

#include "src/battle/battle_controller.h"

void BattlePlayerPropertiesLink::OnPlayerPropertiesChanged(std::int32_t playerId, const net::Hashtable& properties) {
    BattleController::OnPlayerPropertiesChanged(playerId, properties);
}
