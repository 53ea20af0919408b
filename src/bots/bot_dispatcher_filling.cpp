// The dispatcher's life in the battle scene: its events, the fill-up runs and the entry loop, the
// removal of bots for players, respawns and the take-over at a master switch, and the epicentres.
#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/di/injector.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait_instructions.h"
#include "platform/net/network.h"
#include "platform/net/room.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "src/battle/i_match_maker.h"
#include "src/battle/spawn_points.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/player_stat.h"
#include "src/bots/bot_ai.h"
#include "src/bots/bot_dispatcher.h"
#include "src/bots/bot_settings.h"
#include "src/bots/brains/bot_behaviour.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/startup/localizer.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

constexpr float kEpicentersPeriod = 5.0f;
// The ray starts this far above the averaged point, so a point that lies a little below the
// terrain can still find it.
constexpr float kEpicenterRayHeight = 10.0f;

// The first int of a one-, two- or three-int payload; none for another payload.
std::optional<std::int32_t> FirstInt(const EventInfo* info) {
    // dynamic_cast of a null pointer gives null, so a missing payload ends in nullopt as well.
    if (const auto* one = dynamic_cast<const EventInfo_I*>(info)) return one->int1;
    if (const auto* two = dynamic_cast<const EventInfo_II*>(info)) return two->int1;
    if (const auto* three = dynamic_cast<const EventInfo_III*>(info)) return three->int1;
    return std::nullopt;
}

VehicleController* RegisteredVehicle(std::int32_t playerId) {
    // A lookup with find, because operator[] would add an empty entry to the battle's registry for
    // an unknown id.
    const auto found = BattleState::allVehicles.find(playerId);
    return found != BattleState::allVehicles.end() ? found->second : nullptr;
}

// Bots and players count alike. The signed type lets callers subtract it from GameData::maxPlayers
// and get a negative number.
std::int32_t VehiclesInBattle() { return static_cast<std::int32_t>(BattleState::allVehicles.size()); }

bool BotsAllowed() { return GameData::isBotsEnabled && !ProfileInfo::IsBattleTutorial(); }

// A whole number of seconds in [min, max); the bound itself when they are equal.
float DrawEnterDelay() {
    return static_cast<float>(engine::Random::Range(GameData::minBotEngageDelay, GameData::maxBotEngageDelay));
}

}  // namespace

// The match maker may be missing; CreateBot then puts its bots in team 0.
void BotDispatcher::Inject(di::Injector& injector) { matchMaker = injector.TryResolve<IMatchMaker>(); }

// Where the dispatcher is not wanted it destroys its object before becoming s_instance. Start and
// OnDestroy compare against s_instance, so they do nothing for such an object. The vehicle groups
// are loaded here, ahead of the events that lead to a creation.
void BotDispatcher::Awake() {
    if (GameData::IsGame(Game::Corvell) && !ProfileInfo::IsBattleTutorial()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_instance = this;
    LoadTankInfo();
}

void BotDispatcher::Start() {
    if (s_instance != this) return;
    Subscribes();
    StartRoutine(LoadSettings());
}

engine::Routine BotDispatcher::LoadSettings() { co_yield BotSettings::AssetLoading(); }

void BotDispatcher::OnDestroy() {
    if (s_instance != this) return;
    Unsubscribes();
    // The brains are taken off their events while they still exist; clearing the map first would
    // leave nothing to go through.
    for (const auto& [playerId, brain] : s_brains) BotUnsubscribes(*brain);
    s_brains.clear();
    s_instance = nullptr;
    StopAllRoutines();
}

// The handlers are bound to this object, so each subscription needs its counterpart in
// Unsubscribes, which OnDestroy calls. An event added here has to be added there too.
void BotDispatcher::Subscribes() {
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &BotDispatcher::OnMainTankAppeared}, 3);
    Dispatcher::Subscribe(EventId::AfterLocalizationLoad, {this, &BotDispatcher::AfterLocalizationLoaded}, 3);
    Dispatcher::Subscribe(EventId::TankKilled, {this, &BotDispatcher::OnBotKilled}, 3);
    Dispatcher::Subscribe(EventId::TankJoinedBattle, {this, &BotDispatcher::OnNewVehConnected}, 4);
    Dispatcher::Subscribe(EventId::TankLeftTheGame, {this, &BotDispatcher::OnVehLeftTheGame}, 3);
    Dispatcher::Subscribe(EventId::RoomBusyListTrimmed, {this, &BotDispatcher::OnRoomBusyListTrimmed}, 3);
    Dispatcher::Subscribe(EventId::NowImMaster, {this, &BotDispatcher::OnIamMaster}, 3);
    Dispatcher::Subscribe(EventId::BeforeReconnecting, {this, &BotDispatcher::OnReconnect}, 3);
    Dispatcher::Subscribe(EventId::NewPlayerConnected, {this, &BotDispatcher::OnNewPlayerConnected}, 3);
    Dispatcher::Subscribe(EventId::SwitchMasterFromMe, {this, &BotDispatcher::OnSwitchMasterFromMe}, 3);
    Dispatcher::Subscribe(EventId::PlayerDisconnected, {this, &BotDispatcher::OnPlayerLeftRoom}, 3);
}

