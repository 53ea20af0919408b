/*
 * Runs a battle from the scene's start to its end and keeps its clocks. Awake claims the single
 * instance and subscribes the handlers, Start loads the vehicles, Update does the work of each
 * frame, and OnDestroy undoes the set-up. The clocks begin once a tank joins while the own vehicle
 * exists, and stand still whenever the connection is not in battle. Update ends the battle when
 * the network clock reaches the duration. A reconnect clears vehicles and statistics but leaves
 * the elapsed time alone.
 */
#include "src/battle/battle_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/object_template.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/wait_instructions.h"
#include "platform/net/network.h"
#include "platform/physics/physics.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_connection_state.h"
#include "src/battle/battle_hud.h"
#include "src/battle/battle_tutorial.h"
#include "src/battle/game_manager.h"
#include "src/battle/gold_rush.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/music_box.h"
#include "src/server/battle_server.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/shell_hit_dispatcher.h"
#include "src/weapons/shell_pool_manager.h"
#include "src/weapons/vehicle_effect.h"

KR_COMPONENT(BattleController);

namespace {

// The naval title: vehicles and the water layer pass through each other while the battle lasts.
void IgnoreWaterCollisions(bool ignore) {
    // The layer rules are set through static calls rather than on this object, so OnDestroy has to
    // reverse what Awake switched on.
    if (!GameData::IsGame(Game::Dolquay)) return;
    const std::int32_t water = engine::LayerMask::NameToLayer("Water");
    for (std::int32_t bot = 1; bot <= 9; ++bot) {
        physics::Physics::IgnoreLayerCollision(water, engine::LayerMask::NameToLayer(fmt::format("Bot{0}", bot)), ignore);
    }
    for (const char* layer : {"Player", "Enemy", "Friend"}) {
        physics::Physics::IgnoreLayerCollision(water, engine::LayerMask::NameToLayer(layer), ignore);
    }
}

// Set by the first controller to awake and cleared when that same one is destroyed. The static
// methods check it for null.
BattleController* g_battleController = nullptr;

}  // namespace

BattleController* BattleController::Instance() { return g_battleController; }

