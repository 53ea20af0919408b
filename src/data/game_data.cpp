#include "src/data/game_data.h"

#include <fstream>

#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/device.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/screen.h"
#include "platform/engine/system_info.h"
#include "platform/engine/time.h"
#include "platform/net/custom_types.h"
#include "platform/ui/ui_camera.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/core/game_data_link.h"
#include "src/core/game_state_lookup.h"
#include "src/core/kroval_timer.h"
#include "src/core/net_event_adapter.h"
#include "src/core/upward_link.h"
#include "src/data/custom_net_types.h"
#include "src/data/gui_camera_source.h"
#include "src/data/profile_info.h"
#include "src/data/quality_manager.h"
#include "src/data/startup_services.h"

KR_COMPONENT(GameData, KR_FIELD(playerBundleVersion), KR_FIELD(forcedGUID), KR_FIELD(inputManagerTemplate));

namespace {

GameData* g_instance = nullptr;
bool g_isSpritePlatformSet = false;

// Core's screen helpers read the sandbox and VIP state, the culture and the title through it.
class GameState final : public GameStateLookup {
public:
    bool FreeSandboxRespawn() const override { return GameData::isFreeSandboxRespawn; }
    std::int32_t SandboxLevel() const override { return GameData::playerSandboxLevel; }
    std::int32_t Level() const override { return ProfileInfo::Level(); }
    bool PlayerVIP() const override { return ProfileInfo::IsPlayerVIP(); }
    render::Camera* GuiCamera() const override { return GameData::CurSceneGuiCamera(); }
    ui::UICamera* SpriteGuiCamera() const override { return GameData::CurSceneSpriteGuiCamera(); }
    const engine::Culture* Culture() const override {
        const GameData* data = GameData::instance();
        return data != nullptr && data->cultureInfo ? &*data->cultureInfo : nullptr;
    }
    std::string_view Interface() const override {
        m_interface = EnumNames::Name(GameData::CurInterface());
        return m_interface;
    }

private:
    mutable std::string m_interface;
};

GameState g_gameState;

}  // namespace

GameData* GameData::instance() { return g_instance; }

bool GameData::inited() { return isInited; }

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
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &GameData::OnHangarInit}, 3);
    m_startupSubscribed = true;
    gameObject()->AddComponent<KrovalTimer>();
    SetGuiAtlasAccordingRamAndRes();
    Init();
    NetSerializersRegistration();
    g_instance = this;
    engine::DontDestroyOnLoad(gameObject());
    UpwardLink<GameStateLookup>::Install(&g_gameState);
    if (inputManagerTemplate) engine::Instantiate(*inputManagerTemplate, transform());
    BattleRoomLifetime = 1.0f;
    SetBonusChancesData(std::make_shared<BonusChances>());
    InitCulture();
    Dispatcher::Subscribe(EventId::ProfileServerChoosed, {this, &GameData::StartInit}, 1);
}

void GameData::InitCulture() {
    const std::string locale = GetLocale();
    try {
        cultureInfo = engine::Culture::Create(locale);
    } catch (const engine::CultureNotFoundException&) {
        cultureInfo = engine::Culture::Create("en-US");
    }
    engine::Debug::Log("Loaded locale " + locale);
    engine::Culture::SetCurrent(engine::Culture::Invariant());
}

std::string GameData::GetLocale() {
    const std::optional<engine::Device::LocaleParts> locale = engine::Device::Current().DefaultLocale();
    if (!locale) return "Error";
    return locale->language + "-" + locale->country;
}

render::Camera* GameData::CurSceneGuiCamera() {
    if (render::Camera* camera = UpwardLink<HangarGuiCameras>::Get().GuiCamera()) return camera;
    if (render::Camera* camera = UpwardLink<BattleGuiCameras>::Get().GuiCamera()) return camera;
    return UpwardLink<LoadingGuiCameras>::Get().GuiCamera();
}

ui::UICamera* GameData::CurSceneSpriteGuiCamera() {
    if (const GuiCameraSource& hangar = UpwardLink<HangarGuiCameras>::Get(); hangar.Exists()) return hangar.SpriteGuiCamera();
    if (const GuiCameraSource& battle = UpwardLink<BattleGuiCameras>::Get(); battle.Exists()) return battle.SpriteGuiCamera();
    const GuiCameraSource& loading = UpwardLink<LoadingGuiCameras>::Get();
    return loading.Exists() && loading.GuiCamera() != nullptr ? loading.SpriteGuiCamera() : nullptr;
}

std::optional<std::string> GameData::GetForcedGUID() {
    if (g_instance == nullptr || g_instance->forcedGUID.empty()) return std::nullopt;
    return g_instance->forcedGUID;
}

void GameData::SetGuiAtlasAccordingRamAndRes() {
    if (g_isSpritePlatformSet) return;
    const bool small = engine::Screen::width() < kAtlas2xMinScreenWidth ||
                       engine::SystemInfo::systemMemorySize() < kAtlas2xMinMemoryMegabytes;
    ui::UICamera::SetCurrentPlatform(small ? "1x" : "2x");
    engine::Debug::Log("Sprite platform: " + ui::UICamera::CurrentPlatform());
    g_isSpritePlatformSet = true;
}

void GameData::OnHangarInit(EventId, EventInfo*) {
    if (pushNotifications) return;
    const auto pushTemplate = engine::Resources::Load<engine::ObjectTemplate>(kPushNotificationsResource);
    if (!pushTemplate) return;
    engine::GameObject* made = engine::Instantiate(*pushTemplate);
    if (made == nullptr) return;
    made->SetName(kPushNotificationsName);
    engine::DontDestroyOnLoad(made);
    pushNotifications = made;
}

void GameData::OnDestroy() {
    UnsubscribeStartup();
    if (g_instance != this) return;
    deltaToRealTimeSinceStartup = currentTimeStamp - engine::Time::realtimeSinceStartup();
    g_instance = nullptr;
}

void GameData::Init() {
    if (isInited) return;
    engine::GameObject* manager = engine::GameObject::Find(kQualityManagerName);
    if (manager == nullptr || manager->GetComponent<QualityManager>() == nullptr) {
        const auto managerTemplate = engine::Resources::Load<engine::ObjectTemplate>(kQualityManagerResource);
        manager = managerTemplate ? engine::Instantiate(*managerTemplate) : nullptr;
        // The manager is code with no stored values, so a build without the template makes it bare.
        if (manager == nullptr) {
            manager = engine::GameObject::Create(kQualityManagerName);
            manager->AddComponent<QualityManager>();
        }
    }
    manager->SetName(kQualityManagerName);
    isInited = true;
    engine::Debug::LogWarning(fmt::format("<color=yellow>Game = {0}</color>", EnumNames::Name(CurrentGame())));
}

void GameData::NetSerializersRegistration() {
    net::CustomTypes::Register<Dispatcher::NetEventAdapter>(Dispatcher::NetEventAdapter::TYPE_CODE,
                                                            &Dispatcher::NetEventAdapter::SerializeAdapter,
                                                            &Dispatcher::NetEventAdapter::DeserializeAdapter);
    UpwardLink<CustomNetTypes>::Get().Register();
}

void GameData::CriticalError(std::string_view text) {
    UpwardLink<StartupServices>::Get().ShowCritical(text);
}