void BotDispatcher::Unsubscribes() {
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &BotDispatcher::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::AfterLocalizationLoad, {this, &BotDispatcher::AfterLocalizationLoaded});
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &BotDispatcher::OnBotKilled});
    Dispatcher::Unsubscribe(EventId::TankJoinedBattle, {this, &BotDispatcher::OnNewVehConnected});
    Dispatcher::Unsubscribe(EventId::TankLeftTheGame, {this, &BotDispatcher::OnVehLeftTheGame});
    Dispatcher::Unsubscribe(EventId::RoomBusyListTrimmed, {this, &BotDispatcher::OnRoomBusyListTrimmed});
    Dispatcher::Unsubscribe(EventId::NowImMaster, {this, &BotDispatcher::OnIamMaster});
    Dispatcher::Unsubscribe(EventId::BeforeReconnecting, {this, &BotDispatcher::OnReconnect});
    Dispatcher::Unsubscribe(EventId::NewPlayerConnected, {this, &BotDispatcher::OnNewPlayerConnected});
    Dispatcher::Unsubscribe(EventId::SwitchMasterFromMe, {this, &BotDispatcher::OnSwitchMasterFromMe});
    Dispatcher::Unsubscribe(EventId::PlayerDisconnected, {this, &BotDispatcher::OnPlayerLeftRoom});
}

// Reads a whole number from the room and keeps it between 0 and maxPlayers: with 10 places, 14
// becomes 10 and -2 becomes 0. No room, no property, a null or another type gives 0, so callers
// can add and subtract the result without tests of their own.
std::int32_t BotDispatcher::RoomCount(std::string_view key) {
    const net::Room* room = net::Network::CurrentRoom();
    const net::Value* value = room != nullptr ? room->CustomProperties.Find(key) : nullptr;
    if (value == nullptr || value->IsNull()) return 0;
    const std::int32_t* number = value->Get<std::int32_t>();
    if (number == nullptr) {
        engine::Debug::LogWarning(fmt::format("[BotDispatcher] room property \"{0}\" is no int32: read as 0", key));
        return 0;
    }
    return std::clamp(*number, 0, std::max(GameData::maxPlayers, 0));
}

// The names come first, because CreateBot falls back on them. A repeated call starts neither a
// second fill-up run nor a second entry loop while one is under way, as both are guarded by flags.
void BotDispatcher::StartFilling() {
    tutorialBotNames = BotNames::GetDummyNames();
    CheckIfBotsRequired(false);
    BotEnterCoroutine();
}

void BotDispatcher::CheckIfBotsRequired(bool waitBeforeBotCreating) {
    if (waitingForBotsInProgress) return;
    if (!BotsAllowed() || !BattleState::IsMasterClient()) return;
    // Raised before the routine starts, so a second request in the same frame is dropped.
    // FillUpRun has to lower it on each way out, or no further run could start and EntryLoop would
    // wait forever.
    waitingForBotsInProgress = true;
    StartRoutine(FillUpRun(waitBeforeBotCreating));
}

