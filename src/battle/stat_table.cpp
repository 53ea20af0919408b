/*
 * Keeps the state of the score table and lets the battle flow drive it through static calls. These
 * act on the instance that `Awake` registers and do nothing, or report the table as hidden, while
 * there is none. `shown` decides whether refreshes are taken and which state is reported.
 */
#include "src/battle/stat_table.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_item.h"
#include "src/battle/base/battle_state.h"
#include "src/battle/battle_controller.h"

KR_COMPONENT(StatTable, KR_FIELD(battleEndPart), KR_FIELD(btnEnd));

namespace {

StatTable* g_instance = nullptr;

}  // namespace

StatTable* StatTable::Instance() { return g_instance; }

void StatTable::Show(const Rows& rows, std::int32_t ownId, TableState state) {
    if (g_instance == nullptr) return;
    // Copies the map but shares the `PlayerStat` objects: a changed stat is seen at once, while
    // joined or departed participants need a `Refresh`.
    g_instance->rows = rows;
    g_instance->ownId = ownId;
    g_instance->state = state;
    g_instance->shown = true;
    // Needed because `OnEndClick` switches the object off.
    g_instance->gameObject()->SetActive(true);
    if (g_instance->battleEndPart) g_instance->battleEndPart->SetActive(state == TableState::BattleEnd);
}

void StatTable::Hide() {
    if (g_instance == nullptr) return;
    g_instance->shown = false;
    g_instance->state = TableState::None;
    if (g_instance->battleEndPart) g_instance->battleEndPart->SetActive(false);
}

void StatTable::Refresh(const Rows& rows) {
    if (g_instance != nullptr && g_instance->shown) g_instance->rows = rows;
}

void StatTable::RefreshWhenShown() { Refresh(BattleState::GameStat); }

bool StatTable::OnScreen() { return g_instance != nullptr && g_instance->shown; }

StatTable::TableState StatTable::State() { return OnScreen() ? g_instance->state : TableState::None; }

void StatTable::OnEndClick() {
    gameObject()->SetActive(false);
    BattleController::ExitToHangar(true);
}

void StatTable::Awake() {
    g_instance = this;
    // These statics outlive the scene, so the last battle's values must be cleared here.
    MyVehicleRank = 0;
    IsEnoughPlayers = false;
    if (battleEndPart) battleEndPart->SetActive(false);
    if (btnEnd) btnEnd->OnClick += {this, &StatTable::OnEndClick};
}

void StatTable::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
    if (btnEnd) btnEnd->OnClick -= {this, &StatTable::OnEndClick};
}
