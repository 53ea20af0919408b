#include "src/battle/battle_controller.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(BattleController);

namespace {

BattleController* g_instance = nullptr;

}  // namespace

BattleController* BattleController::Instance() { return g_instance; }

void BattleController::Awake() {
    g_instance = this;
    EnterBattle();
}

void BattleController::OnDestroy() {
    if (g_instance != this) return;
    LeaveBattle();
    g_instance = nullptr;
}
