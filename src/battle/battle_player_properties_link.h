// `BattlePlayerPropertiesLink`: the battle controller's application of player properties, installed
// for the vehicles by `LinksInstaller`. Stateless; main thread.
#pragma once

#include "src/battle_state/battle_player_properties.h"

class BattlePlayerPropertiesLink : public BattlePlayerProperties {
public:
    void OnPlayerPropertiesChanged(std::int32_t playerId, const net::Hashtable& properties) override;
};
