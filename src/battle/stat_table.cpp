#include "src/battle/stat_table.h"

#include "platform/engine/component_registry.h"
#include "src/battle/base/battle_state.h"

KR_COMPONENT(StatTable);

namespace {

StatTable* g_instance = nullptr;

}  // namespace

StatTable* StatTable::Instance() { return g_instance; }

void StatTable::Show(const Rows& rows, std::int32_t ownId, TableState state) {
    if (g_instance == nullptr) return;
    g_instance->rows = rows;
    g_instance->ownId = ownId;
    g_instance->state = state;
    g_instance->shown = true;
}

void StatTable::Hide() {
    if (g_instance == nullptr) return;
    g_instance->shown = false;
    g_instance->state = TableState::None;
}

void StatTable::Refresh(const Rows& rows) {
    if (g_instance != nullptr && g_instance->shown) g_instance->rows = rows;
}

void StatTable::RefreshWhenShown() { Refresh(BattleState::GameStat); }

bool StatTable::OnScreen() { return g_instance != nullptr && g_instance->shown; }

StatTable::TableState StatTable::State() { return OnScreen() ? g_instance->state : TableState::None; }

void StatTable::Awake() {
    g_instance = this;
    MyVehicleRank = 0;
    IsEnoughPlayers = false;
}

void StatTable::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
