// The battle entry of the hangar controller: the battle button, the map and fuel checks and the
// steps that lead to the battle scene.
#include "src/hangar/hangar_controller.h"

#include <fmt/format.h>

#include "platform/di/binder.h"
#include "platform/di/installer.h"
#include "platform/engine/debug.h"
#include "platform/net/network.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/game_manager.h"
#include "src/battle/map_id.h"
#include "src/battle/match_maker.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/map_info.h"
#include "src/data/profile_info.h"
#include "src/data/user_vehicle.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/voice_event_key.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/hangar_services.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/loading.h"

namespace {

// Takes a press of the battle button through to the request for the battle scene. `EnterBattle`
// settles the map id and the fuel price, raises `isBattleEntering` and starts the `BattleEntering`
// coroutine, which prepares the network mode, the vehicle and the splash screen before it waits
// for the start sound. The last step is the closure `requestScene`, run directly in the tutorial
// and otherwise handed to the advertisement. It lowers the flag again, so the flag spans the whole
// wait between press and request.
constexpr const char* kMapSelectionPage = "MapSelection";

void RequestVoice(VoiceEventKey key) {
    // The payload lives in this stack frame, so its address is valid only until the function
    // returns.
    EventInfo_I voice(static_cast<std::int32_t>(key));
    Dispatcher::SendLocalEvent(EventId::VoiceRequired, &voice);
}

}  // namespace

std::optional<std::int32_t> HangarController::RandomAvailableMapId() {
    std::vector<std::int32_t> ids;
    for (const auto& [id, info] : GameData::availableMapsDic) {
        // The random card is itself an entry of the table, so it is left out; otherwise the draw
        // could return the placeholder instead of a real map.
        if (id != static_cast<std::int32_t>(MapId::random_map)) ids.push_back(id);
    }
    if (ids.empty()) return std::nullopt;
    return ids[static_cast<std::size_t>(MiscTools::random.Next(static_cast<std::int32_t>(ids.size())))];
}

void HangarController::OnMainMenu_BtnToBattle_Click(const std::string& /*buttonName*/) {
    if (ProfileInfo::Level() < 2) {
        if (GameData::availableMapsDic.empty()) return;
        // The first key may be the random card; `EnterBattle` then swaps it for a real map. The
        // matchmaker is created when the callback runs, not at the click, so a refused entry
        // creates none.
        EnterBattle(GameData::availableMapsDic.begin()->first, [](di::Context& context) {
            context.Bind<IMatchMaker>().FromInstance(std::make_shared<MatchMaker>()).WhenInjectedInto<di::Installer>();
        });
        return;
    }
    GUIPager::SetActivePage(kMapSelectionPage, true, -1);
    RequestVoice(VoiceEventKey::MapSelection);
}

void HangarController::EnterBattle(std::int32_t mapId, di::ExtraBindings extraBindings) {
    UpwardLink<HangarServices>::Get().ForceUpdateFriends();
    if (isBattleEntering) return;
    const auto mapName = [](std::int32_t id) { return std::string(EnumNames::Name(static_cast<MapId>(id))); };
    const auto record = GameData::allMapsDic.find(mapId);
    if (record == GameData::allMapsDic.end() || record->second == nullptr) {
        engine::Debug::LogError(fmt::format("The map {0} is not found in server data!", mapName(mapId)));
        return;
    }
    // Read before a random id is replaced: the price belongs to the map that was asked for,
    // whichever one is drawn.
    const std::int32_t fuelNeeded = record->second->fuelRequired;
    if (mapId == static_cast<std::int32_t>(MapId::random_map)) {
        const std::optional<std::int32_t> chosen = RandomAvailableMapId();
        if (!chosen) return;
        mapId = *chosen;
        engine::Debug::Log(fmt::format("Go to map {0}, Chosen random map", mapName(mapId)));
    } else {
        engine::Debug::Log(fmt::format("Go to map {0}", mapName(mapId)));
    }
    // A drawn id comes from `availableMapsDic`, a different table from the one searched above, so
    // it has to be looked up here as well.
    if (!GameData::allMapsDic.contains(mapId)) {
        engine::Debug::LogError(fmt::format("The map {0} is not found in server data!", mapName(mapId)));
        return;
    }
    // Having exactly the price is enough: with a price of 5, a fuel of 5 passes and 4 opens the
    // refill window.
    if (ProfileInfo::Fuel() < fuelNeeded) {
        UpwardLink<HangarServices>::Get().ShowRefillGasTankWindow();
        isVehicleStillNotLoad = false;
        RequestVoice(VoiceEventKey::NotEnoughFuel);
        return;
    }
    // Raised only after every refusal above, so a failed check leaves the button usable, and
    // before the routine starts, so a second press finds it set.
    isBattleEntering = true;
    ProfileInfo::FuelRequired = ProfileInfo::IsBattleTutorialCompleted() ? fuelNeeded : 0;
    StartRoutine(BattleEntering(mapId, std::move(extraBindings)));
}

