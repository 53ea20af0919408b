#include "src/hangar/hangar_controller.h"

#include <fmt/format.h>

#include "platform/di/binder.h"
#include "platform/di/installer.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "platform/net/network.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_camera.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/game_manager.h"
#include "src/battle/map_id.h"
#include "src/battle/match_maker.h"
#include "src/core/cache_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/data/map_info.h"
#include "src/data/profile_info.h"
#include "src/data/user_vehicle.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/voice_event_key.h"
#include "src/gui/pages/gui_controller.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/param_dict.h"
#include "src/hangar/settings_page.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/loading.h"

KR_COMPONENT(HangarController, KR_FIELD(toBattleSound), KR_FIELD(spriteGuiCamera));

namespace {

constexpr const char* kMapSelectionPage = "MapSelection";
constexpr const char* kMainMenuPage = "MainMenu";
constexpr const char* kInterfaceObject = "Hangar2D";

HangarController* g_instance = nullptr;
bool g_firstEnter = true;

}  // namespace

HangarController* HangarController::Instance() { return g_instance; }

bool HangarController::FirstEnter() { return g_firstEnter; }

void HangarController::SetFirstEnter(bool value) { g_firstEnter = value; }

render::Camera* HangarController::GuiCamera() const { return m_guiCamera.Get(); }

ui::UICamera* HangarController::SpriteGuiCamera() const { return spriteGuiCamera.Get(); }

void HangarController::RefuelByTime(double seconds) {
    // A refuelling time the server set to nothing would make the fuel infinite or NaN.
    if (GameData::refuellingTime <= 0) return;
    ProfileInfo::SetFuel(ProfileInfo::Fuel() + seconds / GameData::refuellingTime);
}

void HangarController::Awake() {
    g_instance = this;
    if (!spriteGuiCamera) {
        if (engine::Transform* child = transform()->Find(kInterfaceObject)) {
            spriteGuiCamera = child->gameObject()->GetComponent<ui::UICamera>();
        }
    }
    if (ui::UICamera* camera = spriteGuiCamera.Get()) m_guiCamera = camera->GetComponent<render::Camera>();
}

void HangarController::Start() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    engine::Debug::Log("[HangarController] hangar open: " + scene);
    // The after-battle results page is not built yet: every entry opens the main menu.
    GUIPager::SetActivePage(kMainMenuPage, true, -1);
    GUIController::ListenButtonClick(kSettingsButtonName, {this, &HangarController::OnSettingsClick});
    GUIController::ListenButtonClick(kBattleButtonName, {this, &HangarController::OnMainMenu_BtnToBattle_Click});
    m_initialized = true;
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    CacheManager::ClearOutdatedCache();
    opened.Invoke(scene);
    Dispatcher::SendLocalEvent(EventId::OnReadyToStartWindowsQueue);
}

void HangarController::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
    GUIController::RemoveButtonClickListener(kSettingsButtonName, {this, &HangarController::OnSettingsClick});
    GUIController::RemoveButtonClickListener(kBattleButtonName, {this, &HangarController::OnMainMenu_BtnToBattle_Click});
    if (!GameData::TimeGettingError()) g_firstEnter = false;
}

std::optional<std::int32_t> HangarController::RandomAvailableMapId() {
    std::vector<std::int32_t> ids;
    for (const auto& [id, info] : GameData::availableMapsDic) {
        if (id != static_cast<std::int32_t>(MapId::random_map)) ids.push_back(id);
    }
    if (ids.empty()) return std::nullopt;
    return ids[static_cast<std::size_t>(MiscTools::random.Next(static_cast<std::int32_t>(ids.size())))];
}

void HangarController::OnSettingsClick(const std::string& /*buttonName*/) {
    GUIPager::SetActivePage("Settings", true, -1, ParamDict().Add("Tab", SettingsPage::Tab::Main));
}