// Brings the battle to its number of bots in one go: it removes the surplus when there are too
// many vehicles, and otherwise creates bots up to minBotCount as far as places allow. EntryLoop
// adds later ones singly.
engine::Routine BotDispatcher::FillUpRun(bool waitBeforeBotCreating) {
    std::int32_t totalVehicles = VehiclesInBattle() + RoomCount("rp");
    // With 10 places, 9 vehicles and an "rp" of 3 the total is 12, so two bots go.
    if (totalVehicles > GameData::maxPlayers) {
        RemoveUnnecessaryBots(totalVehicles - GameData::maxPlayers);
        waitingForBotsInProgress = false;
        co_return;
    }
    if (botGenerationDelayed) {
        // Ends when a vehicle joins, when a player leaves the room or when the timeout passes,
        // whichever comes first. Without the timeout, a notice that never came would hold up the
        // run.
        while (botGenerationDelayed) {
            if (engine::Time::time() - m_generationDelayedSince >= kGenerationDelayTimeout) {
                engine::Debug::LogWarning("[BotDispatcher] no vehicle joined since a bot made room: bots are created again");
                botGenerationDelayed = false;
                break;
            }
            co_yield engine::NextFrame{};
        }
        // The newcomer the wait was for holds its place now.
        totalVehicles = VehiclesInBattle() + RoomCount("rp");
    }
    // The smaller of the free places and the bots still lacking. With 10 places, 6 taken, a
    // minimum of 5 and a "bcn" of 2 this is min(4, 3), so 3 bots. Zero or a negative number skips
    // the loop.
    const std::int32_t botsQuantity =
        std::min(GameData::maxPlayers - totalVehicles, GameData::minBotCount - RoomCount("bcn"));
    if (waitBeforeBotCreating) co_yield engine::NextFrame{};
    // Mastership is tested in each round, because a creation spans several steps and the role may
    // move in between.
    for (std::int32_t i = 0; i < botsQuantity && BattleState::IsMasterClient(); ++i) {
        co_yield engine::FixedStep{};
        // Waits for the creation to end before the next one begins, so the bots of a run are made
        // one after another.
        co_yield CreateBotForCurrentProject();
    }
    RefreshBotCounter();
    waitingForBotsInProgress = false;
}

void BotDispatcher::BotEnterCoroutine() {
    // Keeps a second loop from starting, which would let bots in at twice the rate.
    if (m_entryLoopRunning) return;
    m_entryLoopRunning = true;
    StartRoutine(EntryLoop());
}

// Lets in one bot at a time, a drawn delay apart, while there is a free place and fewer than
// maxBotCount bots. It ends when this client stops being master, and TakeOver starts it again when
// the role comes back.
engine::Routine BotDispatcher::EntryLoop() {
    co_yield engine::FixedStep{};
    // The flag is lowered before leaving, so a later call can start the loop again.
    if (!BotsAllowed()) {
        m_entryLoopRunning = false;
        co_return;
    }
    double lastEnterTime = engine::Time::time();
    float botEnterDelay = DrawEnterDelay();
    while (BattleState::IsMasterClient()) {
        // Tested in each round, so switching bots off pauses the loop without ending it.
        if (GameData::isBotsEnabled) {
            while (waitingForBotsInProgress) co_yield engine::NextFrame{};
            const double now = engine::Time::time();
            // Evaluated after the wait for the fill-up run, whose new bots may have used up the
            // places and during which mastership may have moved.
            if (VehiclesInBattle() + RoomCount("rp") < GameData::maxPlayers && now - lastEnterTime >= botEnterDelay &&
                static_cast<std::int32_t>(allBots.size()) < GameData::maxBotCount && BattleState::IsMasterClient()) {
                co_yield CreateBotForCurrentProject();
                RefreshBotCounter();
                // The new delay counts from the end of the creation, not from its start.
                lastEnterTime = engine::Time::time();
                botEnterDelay = DrawEnterDelay();
            }
        }
        // The conditions are looked at about once a second, so a bot may enter up to roughly a
        // second after its delay has run out.
        co_yield engine::WaitRealtime{1.0f};
    }
    m_entryLoopRunning = false;
}

// Takes each bot from the larger side, and from that side the one with the lowest score. Sides of
// 3 and 4 bots with a count of 2 lose one from the second, then, at 3 and 3, one from the first.
void BotDispatcher::RemoveUnnecessaryBots(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        std::vector<VehicleController*>& side = teamBots[0].size() < teamBots[1].size() ? teamBots[1] : teamBots[0];
        // The larger side being empty means that no listed bot is left.
        if (side.empty()) return;
        VehicleController* lowest = nullptr;
        std::int32_t lowestScore = std::numeric_limits<std::int32_t>::max();
        for (VehicleController* bot : side) {
            // A bot without statistics counts as 0. Among equal scores the earliest in the list
            // goes.
            const std::int32_t score = bot->Statistics() != nullptr ? bot->Statistics()->score : 0;
            if (lowest == nullptr || score < lowestScore) {
                lowest = bot;
                lowestScore = score;
            }
        }
        lowest->Explode();
        // Out of the lists at once, so the next round picks another bot before the teardown.
        UnregisterBot(*lowest);
        RemoveBot(*lowest, false);
    }
    RefreshBotCounter();
}

