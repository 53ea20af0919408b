#include "src/data/game_data.h"

#include <fstream>

#include "platform/engine/application.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/net/custom_types.h"
#include "src/core/kroval_timer.h"
#include "src/core/net_event_adapter.h"
#include "src/core/upward_link.h"
#include "src/data/custom_net_types.h"
#include "src/data/startup_services.h"

KR_COMPONENT(GameData);

namespace {

GameData* g_instance = nullptr;
bool g_inited = false;

}  // namespace

GameData* GameData::instance() { return g_instance; }

bool GameData::inited() { return g_inited; }

std::string GameData::GetBundleVersion() {
    if (!bundleVersion.empty()) return bundleVersion;
    if (auto name = engine::Device::Current().VersionName(GetBundleId())) {
        bundleVersion = std::move(*name);
    } else {
        bundleVersion = g_instance != nullptr ? g_instance->playerBundleVersion : engine::Application::version();
    }
    return bundleVersion;
}

void GameData::QuitGame() { engine::Application::Quit(); }

std::optional<std::string> GameData::ReadAuthenticationKey(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string key;
    if (!in || !std::getline(in, key)) return std::nullopt;
    while (!key.empty() && (key.back() == '\r' || key.back() == ' ')) key.pop_back();
    if (key.empty()) return std::nullopt;
    return key;
}

void GameData::Awake() {
    if (g_instance != nullptr) {
        engine::Object::Destroy(gameObject());
        return;
    }
    g_instance = this;
    SetBonusChancesData(std::make_shared<BonusChances>());
    gameObject()->AddComponent<KrovalTimer>();
    NetSerializersRegistration();
    Init();
}

void GameData::OnDestroy() {
    UnsubscribeStartup();
    if (g_instance != this) return;
    deltaToRealTimeSinceStartup = currentTimeStamp - engine::Time::realtimeSinceStartup();
    g_instance = nullptr;
}

void GameData::Init() { g_inited = true; }

void GameData::NetSerializersRegistration() {
    net::CustomTypes::Register<Dispatcher::NetEventAdapter>(Dispatcher::NetEventAdapter::TYPE_CODE,
                                                            &Dispatcher::NetEventAdapter::SerializeAdapter,
                                                            &Dispatcher::NetEventAdapter::DeserializeAdapter);
    UpwardLink<CustomNetTypes>::Get().Register();
}

void GameData::CriticalError(std::string_view text) {
    UpwardLink<StartupServices>::Get().ShowCritical(text);
}
