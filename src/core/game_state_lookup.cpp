#include "src/core/game_state_lookup.h"

namespace {

GameStateLookup::Functions g_functions;

}  // namespace

void GameStateLookup::Install(const Functions& functions) { g_functions = functions; }

bool GameStateLookup::IsFreeSandboxRespawn() {
    return g_functions.isFreeSandboxRespawn != nullptr && g_functions.isFreeSandboxRespawn();
}

std::int32_t GameStateLookup::PlayerSandboxLevel() {
    return g_functions.playerSandboxLevel != nullptr ? g_functions.playerSandboxLevel() : 0;
}

std::int32_t GameStateLookup::PlayerLevel() {
    return g_functions.playerLevel != nullptr ? g_functions.playerLevel() : 0;
}

bool GameStateLookup::IsPlayerVIP() { return g_functions.isPlayerVIP != nullptr && g_functions.isPlayerVIP(); }

ui::UICamera* GameStateLookup::CurSceneGuiCamera() {
    return g_functions.curSceneGuiCamera != nullptr ? g_functions.curSceneGuiCamera() : nullptr;
}

const engine::Culture* GameStateLookup::CultureInfo() {
    return g_functions.cultureInfo != nullptr ? g_functions.cultureInfo() : nullptr;
}

std::string_view GameStateLookup::InterfaceName() {
    return g_functions.interfaceName != nullptr ? g_functions.interfaceName() : "Ugrastan";
}
