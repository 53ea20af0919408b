#include "src/battle/game_manager.h"

#include "platform/engine/component_registry.h"

KR_COMPONENT(GameManager);

namespace {

GameManager* g_instance = nullptr;

}  // namespace

GameManager* GameManager::Instance() { return g_instance; }

void GameManager::Awake() { g_instance = this; }

void GameManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
