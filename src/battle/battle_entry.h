// `BattleEntry`: the hangar's entry into a battle as the map cards ask for it, reached through
// `UpwardLink` (the hangar installs it). The default stands for "no hangar in this program": nothing
// happens. Main thread only.
#pragma once

#include <cstdint>

#include "platform/di/context.h"

class BattleEntry {
public:
    virtual ~BattleEntry() = default;
    // Enters the battle on that map (1000, `random_map`, for any available one) with the bindings
    // the battle scene's context gets besides its own.
    virtual void EnterBattle(std::int32_t /*mapId*/, di::ExtraBindings /*extraBindings*/) {}
};
