#include "src/hud/table/battle_settings.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"

KR_COMPONENT(BattleSettings);

namespace {

BattleSettings* g_instance = nullptr;

}  // namespace

BattleSettings* BattleSettings::Instance() { return g_instance; }

bool BattleSettings::OnScreen() { return g_instance != nullptr && g_instance->gameObject()->activeInHierarchy(); }

void BattleSettings::Awake() { g_instance = this; }

void BattleSettings::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