void BotDispatcher::RefreshBotCounter() {
    // Only the master writes the count, so clients with no brains of their own cannot overwrite it
    // with 0.
    if (!BattleState::IsMasterClient()) return;
    net::Network::SetRoomProperties({{"bcn", static_cast<std::int32_t>(s_brains.size())}});
}

// Takes a bot out of allBots, s_brains and teamBots together, so that they agree. Entries are
// found by the vehicle itself and not by id, which works even when its data is missing.
void BotDispatcher::UnregisterBot(VehicleController& bot) {
    const std::int32_t leaver = bot.data != nullptr ? bot.data->playerId : 0;
    for (auto it = allBots.begin(); it != allBots.end();) {
        it = it->second == &bot ? allBots.erase(it) : std::next(it);
    }
    // erase returns the following entry, which keeps the iterator valid while entries are removed
    // during the walk.
    for (auto it = s_brains.begin(); it != s_brains.end();) {
        it = &it->second->Vehicle() == &bot ? s_brains.erase(it) : std::next(it);
    }
    for (std::vector<VehicleController*>& side : teamBots) std::erase(side, &bot);
    // Runs after the removal, so just the remaining bots are told to drop the leaver.
    for (const auto& [playerId, brain] : s_brains) {
        if (BotBehaviour* behaviour = brain->CurrentBehaviour()) behaviour->ForgiveBro(leaver);
    }
}

// Flag and time are set together, because FillUpRun measures its timeout from this moment.
void BotDispatcher::SetGenerationDelayed() {
    botGenerationDelayed = true;
    m_generationDelayedSince = engine::Time::time();
}

void BotDispatcher::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) {
    // If the texts are not loaded yet, AfterLocalizationLoaded starts the filling later.
    if (!BattleState::IsMasterClient() || !Localizer::Loaded()) return;
    StartFilling();
    // The flag keeps a second loop from starting when the event comes again.
    if (GameData::IsTeamMode() && !m_epicentersRunning) {
        m_epicentersRunning = true;
        StartRoutine(FindTeamsEpicenters());
    }
}

// Needs no test for the master: CheckIfBotsRequired makes its own, and EntryLoop ends at once on
// another client.
void BotDispatcher::AfterLocalizationLoaded(EventId /*id*/, EventInfo* /*info*/) { StartFilling(); }

void BotDispatcher::OnBotKilled(EventId /*id*/, EventInfo* info) {
    if (ProfileInfo::IsBattleTutorial()) return;
    const std::optional<std::int32_t> victim = FirstInt(info);
    // A respawn starts only where the victim has a brain, so players and bots driven by another
    // client are passed over.
    if (victim && s_brains.contains(*victim)) StartRoutine(RespawnBot(*victim));
}

// The lists are kept on all clients, not just on the master, so a client that takes over already
// knows the bots. What follows the test for the master changes the room or the filling.
void BotDispatcher::OnNewVehConnected(EventId /*id*/, EventInfo* info) {
    const std::optional<std::int32_t> playerId = FirstInt(info);
    VehicleController* vehicle = playerId ? RegisteredVehicle(*playerId) : nullptr;
    if (vehicle == nullptr) return;
    // The test against allBots keeps a repeated notice from putting the bot into teamBots twice.
    if (vehicle->IsBot() && !allBots.contains(*playerId)) {
        // Team 1 goes to the second list, and another team or missing data to the first, so the
        // index fits the two lists.
        const std::int32_t team = vehicle->data != nullptr && vehicle->data->teamId == 1 ? 1 : 0;
        teamBots[team].push_back(vehicle);
        allBots[*playerId] = vehicle;
    }
    if (!BattleState::IsMasterClient()) return;
    // A vehicle has joined, so a fill-up run waiting for the newcomer may go on.
    botGenerationDelayed = false;
    // The master hears its own announcement a moment after the creation counted: count again.
    if (vehicle->IsBot()) RefreshBotCounter();
    // Another player's arrival may have pushed the total over the limit, in which case the run
    // removes bots instead of adding them.
    if (!vehicle->IsBot() && vehicle != BattleState::MyVehicle()) CheckIfBotsRequired(true);
}

