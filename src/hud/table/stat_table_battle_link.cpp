/*
 * Forwards the calls battle code makes through StatTableLink to the statics of StatTable, keeping
 * no state of its own.
 */
#include "src/hud/table/stat_table_battle_link.h"

#include <utility>

#include "src/hud/table/stat_table.h"

void StatTableBattleLink::Show(const Rows& rows, std::int32_t ownId, StatTableState state) {
    StatTable::Show(rows, ownId, state);
}

void StatTableBattleLink::Hide() { StatTable::Hide(); }

void StatTableBattleLink::Refresh(const Rows& rows) { StatTable::Refresh(rows); }

bool StatTableBattleLink::OnScreen() const { return StatTable::OnScreen(); }

StatTableState StatTableBattleLink::State() const { return StatTable::State(); }

// The event is static and emptied with the table, so a handler has to be added again for the next
// one.
void StatTableBattleLink::AddRespawnCounterHandler(engine::Delegate<void()> handler) {
    StatTable::OnStopRespawnCounter += std::move(handler);
}

void StatTableBattleLink::RemoveRespawnCounterHandler(const engine::Delegate<void()>& handler) {
    StatTable::OnStopRespawnCounter -= handler;
}
