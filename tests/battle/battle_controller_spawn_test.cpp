/*
 * Sends vehicle and bot spawns over a scripted network and checks which of them become registered
 * vehicles. The fixture opens a bundle of templates and restarts the controller so that it loads
 * them; spawn calls then name a template and carry a serialized TankData record. Join(true) makes
 * the peer the master, Join(false) this client, and much of the file turns on that, since a bot
 * spawn counts only from a master. Step gives the messages and the spawning time to complete
 * before BattleState is read. The last tests follow a vehicle out of the battle again.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "src/battle/battle_controller.h"
#include "src/battle/stat_table_link.h"
#include "src/battle_state/bot_behaviours.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/battle/support/vehicle_bundle.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using net::ObjectArray;
using net::Value;

constexpr const char* kTemplate = kr_test::kBundleVehicleTemplate;

// Builds the smallest record the tests need: an owner id and full armor, 100 of 100.
std::shared_ptr<TankData> Record(std::int32_t playerId) {
    auto record = std::make_shared<TankData>();
    record->playerId = playerId;
    record->maxArmor = 100;
    record->armor = 100;
    return record;
}

// The order is part of the call: 0 template, 1 position, 2 rotation, 3 view id, 4 record, 6
// vehicle id. The refusal tests below change or drop elements by these indices.
ObjectArray SpawnCall(std::int32_t playerId, int viewId, const std::string& name = kTemplate) {
    return ObjectArray{name, engine::Vector3{1, 0, 2}, engine::Quaternion::identity(), viewId,
                       net::CustomTypes::Make(*Record(playerId)), 0, 7};
}

// The layout differs from a player's spawn: the record is element 1 and the pose comes last.
// `playerId` names the bot in the registry, `botNetId` is a separate number.
Value BotSpawn(int botNetId, std::int32_t playerId, const std::string& name = kTemplate) {
    return Value(net::Hashtable{
        {"botNetId", botNetId},
        {"data", ObjectArray{name, net::CustomTypes::Make(*Record(playerId)), static_cast<std::int32_t>(BotBehaviours::Fighter),
                             1000.0, 7, engine::Vector3{3, 0, 4}, engine::Quaternion::identity()}}});
}

// Without an argument only clients already in the room get the event. With a caching option the
// room keeps it for those who join later.
net::RaiseEventOptions ToAll(net::EventCaching caching = net::EventCaching::DoNotCache) {
    net::RaiseEventOptions options;
    options.Receivers = net::ReceiverGroup::All;
    options.CachingOption = caching;
    return options;
}

// The tutorial's vehicle and the first vehicle's bot, as the title names their templates.
constexpr const char* kTutorialTemplate = "08_UG_battle";
constexpr const char* kFirstBotTemplate = "01_UG_bot";

// A battle whose bundle "vehicles" holds vehicle templates and one object that is no vehicle.
class SpawnTest : public kr_test::VehicleTest {
protected:
    SpawnTest() {
        // Registration comes first, as the records are later serialized as custom network types.
        GameData::NetSerializersRegistration();
        EXPECT_EQ(kr_test::OpenVehicleBundle(dataDir.Path(), {kTutorialTemplate, kFirstBotTemplate, "02_UG_bot"}), "");
        Frames(2);
        // With the tutorial unfinished the controller would load just two templates, and most
        // tests here need the others.
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        // The fixture's controller started before the bundles were there.
        RestartBattle();
        Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &SpawnTest::OnMainTankAppeared}, 3);
    }
    ~SpawnTest() override { Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &SpawnTest::OnMainTankAppeared}); }

    // The old controller is destroyed at once, so two never run side by side. Waiting stops after
    // 20 frames without a failure; tests that depend on the templates assert IsReady themselves.
    void RestartBattle() {
        engine::Object::DestroyImmediate(battle->gameObject());
        battle = engine::GameObject::Create("Battle")->AddComponent<BattleController>();
        for (int frame = 0; frame < 20 && !battle->IsReady(); ++frame) Frames(1);
    }
    // Moves the room clock and the frames together, 0.1 s at a time, so Step(1.5) stands for 15
    // frames. The tolerance keeps rounding from adding one more.
    void Step(double seconds) {
        for (const double end = now + seconds; now < end - 1e-9;) {
            now += 0.1;
            runtime.RunFrames(1, 0.1f);
        }
    }
    // Looks up with find, because operator[] would enter a null vehicle and spoil the later checks
    // of the registry.
    static VehicleController* Registered(std::int32_t playerId) {
        const auto found = BattleState::allVehicles.find(playerId);
        return found != BattleState::allVehicles.end() ? found->second : nullptr;
    }
    // Each actor owns a block of view ids starting at actor * kViewIdsPerActor, so two actors do
    // not collide as long as `n` stays below the block size.
    static int OwnView(net::ActorNumber actor, int n = 1) { return actor * net::kViewIdsPerActor + n; }

    void OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) { ++mainTankAppeared; }
    int mainTankAppeared = 0;
};

TEST_F(SpawnTest, OnlyVehicleTemplatesOfTheBundleAreLoaded) {
    ASSERT_TRUE(battle->IsReady());
    EXPECT_NE(battle->VehicleTemplate(kTemplate), nullptr);
    EXPECT_EQ(battle->VehicleTemplate("Rock"), nullptr);
}

TEST_F(SpawnTest, TheBattleTutorialLoadsOnlyItsVehicleAndTheFirstVehiclesBot) {
    GameData::vehicleInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<VehicleInfo>>>();
    // Vehicle 2 is listed too, although its bot must not be loaded; otherwise the check for
    // "02_UG_bot" would prove little.
    for (const std::int32_t id : {1, 2, GameData::CurrentTutorialVehicleId()}) {
        Json record = {{"id", id}};
        (*GameData::vehicleInfos)[id] = std::make_shared<VehicleInfo>(JsonPrefs(&record));
    }
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    // The templates are chosen when a controller starts, so the changed tutorial flag takes effect
    // only with a new one.
    RestartBattle();
    ASSERT_TRUE(battle->IsReady());
    EXPECT_NE(battle->VehicleTemplate(kTutorialTemplate), nullptr);
    EXPECT_NE(battle->VehicleTemplate(kFirstBotTemplate), nullptr);
    EXPECT_EQ(battle->VehicleTemplate("02_UG_bot"), nullptr);
    EXPECT_EQ(battle->VehicleTemplate(kTemplate), nullptr);
    // The table is global and would otherwise carry over into the next test.
    GameData::vehicleInfos.reset();
}

TEST_F(SpawnTest, APeersVehicleSpawnMakesItsVehicleAndTheOwnOneBecomesTheMainVehicleOnce) {
    ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
    // The upgrades start with 4 battles. The first own spawn raises that to 5, and the second must
    // leave it there.
    const auto installed = std::make_shared<VehicleUpgrades>(1, 4, std::nullopt, ModuleType::None, 0.0, 0, 0);
    (*ProfileInfo::vehicleUpgrades)[ProfileInfo::currentVehicle] = installed;
    Join(true);
    const net::ActorNumber me = net::Network::LocalPlayer().ActorNumber;
    peer->Rpc(BattleController::kNetViewId, "VehicleSpawn", SpawnCall(peer->Actor(), OwnView(peer->Actor())), true);
    net::Network::Rpc(battle->NetView(), "VehicleSpawn", net::RpcTarget::AllBuffered, SpawnCall(me, OwnView(me)));
    Step(1.5);

    VehicleController* theirs = Registered(peer->Actor());
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(theirs->gameObject()->name(), "Vehicle_" + std::to_string(OwnView(peer->Actor())));
    EXPECT_EQ(theirs->transform()->position().x, 1.0f);
    // The view id sent with the call must lead back to the spawned vehicle, or later messages to
    // that view would miss it.
    EXPECT_EQ(net::Network::FindView(OwnView(peer->Actor())), &theirs->NetView());
    VehicleController* mine = Registered(me);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(BattleState::MyVehicle(), mine);
    EXPECT_TRUE(BattleState::PlayerInBattle());
    // Two spawns came in, but only the own one announces a main vehicle.
    EXPECT_EQ(mainTankAppeared, 1);
    EXPECT_TRUE(battle->roomWasFulled);
    EXPECT_GT(battle->myCreationTime, 0.0);
    EXPECT_EQ(installed->battlesCount, 5);  // the battle counts on the installed vehicle

    // A second own spawn while the main vehicle lives does not take its place.
    net::Network::Rpc(battle->NetView(), "VehicleSpawn", net::RpcTarget::AllBuffered, SpawnCall(me, OwnView(me, 2)));
    Step(1.5);
    EXPECT_EQ(BattleState::MyVehicle(), mine);
    EXPECT_EQ(mainTankAppeared, 1);
    EXPECT_EQ(installed->battlesCount, 5);
    ProfileInfo::vehicleUpgrades.reset();
}

TEST_F(SpawnTest, AVehicleSpawnIsTakenOnlyForTheSendersOwnRecordAndViewAndWhole) {
    Join(true);
    const net::ActorNumber me = net::Network::LocalPlayer().ActorNumber;
    const net::ActorNumber them = peer->Actor();
    ObjectArray shortCall = SpawnCall(them, OwnView(them));
    // Drops element 6, the vehicle id, leaving six arguments.
    shortCall.pop_back();
    ObjectArray wrongType = SpawnCall(them, OwnView(them));
    wrongType[3] = Value(std::string("12"));
    // Each case spoils one thing in an otherwise valid call and names the part of the error that
    // must appear, so a refusal for another reason fails too.
    const struct {
        const char* what;
        ObjectArray call;
        const char* why;
    } cases[] = {
        {"another player's record", SpawnCall(me, OwnView(them)), "are not the sender's"},
        {"a view of another range", SpawnCall(them, OwnView(me)), "are not the sender's"},
        {"a room view", SpawnCall(them, 5), "are not the sender's"},
        {"six arguments", shortCall, "argument 6 (vehicle id) missing"},
        {"a view id as text", wrongType, "argument 3 (view id) of another type"},
        {"an unknown template", SpawnCall(them, OwnView(them), "Tank_X"), "there is no vehicle template Tank_X"},
    };
    for (const auto& c : cases) {
        // Clearing the log ties the error to this case; the first three cases share the same text.
        log.Clear();
        peer->Rpc(BattleController::kNetViewId, "VehicleSpawn", c.call, false);
        Step(0.5);
        EXPECT_TRUE(BattleState::allVehicles.empty()) << c.what;
        EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, c.why)) << c.what;
    }
}

TEST_F(SpawnTest, TheMastersBotSpawnMakesTheNamedBotPutIntoPlayOnlyOnTheMaster) {
    Join(true);
    // This client is not the master, so the bot is created and registered here but stays
    // unavailable.
    peer->RaiseEvent(2, BotSpawn(5, 905), ToAll(net::EventCaching::AddToRoomCacheGlobal));
    Step(1.5);
    VehicleController* bot = Registered(905);
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->gameObject()->name(), "Tank_905_Fighter (bot)");
    EXPECT_TRUE(bot->IsBot());
    EXPECT_FALSE(bot->IsAvailable()) << "the master puts it into play";
}

TEST_F(SpawnTest, OnTheMasterItsOwnBotSpawnPutsTheBotIntoPlay) {
    Join(false);
    // The event goes to all receivers, the sender included, so the master builds its bot through
    // the same handler as the other clients.
    net::Network::RaiseEvent(2, BotSpawn(5, 905), ToAll(net::EventCaching::AddToRoomCacheGlobal), true);
    Step(1.5);
    VehicleController* bot = Registered(905);
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(bot->IsAvailable());
    EXPECT_EQ(bot->transform()->position().x, 3.0f);
}

TEST_F(SpawnTest, ABotSpawnCountsLiveAndFromTheCacheOnlyAsTheMastersWord) {
    net::ScriptedPeer& master = room.AddPeer("m", "app", "v1");
    net::ScriptedPeer& other = room.AddPeer("o", "app", "v1");
    Run(0.1);
    master.CreateRoom("r", net::RoomOptions{});
    Run(0.1);
    other.JoinRoom("r");
    Run(0.1);
    // Raised before this client came; the master that raised one has left since.
    master.RaiseEvent(2, BotSpawn(6, 906), ToAll(net::EventCaching::AddToRoomCacheGlobal));
    // `other` is an ordinary member at this moment. The spawn lands in the cache beside the valid
    // one and must still be refused after `other` has become master.
    other.RaiseEvent(2, BotSpawn(8, 908), ToAll(net::EventCaching::AddToRoomCacheGlobal));
    Run(0.1);
    // The master's departure makes `other` the master, while the cached spawn of 906 stays in the
    // room.
    master.LeaveRoom();
    Run(0.1);
    // The client connects only now, so both earlier spawns reach it from the cache and not live.
    net::Network::Connect("v1");
    Run(0.1);
    net::Network::JoinRoom("r");
    Step(1.5);
    EXPECT_NE(Registered(906), nullptr);
    EXPECT_EQ(Registered(908), nullptr);

    // `other` is the master now, but not for the spawns it raised before.
    other.RaiseEvent(2, BotSpawn(7, 907), ToAll());
    Step(1.5);
    // The same sender that was refused for 908 is accepted for 907, because this spawn was raised
    // after it took over.
    EXPECT_NE(Registered(907), nullptr);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "BotSpawn from player " + std::to_string(other.Actor()) +
                                                          " refused: the sender is not the master"));
}

TEST_F(SpawnTest, ABotSpawnOfAFormerMasterArrivingAfterTheSwitchCounts) {
    Join(true);
    net::ScriptedPeer& next = room.AddPeer("b", "app", "v1");
    Run(0.1);
    next.JoinRoom("r");
    Run(0.1);
    // The peer hands over first and raises its spawn afterwards, so at arrival the sender is a
    // former master and no longer the current one.
    peer->SetMasterClient(next.Actor());
    Run(0.1);
    peer->RaiseEvent(2, BotSpawn(5, 905), ToAll());
    Step(1.5);
    EXPECT_NE(Registered(905), nullptr);
}

TEST_F(SpawnTest, ABotSpawnWithoutALoadedTemplateIsRefusedNamingTheField) {
    Join(true);
    peer->RaiseEvent(2, BotSpawn(5, 905, "Tank_X"), ToAll());
    // An unknown template must end in a refusal that names the element and its value, with nothing
    // registered under 905.
    Step(1.0);
    EXPECT_EQ(Registered(905), nullptr);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "data element 0 (template) Tank_X is not loaded"));
}

TEST_F(SpawnTest, ALeaversVehicleIsDestroyedAndForgottenWhileTheRoomsBotsStay) {
    Join(true);
    peer->Rpc(BattleController::kNetViewId, "VehicleSpawn", SpawnCall(peer->Actor(), OwnView(peer->Actor())), true);
    peer->RaiseEvent(2, BotSpawn(5, 905), ToAll(net::EventCaching::AddToRoomCacheGlobal));
    Step(1.5);
    ASSERT_NE(Registered(peer->Actor()), nullptr);
    // The actor number is kept before the peer leaves, since the checks below need the one it had
    // in the room.
    const net::ActorNumber leaver = peer->Actor();
    peer->LeaveRoom();
    Step(0.3);
    // The vehicle must vanish from every place that knew it: the registry, the vehicle data, the
    // statistics, the network views and the scene.
    EXPECT_EQ(Registered(leaver), nullptr);
    EXPECT_FALSE(BattleState::vehicleData.contains(leaver));
    EXPECT_FALSE(BattleState::GameStat.contains(leaver));
    EXPECT_EQ(net::Network::FindView(OwnView(leaver)), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Vehicle_" + std::to_string(OwnView(leaver))), nullptr);
    // The leaver raised this bot's spawn, but the bot belongs to the room and outlives the player.
    EXPECT_NE(Registered(905), nullptr);
}

// A shown stat table that counts its refreshes.
class ShownTable : public StatTableLink {
public:
    // Reporting the table as visible is what lets the controller ask for a refresh, which is then
    // counted.
    bool OnScreen() const override { return true; }
    void Refresh(const Rows& /*rows*/) override { ++refreshes; }
    int refreshes = 0;
};

