#include "src/data/game_data.h"

#include <fstream>

#include "platform/engine/application.h"

namespace {

GameData* g_instance = nullptr;
double g_currentTimeStamp = 0.0;

}  // namespace

GameData* GameData::instance() { return g_instance; }

std::string GameData::GetBundleId() { return engine::Application::identifier(); }
std::string GameData::GetBundleVersion() { return engine::Application::version(); }

double GameData::CurrentTimeStamp() { return g_currentTimeStamp; }
void GameData::SetCurrentTimeStamp(double seconds) { g_currentTimeStamp = seconds; }

void GameData::QuitGame() { engine::Application::Quit(); }

std::optional<std::string> GameData::ReadAuthenticationKey(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string key;
    if (!in || !std::getline(in, key)) return std::nullopt;
    while (!key.empty() && (key.back() == '\r' || key.back() == ' ')) key.pop_back();
    if (key.empty()) return std::nullopt;
    return key;
}

void GameData::Awake() { g_instance = this; }

void GameData::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}