void HangarController::OnMainMenu_BtnToBattle_Click(const std::string& /*buttonName*/) {
    if (ProfileInfo::Level() < 2) {
        if (GameData::availableMapsDic.empty()) return;
        EnterBattle(GameData::availableMapsDic.begin()->first, [](di::Context& context) {
            context.Bind<IMatchMaker>().FromInstance(std::make_shared<MatchMaker>()).WhenInjectedInto<di::Installer>();
        });
        return;
    }
    GUIPager::SetActivePage(kMapSelectionPage, true, -1);
    EventInfo_I voice(static_cast<std::int32_t>(VoiceEventKey::MapSelection));
    Dispatcher::SendLocalEvent(EventId::VoiceRequired, &voice);
}

void HangarController::EnterBattle(std::int32_t mapId, di::ExtraBindings extraBindings) {
    if (isBattleEntering) return;
    const auto mapName = [](std::int32_t id) { return std::string(EnumNames::Name(static_cast<MapId>(id))); };
    const auto record = GameData::allMapsDic.find(mapId);
    if (record == GameData::allMapsDic.end() || record->second == nullptr) {
        engine::Debug::LogError(fmt::format("The map {0} is not found in server data!", mapName(mapId)));
        return;
    }
    const std::int32_t fuelNeeded = record->second->fuelRequired;
    if (mapId == static_cast<std::int32_t>(MapId::random_map)) {
        const std::optional<std::int32_t> chosen = RandomAvailableMapId();
        if (!chosen) return;
        mapId = *chosen;
        engine::Debug::Log(fmt::format("Go to map {0}, Chosen random map", mapName(mapId)));
    } else {
        engine::Debug::Log(fmt::format("Go to map {0}", mapName(mapId)));
    }
    if (!GameData::allMapsDic.contains(mapId)) {
        engine::Debug::LogError(fmt::format("The map {0} is not found in server data!", mapName(mapId)));
        return;
    }
    if (ProfileInfo::Fuel() < fuelNeeded) {
        isVehicleStillNotLoad = false;
        EventInfo_I voice(static_cast<std::int32_t>(VoiceEventKey::NotEnoughFuel));
        Dispatcher::SendLocalEvent(EventId::VoiceRequired, &voice);
        return;
    }
    isBattleEntering = true;
    ProfileInfo::FuelRequired = ProfileInfo::IsBattleTutorialCompleted() ? fuelNeeded : 0;
    StartRoutine(BattleEntering(mapId, std::move(extraBindings)));
}

engine::Routine HangarController::BattleEntering(std::int32_t mapId, di::ExtraBindings extraBindings) {
    // The battle tutorial is played offline; without a relay every battle is.
    net::Network::SetOfflineMode(ProfileInfo::IsBattleTutorial() || !net::Network::HasBackend());
    Dispatcher::SendLocalEvent(EventId::WentToBattle);
    BattleStatisticsManager::ResetBattleStats();
    GameManager::SetMainVehicle(*GetVehicleForBattle());
    if (!GameData::IsGame(Game::Vyndral)) KrovalSplashScreen::SetActive(true, true);
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
    const std::string scene(EnumNames::Name(static_cast<MapId>(mapId)));
    ProfileInfo::SaveToServer(nullptr);
    if (!ProfileInfo::IsBattleTutorial() && toBattleSound) {
        if (!AudioDispatcher::PlayClip(UIHangarSoundEnum::StartBattle, false, true)) AudioDispatcher::PlayClip(toBattleSound);
        co_yield engine::WaitSeconds{toBattleSound->length()};
    }
    // No advertisement is shown before a battle in this build: the scene is requested at once.
    Loading::LoadScene(scene, std::move(extraBindings));
    isBattleEntering = false;
}

std::shared_ptr<UserVehicle> HangarController::GetVehicleForBattle() {
    if (ProfileInfo::IsBattleTutorial()) {
        const std::int32_t vehicleId = GameData::CurrentTutorialVehicleId();
        auto vehicle = std::make_shared<UserVehicle>(vehicleId, nullptr);
        if (GameData::IsGame(Game::Ugrastan)) {
            std::shared_ptr<VehicleUpgrades> full = VehicleUpgrades::GetFullModuleUpgrades(vehicleId);
            if (full) full->SetCamouflageById(GameData::CurrentTutorialCamoId());
            vehicle->SetUpgrades(std::move(full));
        }
        return vehicle;
    }
    return std::make_shared<UserVehicle>(ProfileInfo::InstalledVehicle(), ProfileInfo::InstalledVehicleUpgrades());
}