// Whole seconds, cut toward zero: 59.9 left reads as 59, and half a second overdue reads as 0.
// Zero is also the answer without a controller.
std::int32_t BattleController::TimeRemaining() {
    if (g_battleController == nullptr) return 0;
    const float remaining = g_battleController->battleDuration - g_battleController->timeInBattleNet;
    // An endless battle (the tutorial's) reads as the largest int32, as does anything past the range.
    if (!(remaining < 2147483648.0f)) return std::numeric_limits<std::int32_t>::max();
    // Both bounds are tested before the cast, because converting a float outside the int32 range
    // is undefined in C++.
    if (remaining <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(remaining);
}

// Lists player ids without bots; the own vehicle is included. Only two sets are supported here,
// and others give an empty list.
std::vector<std::int32_t> BattleController::GetVehiclesIdList(VehiclesSet set) {
    std::vector<std::int32_t> ids;
    if (set != VehiclesSet::AllExcludeBots && set != VehiclesSet::AllInDeathMatchOrYourTeamExcludeBots) return ids;
    // The team filter needs both the team set and a team mode. In a deathmatch the same set
    // returns everyone but bots.
    const bool ownTeamOnly = set == VehiclesSet::AllInDeathMatchOrYourTeamExcludeBots && g_battleController != nullptr &&
                             g_battleController->IsTeamMode();
    const VehicleController* mine = MyVehicle();
    // Without an own vehicle, as after BeforeReconnecting, the remembered team id stands in.
    const std::int32_t ownTeam = mine != nullptr && mine->data != nullptr ? mine->data->teamId : myPlayerTeamId;
    ids.reserve(allVehicles.size());
    for (const auto& [playerId, vehicle] : allVehicles) {
        if (vehicle == nullptr || vehicle->IsBot()) continue;
        if (ownTeamOnly && (vehicle->data == nullptr || vehicle->data->teamId != ownTeam)) continue;
        ids.push_back(playerId);
    }
    return ids;
}

std::int32_t BattleController::LastOffender() { return g_battleController != nullptr ? g_battleController->lastOffender : 0; }

// Returns the network time since the previous call and moves the reference forward. A second call
// in the same frame would take that time away from the battle clock.
float BattleController::DeltaTimeNet() {
    const auto now = static_cast<float>(net::Network::Time());
    float step = 0.0f;
    // The first call and jumps beyond the reconnect timeout count as 0. From 100.0 to 100.5 the
    // step is 0.5; with a timeout of 60, a jump from 100 to 500 adds nothing and the next step is
    // measured from 500.
    if (previousNetTime > 0.0f && std::fabs(now - previousNetTime) <= GameData::reconnectTimeout) {
        step = now - previousNetTime;
    }
    previousNetTime = now;
    return step;
}

void BattleController::Awake() {
    if (g_battleController != nullptr) {
        // Start and OnDestroy test this flag, so a duplicate neither loads vehicles nor tears down
        // the state of the active controller.
        inert = true;
        SetEnabled(false);
        return;
    }
    isReady = false;
    g_battleController = this;
    battleMode = GameData::Mode();
    EnterBattle();
    IgnoreWaterCollisions(true);
    // An infinite duration keeps the tutorial from timing out and makes TimeRemaining report the
    // largest value.
    battleDuration = ProfileInfo::IsBattleTutorial() ? std::numeric_limits<float>::infinity()
                                                     : GameData::BattleDuration();
    currentProlongPrice = GameManager::PROLONG_START_PRICE;
    SubscribeSpawning();
    Dispatcher::Subscribe(EventId::BeforeReconnecting, {this, &BattleController::BeforeReconnecting}, 3);
    Dispatcher::Subscribe(EventId::TankJoinedBattle, {this, &BattleController::OnTankConnected}, 3);
    SubscribeRoomHandlers(true);
    SubscribeEndHandlers(true);
    net::Network::AddCallbackTarget(this);
    if (GameData::IsGoldRushEnabled) GoldRush::ActivateForBattle();
    else GoldRush::Disactivate();
}

void BattleController::Start() {
    if (inert) return;
    UpwardLink<StatTableLink>::Get().AddRespawnCounterHandler({this, &BattleController::AfterCountdown});
    VehicleEffect::Init();
    // The scene's batcher of shell hits, unless its content brings one.
    if (ShellHitDispatcher::Instance() == nullptr) gameObject()->AddComponent<ShellHitDispatcher>();
    LoadAllVehicles();
    if (ProfileInfo::IsBattleTutorial()) StartRoutine(AddBattleTutorialComponent());
}

// Adds the tutorial controller first, then loads and places the lessons under the HUD root. A
// failed load is logged and the battle goes on without lessons.
engine::Routine BattleController::AddBattleTutorialComponent() {
    engine::GameObject* holder = engine::GameObject::Create("TutorialsController");
    UpwardLink<BattleTutorial>::Get().AddController(*holder);
    co_yield engine::NextFrame{};
    const engine::Task<std::shared_ptr<engine::ObjectTemplate>> lessons =
        AssetBundleManager::LoadGameAssetAsync<engine::ObjectTemplate>("tutorials", "BattleTutorial");
    co_yield lessons;
    if (!lessons.Result()) {
        engine::Debug::LogError("BattleController: no BattleTutorial in the bundle tutorials");
        co_return;
    }
    engine::GameObject* made = engine::Instantiate(*lessons.Result(), UpwardLink<BattleHud>::Get().Root());
    if (made != nullptr) made->SetName("BattleTutorial");
    // Checked after instantiating, since a template can load correctly and still start no lessons.
    if (!UpwardLink<BattleTutorial>::Get().IsRunning())
        engine::Debug::LogError("BattleController: the template BattleTutorial carries no lessons");
}

void BattleController::Update() {
    WatchPause();
    OnBackKey();
    CheckCriticalTime();
    // Counted before the end check below, so that check uses this frame's time.
    CountBattleTime();
    if (!ProfileInfo::IsBattleTutorial() && timeInBattleNet >= battleDuration && playerInBattle) {
        // Switched off before EndBattle, so later frames cannot end the battle a second time.
        SetEnabled(false);
        EndBattle(EndBattleCause::Timeouted);
    }
    if (playerInBattle) CheckMyEffects();
}

// One press does one thing, in order: close the settings, else hide the quick chat, else deal with
// the table, else open the table to quit.
void BattleController::OnBackKey() {
    if (!Kroval::Input::GetButtonDown("Back")) return;
    BattleHud& hud = UpwardLink<BattleHud>::Get();
    if (hud.CloseBattleSettings() || hud.HideQuickChat()) return;
    StatTableLink& table = UpwardLink<StatTableLink>::Get();
    // The table on screen takes the key: it closes only when shown to quit.
    if (table.OnScreen()) {
        if (table.State() == StatTableState::Quit) table.Hide();
        return;
    }
    // Without an own vehicle, for instance during a reconnect, the key opens nothing.
    if (myVehicle != nullptr) table.Show(GameStat, myPlayerId, StatTableState::Quit);
}

void BattleController::CountBattleTime() {
    if (roomWasFulled && UpwardLink<BattleConnectionState>::Get().InBattle()) {
        timeInBattleEngine += engine::Time::deltaTime();
        timeInBattleNet += DeltaTimeNet();
    } else {
        // Moving the reference while the clocks stand still keeps the pause out of the count:
        // after 20 seconds away, the next step covers one frame, not 20 seconds.
        previousNetTime = static_cast<float>(net::Network::Time());
    }
}

void BattleController::OnTankConnected(EventId /*id*/, EventInfo* /*info*/) {
    // Happens once per controller, as BeforeReconnecting leaves the flag set. A rejoin therefore
    // does not start the server's timer again.
    if (!roomWasFulled && myVehicle != nullptr) {
        roomWasFulled = true;
        // A later connection of this scene starts the game server's battle clock here.
        const GameManager* manager = GameManager::Instance();
        auto* report = Http::BattleServer::Instance();
        if (manager != nullptr && report != nullptr) {
            // Passes the whole seconds since this client joined: joined at 1000.0 and now at
            // 1012.7 gives 12.
            report->StartTimer(static_cast<std::int32_t>(net::Network::Time() - manager->MyJoinRoomTime));
        }
        UpwardLink<BattleHud>::Get().SetStatusText(std::nullopt);
    }
    StatTableLink& table = UpwardLink<StatTableLink>::Get();
    if (table.OnScreen()) table.Refresh(GameStat);
}

void BattleController::BeforeReconnecting(EventId /*id*/, EventInfo* /*info*/) {
    // The rejoin replays every announcement of the room, the own vehicle's anew.
    DestroySpawned(std::nullopt);
    allVehicles.clear();
    vehicleData.clear();
    GameStat.clear();
    // Also ends a tutorial set-up that is still loading.
    StopAllRoutines();
    CancelInvoke();
    // With this off, Update skips both the timeout and the effects check until the player is back
    // in battle.
    playerInBattle = false;
    myVehicle = nullptr;
}

void BattleController::OnDestroy() {
    // Only the controller that did the set-up may undo it; otherwise a destroyed duplicate would
    // cut off the running battle.
    if (inert || g_battleController != this) return;
    engine::Debug::Log("BattleController: my vehicle is now none");
    IgnoreWaterCollisions(false);
    UnsubscribeSpawning();
    Dispatcher::Unsubscribe(EventId::BeforeReconnecting, {this, &BattleController::BeforeReconnecting});
    Dispatcher::Unsubscribe(EventId::TankJoinedBattle, {this, &BattleController::OnTankConnected});
    SubscribeRoomHandlers(false);
    SubscribeEndHandlers(false);
    UpwardLink<StatTableLink>::Get().RemoveRespawnCounterHandler({this, &BattleController::AfterCountdown});
    workerEndBattleCausePause.Stop();
    MusicBox::Stop();
    GoldRush::Disactivate();
    ShellPoolManager::ClearAllPools();
    BattleConnectManager::ClearNetMessageTargets();
    LeaveBattle();
    // Cleared last, so code called during the steps above can still reach the controller through
    // Instance.
    g_battleController = nullptr;
}
