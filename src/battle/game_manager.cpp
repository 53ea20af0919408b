#include "src/battle/game_manager.h"

#include "platform/engine/application.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/data/game_data.h"
#include "src/data/game_titles.h"
#include "src/server/manager.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/loading.h"

KR_COMPONENT(GameManager);

namespace {

GameManager* g_instance = nullptr;

}  // namespace

GameManager* GameManager::Instance() { return g_instance; }

std::string GameManager::NetRoomVersion() {
    std::string version = std::string(ROOM_VERSION) + Http::Manager::NetPostfix();
    if (GameData::divideMobilePlayers && engine::Application::isMobilePlatform()) version += "m";
    return version;
}

void GameManager::ReturnToHangar() {
    engine::Debug::Log("!!! EXIT BATTLE !!!");
    if (KrovalSplashScreen::Instance() != nullptr) KrovalSplashScreen::SetActiveWaitingIndicator(false);
    Loading::LoadScene(GameTitles::HangarSceneName());
}

void GameManager::Awake() { g_instance = this; }

void GameManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
