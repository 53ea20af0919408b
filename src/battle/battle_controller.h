// `BattleController`: the battle scene's controller. It is the live `BattleState` (registries, the
// local player's id and vehicle, the seconds in battle), which the battle flow keeps up to date, and
// applies the players' changed properties to their vehicles and score rows. One per battle scene,
// ending with it; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/net/value.h"
#include "src/battle/base/battle_state.h"

class BattleController : public engine::Behaviour, public BattleState {
public:
    // The live one, or null.
    static BattleController* Instance();

    // Applies the property table of a player (a bot's id for a bot's converted room properties) to
    // that player's registered vehicle; nothing for an id without one.
    static void OnPlayerPropertiesChanged(std::int32_t playerId, const net::Hashtable& properties);

    void Awake() override;
    void OnDestroy() override;
};
