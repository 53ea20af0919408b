/*
 * Connects the player to the networking service, answers which title, map and room version are
 * running, and ties the manager's event handlers to the scene's lifetime. `Awake` subscribes the
 * handlers, `Start` then launches `OpenBattle`, which calls `ConnectToNet`, and from there the
 * dispatcher's events drive room entry. The static methods use no instance, so they also work
 * where no manager is live. `OnDestroy` has to undo exactly what `Awake` did, and `active` tells
 * it how far `Awake` got.
 */
#include "src/battle/game_manager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/di/injector.h"
#include "platform/engine/application.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "platform/net/network.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/i_match_maker.h"
#include "src/battle/map_id.h"
#include "src/battle/match_maker.h"
#include "src/battle/profile_balance_log.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/server/manager.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/loading.h"

KR_COMPONENT(GameManager);

namespace {

// Set by `Awake` outside the loading scene and cleared by the same object's `OnDestroy`, so it
// stays null while only an idle manager exists.
GameManager* g_gameManager = nullptr;

}  // namespace

// Deployment configuration: one id of the networking cloud service per title.
const std::array<const char*, 11> GameManager::netAppIds = {
    "3f9c2a71-5b0e-4d8a-9c61-0a7e5d2b8f14", "8d41e6b0-2c7f-4a93-b5e8-61f0c3d9a7e2",
    "c27a9e58-0f3d-4b16-8e4a-d95b7c1f3a60", "5e80b3c4-9a12-4f7d-a6c3-2b8e0f4d9c17",
    "a1f6d2e9-7c48-4e05-9b3a-f8c2d6e1b594", "0b9e7c35-d4a1-4c6f-8f27-3e5a9b0d6c82",
    "e64c1f8a-3b97-4d20-a5e1-7c0f2b9d4e36", "71d3a9b6-e8f2-4a5c-9d04-b6c1e7f3a085",
    "9a2e5c07-6f1b-4e8d-b3a9-04d7f5c2e1b8", "d5b8f0e3-1a6c-4f92-8e7b-c3a0d9e6f241",
    "46c0e9d2-b7a5-4d3e-9f18-5a2c8e0b7d63",
};

GameManager* GameManager::Instance() { return g_gameManager; }

// User id, nickname and application id are set before connecting, because the connection is made
// with them.
void GameManager::ConnectToNet() {
    net::Network::SetAuthUserId(std::to_string(ProfileInfo::profileId));
    net::Network::SetNickName(ProfileInfo::PlayerName());
    // The title's `Interface` value is used directly as an index without a range check, so the
    // table's order must follow the enum and its values must stay within 0 to 10.
    net::Network::SetAppId(netAppIds[static_cast<std::size_t>(GameData::CurInterface())]);
    if (net::Network::OfflineMode()) {
        // The offline room's level is fixed, but its bots are drawn as any room's would be for
        // this player: the draw sets their weights.
        MatchMaker::GetMatchmakingGroup(vehicleGroup);
        MatchMaker::CreateRoom(static_cast<std::int32_t>(MapId::Battle_SciFiArena), 1);
        return;
    }
    // Any state but `Disconnected` returns, including a connection still being made, so a call
    // from the hangar followed by one from `OpenBattle` connects once.
    if (net::Network::State() != net::ClientState::Disconnected) return;
    try {
        net::Network::Connect(NetRoomVersion());
    } catch (const std::exception& e) {
        // The failure ends here as a log entry; the caller gets no sign of it.
        engine::Debug::LogError(fmt::format("GameManager: connecting to the networking service failed: {0}", e.what()));
    }
}

std::string GameManager::NetRoomVersion() {
    // The parts are joined in a fixed order, and clients must agree on the whole text to meet: a
    // postfix "x" on a mobile platform with divided players gives "v9.6xm", elsewhere "v9.6x".
    std::string version = std::string(ROOM_VERSION) + Http::Manager::NetPostfix();
    if (GameData::divideMobilePlayers && engine::Application::isMobilePlatform()) version += "m";
    return version;
}

std::int32_t GameManager::CurrentMap() {
    // The id comes from the scene's name, so a battle scene and its `MapId` entry must be named
    // alike; otherwise `OpenBattle` hands -1 to the matchmaker as the map.
    const auto id = EnumNames::Parse<MapId>(engine::SceneManager::GetActiveScene().name(), false);
    return id ? static_cast<std::int32_t>(*id) : -1;
}

void GameManager::ReturnToHangar() {
    engine::Debug::Log("!!! EXIT BATTLE !!!");
    if (KrovalSplashScreen::Instance() != nullptr) KrovalSplashScreen::SetActiveWaitingIndicator(false);
    Loading::LoadScene(GameTitles::HangarSceneName());
}

std::string GameManager::CurrentResourcesFolder() { return EnumNames::Name(GameTitles::CurInterface()); }

