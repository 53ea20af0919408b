#include "src/battle/battle_statistics_manager.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(BattleStatisticsManager);

namespace {

BattleStatisticsManager* g_instance = nullptr;

}  // namespace

BattleStatisticsManager* BattleStatisticsManager::Instance() { return g_instance; }

void BattleStatisticsManager::Awake() { g_instance = this; }

void BattleStatisticsManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
