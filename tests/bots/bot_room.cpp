/*
 * Builds a small battle around the bot dispatcher and answers its spawn events with test bots. The
 * constructor fills the global game data and hooks the fixture into the network and the respawn
 * link; StartAsMaster then joins a room and creates the dispatcher, StartFilling sends the event
 * that sets it going, and Step moves time on. Each event 2 received is stored and, for a player id
 * not yet in battle, becomes a vehicle in the shared table. The hooks are globals that outlive the
 * fixture, so the destructor takes them out again.
 */
#include "tests/bots/bot_room.h"

#include <thread>

#include "platform/engine/game_object.h"
#include "platform/net/network.h"
#include "platform/net/room.h"
#include "src/battle/battle_controller.h"
#include "src/bots/brains/dummy_tank_bot_ai.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/json_prefs.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/vehicles/base/tank_data.h"

namespace kr_test {

std::optional<SpawnPose> RespawnRecorder::GetRandomPoint(VehicleController& vehicle, std::int32_t /*teamId*/) {
    // A vehicle without data is recorded as player 0. The empty result means that the recorder
    // offers no pose.
    respawned.push_back(vehicle.data != nullptr ? vehicle.data->playerId : 0);
    return std::nullopt;
}

BotRoomTest::BotRoomTest() {
    BotDispatcher::botTypePriorities.clear();  // no matchmaking draw yet in this run
    SetMode(static_cast<std::int32_t>(GameData::GameMode::Deathmatch));
    GameData::maxPlayers = 10;
    GameData::isBotsEnabled = true;
    GameData::minBotCount = 3;
    GameData::maxBotCount = 5;
    GameData::minBotEngageDelay = 10;
    GameData::maxBotEngageDelay = 20;
    GameData::respawnTime = 10;
    GameData::botLifetime = 10000.0f;
    GameData::vehicleInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<VehicleInfo>>>();
    GameData::vehiclesSortedByPosition.clear();
    for (std::int32_t id = 1; id <= 3; ++id) {
        Json record = {{"id", id}, {"tankGroup", id}, {"baseArmor", 100}, {"baseDamage", 20}, {"baseSpeed", 10}};
        // One shared record serves both the map and the sorted list, so a change made through
        // either is seen in both. Ids and groups run together: vehicle 2 is in group 2.
        auto info = std::make_shared<VehicleInfo>(JsonPrefs(&record));
        (*GameData::vehicleInfos)[id] = info;
        GameData::vehiclesSortedByPosition.push_back(info);
    }
    GameData::NetSerializersRegistration();
    UpwardLink<VehicleBattleServices>::Install(&respawns);
    net::Network::AddCallbackTarget(this);
}

BotRoomTest::~BotRoomTest() {
    net::Network::RemoveCallbackTarget(this);
    UpwardLink<VehicleBattleServices>::Install(nullptr);
    GameData::vehiclesSortedByPosition.clear();
    GameData::vehicleInfos.reset();
}

void BotRoomTest::StartAsMaster() {
    Join(false);
    net::Network::SetRoomProperties({{"rp", 0}, {"bcn", 0}, {"lv", 1}});
    Step(0.1f);
    mine = Spawn(battle->myPlayerId);
    // The client's own vehicle is in the battle before the dispatcher is created, so the
    // dispatcher's first frames already find it there.
    battle->myVehicle = mine.Get();
    dispatcher = engine::GameObject::Create("BotDispatcher")->AddComponent<BotDispatcher>();
    Step(0.1f);
}

void BotRoomTest::StartFilling() {
    Dispatcher::Send(EventId::AfterLocalizationLoad, nullptr, Dispatcher::EventTargetType::Local);
}

void BotRoomTest::Step(float seconds, float dt) {
    // The slack of 1e-4 keeps rounding in the summed steps from adding a frame: 0.1 s at 0.1 a
    // frame is one pass.
    for (float done = 0.0f; done < seconds - 1e-4f; done += dt) {
        Run(dt);
        Frames(1, dt);
        // The pool worker that builds a bot's parameters runs on its own clock.
        for (int spin = 0; spin < 100000 && dispatcher != nullptr && dispatcher->CreatingBot(); ++spin) {
            std::this_thread::yield();
            // Frames of zero length let the dispatcher collect the result while battle time stands
            // still. The spin limit ends the wait if the build never finishes.
            Frames(1, 0.0f);
        }
    }
}

// Gives -1 when there is no room, no such property, or a value that is not a 32-bit integer.
std::int32_t BotRoomTest::RoomInt(const char* key) const {
    const net::Room* room = net::Network::CurrentRoom();
    const net::Value* value = room != nullptr ? room->CustomProperties.Find(key) : nullptr;
    const std::int32_t* number = value != nullptr ? value->Get<std::int32_t>() : nullptr;
    return number != nullptr ? *number : -1;
}

void BotRoomTest::Kill(std::int32_t playerId) {
    // The vehicle is made unavailable first, so handlers of TankKilled already see it down. An id
    // that is not in the table throws from at().
    BattleState::allVehicles.at(playerId)->SetIsAvailable(false);
    EventInfo_III killed(playerId, battle->myPlayerId, 0);
    Dispatcher::Send(EventId::TankKilled, &killed, Dispatcher::EventTargetType::Local);
}

void BotRoomTest::OnEvent(std::uint8_t code, const net::Value& content, net::ActorNumber sender) {
    if (code != 2) return;
    const net::Hashtable* table = content.Get<net::Hashtable>();
    if (table == nullptr) return;
    // Stored ahead of the checks below, so a repeated announcement still counts although it makes
    // no second bot. The two lists stay parallel: entry i of one belongs to entry i of the other.
    spawnEvents.push_back(*table);
    spawnSenders.push_back(sender);
    const net::ObjectArray& data = *table->Find("data")->Get<net::ObjectArray>();
    const std::shared_ptr<const TankData> record = data[1].GetCustom<TankData>();
    if (record == nullptr || BattleState::allVehicles.contains(record->playerId)) return;
    TestVehicle* bot = SpawnBot(record->playerId, record->teamId);
    *bot->data = *record;
    bot->NetView().ViewId = *table->Find("botNetId")->Get<std::int32_t>();
    bot->brain = std::make_unique<DummyTankBotAI>(*bot);
    // Data, view id and brain are all in place before the joined event goes out, so its listeners
    // meet a complete bot.
    if (net::Network::IsMasterClient()) BotDispatcher::RegisterBotAI(*bot->brain);
    EventInfo_I joined(record->playerId);
    Dispatcher::Send(EventId::TankJoinedBattle, &joined, Dispatcher::EventTargetType::Local);
}

}  // namespace kr_test