std::string GameManager::GetResourceFolderForGame(Game game) {
    try {
        return EnumNames::Name(GameTitles::GameToInterface(game));
    } catch (const std::invalid_argument& e) {
        // The value is logged as a number, since one that names no single title may have no name
        // to print.
        engine::Debug::LogError(fmt::format("GameManager: no title's resources for game {0}: {1}",
                                            static_cast<std::int64_t>(game), e.what()));
        return {};
    }
}

// The result may be null; `OnRoomListEvent` checks for that before choosing a room.
void GameManager::Inject(di::Injector& injector) { matchMaker = injector.TryResolve<IMatchMaker>(); }

void GameManager::Awake() {
    // Registered ahead of the loading-scene test, so even an idle manager is a target; `OnDestroy`
    // therefore removes it before looking at `active`.
    BattleConnectManager::AddNetMessageTarget(this);
    if (engine::SceneManager::GetActiveScene().name().find(LOADING_SCENE_NAME) != std::string::npos) return;
    active = true;
    g_gameManager = this;
    // Each subscription from here on needs its counterpart in `OnDestroy` with the same event and
    // method, or the dispatcher would keep a handler of a destroyed object.
    Dispatcher::Subscribe(EventId::BeforeReconnecting, {this, &GameManager::BeforeReconnecting}, 3);
    Dispatcher::Subscribe(EventId::NowImMaster, {this, &GameManager::OnImMaster}, 2);
    Dispatcher::Subscribe(EventId::NetRoomListReceived, {this, &GameManager::OnRoomListEvent}, 3);
    Dispatcher::Subscribe(EventId::NetJoinedRoom, {this, &GameManager::OnNetJoinedRoom}, 3);
    Dispatcher::Subscribe(EventId::ProfileMoneyChange, {this, &GameManager::OnProfileMoneyChange}, 3);
    Dispatcher::Subscribe(EventId::JoinRoomFailed, {this, &GameManager::OnJoinFailed}, 3);
    Dispatcher::Subscribe(EventId::TankLeftTheGame, {this, &GameManager::OnVehiclesChanged}, 3);
    Dispatcher::Subscribe(EventId::TankJoinedBattle, {this, &GameManager::OnVehiclesChanged}, 3);
    Dispatcher::Subscribe(EventId::FirstRequestToMaster, {this, &GameManager::OnFirstRequestToMaster}, 3);
    Dispatcher::Subscribe(EventId::TakeYourTeamId, {this, &GameManager::OnTeamIdReceived}, 3);
}

void GameManager::Start() {
    // By now `Awake` has subscribed, so the room list event that `OpenBattle` may send reaches
    // this object.
    if (active) StartRoutine(OpenBattle());
}

void GameManager::OnDestroy() {
    BattleConnectManager::RemoveNetMessageTarget(this);
    if (!active) return;
    Dispatcher::Unsubscribe(EventId::BeforeReconnecting, {this, &GameManager::BeforeReconnecting});
    Dispatcher::Unsubscribe(EventId::NowImMaster, {this, &GameManager::OnImMaster});
    Dispatcher::Unsubscribe(EventId::NetRoomListReceived, {this, &GameManager::OnRoomListEvent});
    Dispatcher::Unsubscribe(EventId::NetJoinedRoom, {this, &GameManager::OnNetJoinedRoom});
    Dispatcher::Unsubscribe(EventId::ProfileMoneyChange, {this, &GameManager::OnProfileMoneyChange});
    Dispatcher::Unsubscribe(EventId::JoinRoomFailed, {this, &GameManager::OnJoinFailed});
    Dispatcher::Unsubscribe(EventId::TankLeftTheGame, {this, &GameManager::OnVehiclesChanged});
    Dispatcher::Unsubscribe(EventId::TankJoinedBattle, {this, &GameManager::OnVehiclesChanged});
    Dispatcher::Unsubscribe(EventId::FirstRequestToMaster, {this, &GameManager::OnFirstRequestToMaster});
    Dispatcher::Unsubscribe(EventId::TakeYourTeamId, {this, &GameManager::OnTeamIdReceived});
    // Compared first, so that an old manager destroyed after a new one woke does not clear the new
    // one's pointer.
    if (g_gameManager == this) g_gameManager = nullptr;
}

void GameManager::OnProfileMoneyChange(EventId /*id*/, EventInfo* info) {
    // The cast gives null for a missing payload as well as for one of another type, and both are
    // ignored.
    const auto* totals = dynamic_cast<const EventInfo_II*>(info);
    if (totals == nullptr) return;
    // The two totals change places: a payload with `int1` 5 and `int2` 900 is logged as (900, 5).
    UpwardLink<ProfileBalanceLog>::Get().LogBalanceChange(totals->int2, totals->int1);
}

void GameManager::DisconnectFor(const std::string& cause) {
    if (auto* server = Http::Manager::Instance()) {
        server->ReportStats("battle", "disconnect",
                            {{"tankId", std::to_string(ProfileInfo::InstalledVehicle())}, {"cause", cause}});
    }
    // The event goes out even without a server manager. The payload is a local object, so a
    // listener must not keep its address.
    EventInfo_S info(cause);
    Dispatcher::SendLocalEvent(EventId::NetDisconnectWithCause, &info);
}
