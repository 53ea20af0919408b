// `BattleConnectionStateLink`: the battle's connection state as the battle clocks read it, taken
// from the scene's `BattleConnectManager`; without one the connection counts as in battle.
// Installed by the links installer for the whole run; main thread only.
#pragma once

#include "src/battle/battle_connection_state.h"

class BattleConnectionStateLink : public BattleConnectionState {
public:
    bool InBattle() const override;
};
