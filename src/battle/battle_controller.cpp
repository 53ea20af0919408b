#include "src/battle/battle_controller.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(BattleController);

namespace {

BattleController* g_instance = nullptr;

}  // namespace

BattleController* BattleController::Instance() { return g_instance; }

std::int32_t BattleController::MyPlayerId() { return g_instance != nullptr ? g_instance->myPlayerId : -1; }

void BattleController::Awake() { g_instance = this; }

void BattleController::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