// Both parameters are taken by value because the coroutine frame must own them across the wait for
// the sound.
engine::Routine HangarController::BattleEntering(std::int32_t mapId, di::ExtraBindings extraBindings) {
    // The battle tutorial is played offline; without a relay every battle is.
    const bool offline = ProfileInfo::IsBattleTutorial() || !net::Network::HasBackend();
    // The offline room the map page made for its counts would stand in the way of the battle's own.
    if (offline && net::Network::InRoom()) net::Network::SetOfflineMode(false);
    net::Network::SetOfflineMode(offline);
    Dispatcher::SendLocalEvent(EventId::WentToBattle);
    BattleStatisticsManager::ResetBattleStats();
    // `GetVehicleForBattle` returns a newly made vehicle on both of its paths, so the result can
    // be dereferenced without a null test.
    GameManager::SetMainVehicle(*GetVehicleForBattle());
    if (!GameData::IsGame(Game::Vyndral)) KrovalSplashScreen::SetActive(true, true);
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
    // The advertisement may close after this hangar has gone (a reload): nothing is requested then.
    auto requestScene = [self = engine::Ref<HangarController>(this), scene = std::string(EnumNames::Name(static_cast<MapId>(mapId))),
                         bindings = std::move(extraBindings)]() mutable {
        if (!self) return;
        // The bindings are moved out here, so the closure is meant for a single run.
        Loading::LoadScene(scene, std::move(bindings));
        if (HangarController* hangar = self.Get()) hangar->isBattleEntering = false;
    };
    ProfileInfo::SaveToServer(nullptr);
    if (!ProfileInfo::IsBattleTutorial() && toBattleSound) {
        // The wait below uses the length of the scene's clip even when the dispatcher played its
        // own: a 1.5 second `toBattleSound` holds the entry for 1.5 seconds. Without that clip
        // neither sound nor wait takes place.
        if (!AudioDispatcher::PlayClip(UIHangarSoundEnum::StartBattle, false, true)) PlaySound(toBattleSound);
        co_yield engine::WaitSeconds{toBattleSound->length()};
    }
    if (ProfileInfo::IsBattleTutorial()) {
        requestScene();
    } else {
        // The closure is moved into the call with its scene name and bindings, so it doesn't
        // depend on this coroutine's frame, which ends right after.
        UpwardLink<HangarServices>::Get().ShowAdvertisement(HangarServices::AdsShowingMode::BeforeBattle, std::move(requestScene));
    }
}

std::shared_ptr<UserVehicle> HangarController::GetVehicleForBattle() {
    if (ProfileInfo::IsBattleTutorial()) {
        const std::int32_t vehicleId = GameData::CurrentTutorialVehicleId();
        auto vehicle = std::make_shared<UserVehicle>(vehicleId, nullptr);
        if (GameData::IsGame(Game::Ugrastan)) {
            std::shared_ptr<VehicleUpgrades> full = VehicleUpgrades::GetFullModuleUpgrades(vehicleId);
            // Without full upgrades the camouflage is skipped and the vehicle keeps null upgrades,
            // as it was constructed.
            if (full) full->SetCamouflageById(GameData::CurrentTutorialCamoId());
            vehicle->SetUpgrades(std::move(full));
        }
        return vehicle;
    }
    return std::make_shared<UserVehicle>(ProfileInfo::InstalledVehicle(), ProfileInfo::InstalledVehicleUpgrades());
}