void BotDispatcher::OnVehLeftTheGame(EventId /*id*/, EventInfo* info) {
    const std::optional<std::int32_t> playerId = FirstInt(info);
    if (!playerId) return;
    // A bot taken out for a player left the lists already, so the next pick was another one.
    if (const auto found = allBots.find(*playerId); found != allBots.end()) {
        UnregisterBot(*found->second);
    } else if (!IsBotId(*playerId)) {
        // Neither a listed bot nor a bot's id, so a player left and there is nothing to take out.
        return;
    }
    s_brains.erase(*playerId);
    if (BattleState::IsMasterClient()) StartRoutine(AfterBotLeft());
}

engine::Routine BotDispatcher::AfterBotLeft() {
    // The leaver is still in the battle's registry while its teardown runs.
    co_yield engine::NextFrame{};
    // Published before the check, because FillUpRun subtracts "bcn" from the minimum and would
    // find too few bots lacking with the old count.
    RefreshBotCounter();
    CheckIfBotsRequired(true);
}

void BotDispatcher::OnPlayerLeftRoom(EventId /*id*/, EventInfo* /*info*/) {
    // A newcomer who leaves before spawning must not stall the fill-up runs.
    if (BattleState::IsMasterClient()) botGenerationDelayed = false;
}

void BotDispatcher::OnRoomBusyListTrimmed(EventId /*id*/, EventInfo* /*info*/) { CheckIfBotsRequired(false); }

void BotDispatcher::OnIamMaster(EventId /*id*/, EventInfo* info) {
    const auto* created = dynamic_cast<const EventInfo_B*>(info);
    // Goes on only for an EventInfo_B whose bool1 is false; a null or another payload ends here
    // too.
    if (created == nullptr || created->bool1) return;
    StartRoutine(TakeOver());
    StartRoutine(RespawnAllCauseMaster());
}

engine::Routine BotDispatcher::TakeOver() {
    // The routines that copy m_stepEpoch compare it after their waits. OnReconnect raises the
    // number, so a routine started before a reconnect sees a difference and stops.
    const std::uint32_t epoch = m_stepEpoch;
    // The bots register their brains on the same notice; a count published before them would
    // read none, and the next fill-up run would add bots the room already has.
    co_yield engine::NextFrame{};
    if (epoch != m_stepEpoch || !BattleState::IsMasterClient()) co_return;
    CheckIfBotsRequired(false);
    BotEnterCoroutine();
}

void BotDispatcher::OnReconnect(EventId /*id*/, EventInfo* /*info*/) {
    // The respawns, the take-over's respawns and the epicentres end at their next wait.
    ++m_stepEpoch;
    // Lets OnMainTankAppeared start a new loop after the reconnect, even if the old one is still
    // in its wait.
    m_epicentersRunning = false;
}

void BotDispatcher::OnNewPlayerConnected(EventId /*id*/, EventInfo* /*info*/) {
    if (!BattleState::IsMasterClient() || GameData::Mode() != GameData::GameMode::Deathmatch) return;
    // The newcomer has no vehicle yet, so a full battle means that it would find no place. With 10
    // places and 10 vehicles one bot goes.
    if (VehiclesInBattle() == GameData::maxPlayers && !s_brains.empty()) {
        RemoveUnnecessaryBots(1);
        // The bot's leaving leads through AfterBotLeft to a fill-up run a frame later. The delay
        // holds that run back, or it could fill the freed place before the newcomer's vehicle
        // joins.
        SetGenerationDelayed();
    }
}

// The bots stay in allBots and teamBots, which this client needs if it becomes master again.
void BotDispatcher::OnSwitchMasterFromMe(EventId /*id*/, EventInfo* /*info*/) { s_brains.clear(); }

