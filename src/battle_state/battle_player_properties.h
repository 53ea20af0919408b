// `BattlePlayerProperties`: the battle controller's application of a player's changed properties
// ("hl", "sc", ...) to that player's vehicle and score row, reached from the vehicles through
// `UpwardLink`; without a battle nothing is applied. Main thread only.
#pragma once

#include <cstdint>

#include "platform/net/value.h"

class BattlePlayerProperties {
public:
    virtual ~BattlePlayerProperties() = default;
    virtual void OnPlayerPropertiesChanged(std::int32_t /*playerId*/, const net::Hashtable& /*properties*/) {}
};
