// `BattleEntryLink`: the hangar's battle entry for the map cards, installed by `LinksInstaller`.
// Stateless; main thread.
#pragma once

#include "src/battle/battle_entry.h"

class BattleEntryLink : public BattleEntry {
public:
    void EnterBattle(std::int32_t mapId, di::ExtraBindings extraBindings) override;
};