TEST_F(SpawnTest, AVehicleGoingAwayExplodesLeavesTheTableAndAnUnregisteredIdChangesNothing) {
    ShownTable table;
    UpwardLink<StatTableLink>::Install(&table);
    Join(true);
    peer->Rpc(BattleController::kNetViewId, "VehicleSpawn", SpawnCall(peer->Actor(), OwnView(peer->Actor())), true);
    Step(1.5);
    const std::int32_t id = peer->Actor();
    VehicleController* vehicle = Registered(id);
    ASSERT_NE(vehicle, nullptr);
    vehicle->SetIsAvailable(true);  // in play, as its owner's respawn puts it
    table.refreshes = 0;            // its join refilled the shown table
    // Seen after the battle's handler, while the object is still being destroyed.
    static bool availableWhenGone = true;
    // A local struct cannot use automatic variables of the enclosing function, so the flag it
    // writes is static. It starts as true, and a handler that never ran would fail the check.
    struct Observer {
        VehicleController* vehicle;
        void OnLeft(EventId /*id*/, EventInfo* /*info*/) { availableWhenGone = vehicle->IsAvailable(); }
    } observer{vehicle};
    Dispatcher::Subscribe(EventId::TankLeftTheGame, {&observer, &Observer::OnLeft}, 4);

    // Gone without its player leaving, as when the room removes it.
    engine::Object::DestroyImmediate(vehicle->gameObject());
    // From here on `vehicle` and the observer's copy point to a destroyed object, so the checks
    // that follow use the stored id.
    Dispatcher::Unsubscribe(EventId::TankLeftTheGame, {&observer, &Observer::OnLeft});
    EXPECT_FALSE(availableWhenGone);
    EXPECT_EQ(Registered(id), nullptr);
    EXPECT_FALSE(BattleState::GameStat.contains(id));
    EXPECT_EQ(table.refreshes, 1);

    // Id 77 gets a statistics row but no registered vehicle. Its leave event must keep the row and
    // cause no second refresh.
    BattleState::GameStat[77] = std::make_shared<PlayerStat>();
    EventInfo_I unknown(77);
    Dispatcher::Send(EventId::TankLeftTheGame, &unknown, Dispatcher::EventTargetType::Local);
    EXPECT_TRUE(BattleState::GameStat.contains(77));
    EXPECT_EQ(table.refreshes, 1);
    // The link still points to the local table and is cleared before that goes out of scope.
    UpwardLink<StatTableLink>::Install(nullptr);
}

}  // namespace