// Takes the id and not the vehicle, since the bot may be gone by the end of the wait. It is looked
// up afresh and needs a brain here as well, so a bot given up meanwhile is not respawned.
engine::Routine BotDispatcher::RespawnBot(std::int32_t playerId) {
    const std::uint32_t epoch = m_stepEpoch;
    co_yield engine::WaitSeconds{static_cast<float>(GameData::respawnTime)};
    if (epoch != m_stepEpoch) co_return;
    if (s_instance == nullptr) {
        engine::Debug::LogError("<color=orange>[BotDispatcher][RespawnBot] Instance is null</color>");
        co_return;
    }
    VehicleController* bot = RegisteredVehicle(playerId);
    if (s_brains.contains(playerId) && bot != nullptr) bot->MakeRespawn(true, false);
}

// Revives the bots found dead when this client takes over, because RespawnBot starts only on a
// death notice and those deaths came earlier.
engine::Routine BotDispatcher::RespawnAllCauseMaster() {
    const std::uint32_t epoch = m_stepEpoch;
    co_yield engine::NextFrame{};
    // The ids are collected first: the loop below pauses between respawns, and a change to allBots
    // in a pause could invalidate an iterator into it.
    std::vector<std::int32_t> dead;
    for (const auto& [playerId, bot] : allBots) {
        if (!bot->IsAvailable()) dead.push_back(playerId);
    }
    for (const std::int32_t playerId : dead) {
        if (epoch != m_stepEpoch) co_return;
        // A bot removed meanwhile is passed over.
        if (VehicleController* bot = RegisteredVehicle(playerId); bot != nullptr && allBots.contains(playerId)) {
            bot->MakeRespawn(true, false);
        }
        // Spreads the respawns over the physics steps, one bot to a step.
        co_yield engine::FixedStep{};
    }
}

engine::Routine BotDispatcher::FindTeamsEpicenters() {
    const std::uint32_t epoch = m_stepEpoch;
    while (BattleState::MyVehicle() != nullptr && epoch == m_stepEpoch) {
        FindEpicentersOnce();
        co_yield engine::WaitSeconds{kEpicentersPeriod};
    }
    // After a reconnect the flag may belong to a newer loop, so one from an older epoch leaves it
    // alone.
    if (epoch == m_stepEpoch) m_epicentersRunning = false;
}

// Averages the positions of either side and sets the result on the ground. The own vehicle has to
// exist, which FindTeamsEpicenters tests before each call.
void BotDispatcher::FindEpicentersOnce() {
    VehicleController* mine = BattleState::MyVehicle();
    engine::Vector3 enemies;
    engine::Vector3 friends;
    std::int32_t enemyCount = 0;
    std::int32_t friendCount = 0;
    // With one vehicle in battle there is no enemy to average, so the spawn points of the two
    // teams stand in for the sides.
    if (VehiclesInBattle() == 1 && SpawnPoints::Instance() != nullptr && mine->data != nullptr) {
        const std::int32_t ownTeam = mine->data->teamId == 0 ? 0 : 1;
        const auto& groups = SpawnPoints::Instance()->Points();
        for (std::size_t team = 0; team < groups.size() && team < 2; ++team) {
            for (const engine::Ref<engine::Transform>& point : groups[team]) {
                if (point == nullptr) continue;
                if (static_cast<std::int32_t>(team) == ownTeam) {
                    friends += point->position();
                    ++friendCount;
                } else {
                    enemies += point->position();
                    ++enemyCount;
                }
            }
        }
    } else {
        for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
            // A vehicle that is not available does not pull the average towards its place.
            if (vehicle == nullptr || !vehicle->IsAvailable()) continue;
            if (vehicle->IsMain() || vehicle->IsMainsFriend()) {
                friends += vehicle->transform()->position();
                ++friendCount;
            } else {
                enemies += vehicle->transform()->position();
                ++enemyCount;
            }
        }
    }
    const engine::Vector3 up = transform()->up();
    // Replaces only the height, and only on a hit. With up along y, a point at height 12 is probed
    // from 22 downwards; terrain at 7.5 gives it 7.5, and without a hit it stays at 12.
    const auto ground = [&up](engine::Vector3 point) {
        physics::RaycastHit hit;
        if (physics::Physics::Raycast(point + up * kEpicenterRayHeight, -up, hit, engine::Mathf::Infinity,
                                      BattleState::TerrainLayerMask())) {
            point.y = hit.point.y;
        }
        return point;
    };
    // A side without anything keeps its last epicentre.
    if (enemyCount > 0) enemiesEpicenter = ground(enemies / static_cast<float>(enemyCount));
    if (friendCount > 0) friendsEpicenter = ground(friends / static_cast<float>(friendCount));
}
