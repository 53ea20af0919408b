/*
 * Runs the spawn of the own vehicle from opening the battle scene to the vehicle in play, against
 * a test room and an in-process devserver. The fixture prepares an inactive GameManager;
 * CreateClosedRoom switches it on, connects and creates a closed room, and the accepted start
 * report then opens the room and lets the vehicle spawn. The tests look at the vehicle's record,
 * its score row, the carried inventory and the requests the devserver recorded. They also cover a
 * refused start, a room lost before the spawn, and a dropped connection followed by a rejoin.
 * Waiting is done by pumping frames until a condition holds, not by sleeping.
 */
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/di/context.h"
#include "platform/di/factory.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/engine/transform.h"
#include "platform/net/internal_events.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/web/web_service.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/game_manager.h"
#include "src/battle/i_match_maker.h"
#include "src/battle/spawn_points.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/data/consumables_inventory.h"
#include "src/data/game_data.h"
#include "src/data/game_settings.h"
#include "src/data/profile_garage.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/data/super_weapons_inventory.h"
#include "src/data/tutorials.h"
#include "src/gui/pages/message_box.h"
#include "src/server/battle_server.h"
#include "src/server/manager.h"
#include "src/server/server.h"
#include "src/social/social_service.h"
#include "src/social/social_settings.h"
#include "src/startup/loading.h"
#include "src/startup/localizer.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/battle/support/vehicle_bundle.h"
#include "tests/testing/value_scope.h"
#include "tools/devserver/battle_routes.h"
#include "tools/devserver/dev_server.h"

namespace {

// StartServer gives this one key to the client's GameData and to the devserver, which have to
// agree on it.
constexpr const char* kKey = "test-signing-key";

// A matchmaker that puts each newcomer into team 1 and offers no room, neither an existing nor a
// new one. That leaves the name and the options of the room to the test.
class TeamOne : public IMatchMaker {
public:
    std::int32_t GetTeamForNewPlayer(const TankData& /*record*/) override { return 1; }
    std::optional<std::string> SelectExistingRoom(const std::string& /*roomName*/) override { return std::nullopt; }
    // The test makes the room itself.
    std::optional<std::string> SelectNewRoom(std::int32_t, bool, std::int32_t& playersCount, std::int32_t) override {
        playersCount = 0;
        return std::nullopt;
    }
};

// The whole own spawn of the room's creator: the test room, the devserver answering the battle's
// start report, the bundle's vehicle template and the manager, watcher and controller of a battle.
class OwnSpawnTest : public kr_test::VehicleTest {
protected:
    OwnSpawnTest() {
        GameData::NetSerializersRegistration();
        GameData::reconnectTimeout = 45.0f;
        // Without bots, the vehicle and spawn counts in the tests concern the players alone.
        GameSettings::isBotsEnabled = false;
        SetMode(2);
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        using P = VehicleInfo::VehicleParameter;
        // These values are static and are set before the manager is switched on, so they are in
        // place when the spawn needs them.
        GameManager::mainVehicleParameters = {{P::Armor, 100}, {P::Damage, 20}, {P::RocketDamage, 40},
                                              {P::Speed, 12},  {P::RoF, 1.5f},  {P::IRCMRoF, 0.5f}};
        GameManager::vehicleUpgrades =
            std::make_shared<VehicleUpgrades>(1, 0, std::nullopt, ModuleType::None, 0.0, 0, 0);
        GameManager::vehicleTemplateName = kr_test::kBundleVehicleTemplate;
        GameManager::mainVehicleId = 1;
        StartServer();

        // An empty text means that the bundle was opened; otherwise the text is shown in the
        // failure.
        EXPECT_EQ(kr_test::OpenVehicleBundle(dataDir.Path()), "");
        Frames(2);
        // The vehicle fixture has already made a controller. It is destroyed at once, before its
        // successor is created, so the two do not exist side by side.
        engine::Object::DestroyImmediate(battle->gameObject());
        battle = engine::GameObject::Create("Battle")->AddComponent<BattleController>();
        connect = engine::GameObject::Create("Connect")->AddComponent<BattleConnectManager>();
        engine::GameObject* holder = engine::GameObject::Create("GameManager");
        // The object is inactive while the component is added, so the manager does not start yet
        // and can be given its matchmaker first. CreateClosedRoom switches it on.
        holder->SetActive(false);
        manager = holder->AddComponent<GameManager>();
        manager->matchMaker = std::make_shared<TeamOne>();
        report = http->gameObject()->GetComponent<Http::BattleServer>();
        Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &OwnSpawnTest::OnMainTankAppeared}, 3);
    }
    // Removes the same handler that the constructor subscribed; left in place, it would be called
    // on a destroyed fixture.
    ~OwnSpawnTest() override {
        Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &OwnSpawnTest::OnMainTankAppeared});
    }
    // The server is stopped before the base class takes the scene down.
    void TearDown() override {
        if (server) server->Stop();
        VehicleTest::TearDown();
    }

    void StartServer() {
        // The session token and the request number are static, so values left by an earlier test
        // are cleared before the first request.
        Http::Manager::SetSessionToken({});
        Http::Manager::SetRequestNum(0);
        prefs = std::make_unique<engine::Prefs>(dataDir.Path());
        engine::GameObject::Create("GameData")->AddComponent<GameData>()->AuthenticationKey = kKey;
        // The factories are bound before the context is completed, because the injection of the
        // manager below draws on them.
        di::BindFactory<Http::Request::Factory>(project);
        di::BindFactory<Http::Response::Factory>(project);
        project.Complete();
        http = engine::GameObject::Create("HTTP Manager")->AddComponent<Http::Manager>();
        project.Inject(*http);
        devserver::Options options;
        options.dataDir = dataDir.Path() / "devserver";
        options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
        options.authKey = kKey;
        server = std::make_unique<devserver::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        // A client past its first run holds a device the server gave out; the server refuses others.
        if (ProfileInfo::AppGuid().empty()) ProfileInfo::SetAppGuid("spawn-test-device");
        server->PlayerOf(ProfileInfo::AppGuid());
        const std::filesystem::path table = dataDir.Path() / "servers.json";
        // The table is written only now because it contains the domain of the running server.
        // Loading it and choosing the Debug region direct the client's requests to this devserver.
        std::ofstream(table) << R"([{"title": "Ugrastan", "interface": 8, "servers": [{"region": "Debug", )"
                             << R"("protocol": "http", "domain": ")" << server->domain() << R"(", "netPostfix": "d"}]}])";
        engine::Debug::SetDebugBuild(true);
        ASSERT_TRUE(Http::ServerTable::Load(table));
        http->SetRegion(WorldRegion::Debug);
    }

    // Frames of 0.02 s with the web transfers moved on; the room's clock runs only when asked.
    bool Pump(const std::function<bool()>& done, bool roomClock = true, int frames = 1500) {
        // The condition is tested before each frame and once more on return. A condition that
        // already holds runs no frame, and one that is constantly false runs exactly the given
        // number, which the tests use to let some frames pass. The default of 1500 frames is 30 s.
        for (int i = 0; i < frames && !done(); ++i) {
            if (roomClock) now += 0.02;
            web::WebService::Poll(5);
            runtime.RunFrame(0.02f);
        }
        return done();
    }
    // This client opens the scene and creates the room closed, as the matchmaker does.
    void CreateClosedRoom() {
        // Switching the object on starts the manager. The room is created only once the client is
        // connected and no longer joining.
        manager->gameObject()->SetActive(true);
        Pump([] { return net::Network::IsConnected() && !net::Network::IsJoining(); });
        net::RoomOptions closed;
        closed.IsOpen = false;
        net::Network::CreateRoom("mine", closed);
        ASSERT_TRUE(Pump([] { return net::Network::InRoom(); }));
    }
    // The own vehicle in play in the created room, a second player in it, so a drop reconnects.
    void InPlayWithAnotherPlayer() {
        CreateClosedRoom();
        net::ScriptedPeer& other = room.AddPeer("b", GameManager::netAppIds[8], GameManager::NetRoomVersion());
        // The own vehicle is in play before the other player joins, so the test client stays the
        // creator of the room and the peer comes second.
        ASSERT_TRUE(Pump([this] { return BattleState::MyVehicle() != nullptr; }));
        other.JoinRoom("mine");
        ASSERT_TRUE(Pump([] { return net::Network::CurrentRoom()->PlayerCount() == 2; }));
        // Five more frames let the arrival of the second player settle before a test goes on.
        Pump([] { return false; }, true, 5);
    }
    // Waits first for the vehicle to vanish and then for a vehicle to appear. A single wait for a
    // vehicle would end at once on the old one. The second wait allows 2000 frames, 40 s of driven
    // time, for the reconnection. Vehicle pointers taken before this call must not be used after
    // it.
    void CutAndRejoin() {
        room.CutClient();
        ASSERT_TRUE(Pump([] { return BattleState::MyVehicle() == nullptr; }));
        ASSERT_TRUE(Pump([] { return BattleState::MyVehicle() != nullptr; }, true, 2000));
    }
    // Gathers the begin events from the recorded batches, in order. An event without a path yields
    // an empty string here and is passed over instead of raising an error.
    std::vector<devserver::BattleRoutes::Json> Begins() const {
        std::vector<devserver::BattleRoutes::Json> begins;
        for (const auto& batch : server->battle().Batches())
            for (const auto& event : batch.events)
                if (event.value("path", std::string()) == "/battle/begin") begins.push_back(event);
        return begins;
    }
    // Counts appearances of the main vehicle, so a test can tell one spawn from a repeated one.
    void OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) { ++mainTankAppeared; }

    std::unique_ptr<engine::Prefs> prefs;
    di::Context project;
    Http::Manager* http = nullptr;
    std::unique_ptr<devserver::DevServer> server;
    BattleConnectManager* connect = nullptr;
    GameManager* manager = nullptr;
    Http::BattleServer* report = nullptr;
    int mainTankAppeared = 0;
};

TEST_F(OwnSpawnTest, TheCreatorsStartIsAcceptedTheRoomOpensAndItsVehicleAppearsOnBothSides) {
    CreateClosedRoom();
    EXPECT_TRUE(manager->isRoomCreator);
    EXPECT_TRUE(net::Network::CurrentRoom()->CustomProperties.Contains("ct"));
    EXPECT_FALSE(net::Network::CurrentRoom()->IsOpen);

    // The answer comes while the room's clock stands 3.9 s after the join: the timer gets 3.
    manager->MyJoinRoomTime = net::Network::Time() - 3.9;
    // The room clock is held still, so the distance to the join stays 3.9 s however many frames
    // the answer takes. With a running clock the whole seconds could reach 4 and the check of
    // timeStarted at the end would vary.
    ASSERT_TRUE(Pump([this] { return manager->battleOptionsReceived; }, false));
    EXPECT_EQ(manager->MatchedTeam, 1);
    ASSERT_EQ(server->battle().Starts().size(), 1u);
    EXPECT_EQ(server->battle().Starts()[0]["isCreateRoom"], true);
    // The room was still closed above; it opens only with the accepted start.
    EXPECT_TRUE(net::Network::CurrentRoom()->IsOpen);

    ASSERT_TRUE(Pump([] { return BattleState::MyVehicle() != nullptr; }));
    const VehicleController* mine = BattleState::MyVehicle();
    EXPECT_EQ(mine->data->teamId, 1);
    EXPECT_EQ(mine->data->playerId, net::Network::LocalPlayer().ActorNumber);
    EXPECT_EQ(mainTankAppeared, 1);

    // A newcomer receives the buffered spawn.
    net::ScriptedPeer& newcomer = room.AddPeer("b", GameManager::netAppIds[8], GameManager::NetRoomVersion());
    Pump([&newcomer] { return newcomer.Connected(); });
    newcomer.JoinRoom("mine");
    Pump([&newcomer] { return newcomer.InRoom(); });
    // Ten more frames give buffered events time to arrive, and a second spawn time to show itself
    // if there were one.
    Pump([] { return false; }, true, 10);
    int spawns = 0;
    // The newcomer may receive other events too, so only those with the RPC code are counted.
    for (const net::EventMessage& event : newcomer.Events()) spawns += event.Code == net::kRpcEventCode;
    EXPECT_EQ(spawns, 1);

    // The begin event reaches the server later than the start report, so this wait allows 40 s of
    // frames instead of 30.
    ASSERT_TRUE(Pump([this] { return !Begins().empty(); }, true, 2000));
    EXPECT_EQ(Begins()[0]["timeStarted"], 3);
    EXPECT_EQ(mainTankAppeared, 1) << "the main vehicle once";
}

// A VK account that has logged in.
class LoggedInVk : public SocialService {
public:
    bool IsLoggedIn() const override { return true; }
    bool IsInitialized() const override { return true; }
    SocialPlatform Platform() const override { return SocialPlatform::Vkontakte; }
    std::string Uid() const override { return "vk-2"; }
    // The account counts as logged in from the start, so this only raises the event that tells
    // listeners about it.
    void Login() override { LoginSucceed.Invoke(this); }
};

TEST_F(OwnSpawnTest, TheOwnRecordCarriesTheNewcomerRuleAndTheLoggedInSocialAccount) {
    SocialSettings* hub = engine::GameObject::Create("Social")->AddComponent<SocialSettings>();
    auto service = std::make_unique<LoggedInVk>();
    // The plain pointer is taken before the service is moved into the hub, because the unique
    // pointer is empty afterwards.
    LoggedInVk* vk = service.get();
    hub->AddService(std::move(service));
    Frames(1);
    vk->Login();
    // A newcomer: no battles in the run's overall statistics, whatever an earlier battle added.
    const kr_test::ValueScope<BattleStatisticsManager::Stats> overall(BattleStatisticsManager::OverallBattleStats());
    BattleStatisticsManager::OverallBattleStats().clear();
    const std::int32_t keptVehicle = std::exchange(ProfileInfo::currentVehicle, ProfileInfo::kNewbieVehicleId);
    CreateClosedRoom();
    // The result is kept and asserted later. A failing ASSERT_TRUE leaves the test at once, and
    // the static vehicle number has to be put back before that can happen.
    const bool spawned = Pump([] { return BattleState::MyVehicle() != nullptr; });
    ProfileInfo::currentVehicle = keptVehicle;
    ASSERT_TRUE(spawned);
    const TankData& record = *BattleState::MyVehicle()->data;
    EXPECT_TRUE(record.newbie);
    EXPECT_EQ(record.socialPlatform, SocialPlatform::Vkontakte);
    EXPECT_EQ(record.socialUID, "vk-2");
}

TEST_F(OwnSpawnTest, ARefusedStartLeavesTheRoomAndSpawnsNothing) {
    // Set before the room is created, since the start report follows the join and must already
    // meet the fault.
    server->SetFault("/battle/start", devserver::Fault{devserver::Fault::Kind::Status0, 1});
    CreateClosedRoom();
    // The result is not used here, because the expectation on InRoom below reports the failure if
    // the client stays.
    Pump([] { return !net::Network::InRoom(); });
    EXPECT_FALSE(manager->battleOptionsReceived);
    EXPECT_FALSE(net::Network::InRoom());
    EXPECT_EQ(BattleState::MyVehicle(), nullptr);
    EXPECT_TRUE(BattleState::allVehicles.empty());
}

TEST_F(OwnSpawnTest, ARoomLostBeforeTheSpawnShowsTheConnectionErrorAndSpawnsNothing) {
    engine::GameObject::Create("MessageBox")->AddComponent<MessageBox>();
    std::vector<std::string> shown;
    // The handler is kept in a variable because the same one is needed to unsubscribe.
    const decltype(MessageBox::shown)::Handler remember([&shown](const MessageBox::Data& data) { shown.push_back(data.text); });
    MessageBox::shown += remember;
    // Removes the handler on each way out of the test, including a failed assertion. The handler
    // refers to the local list of texts, which is declared earlier and so outlives this guard.
    const struct Forget {
        const decltype(MessageBox::shown)::Handler& handler;
        ~Forget() { MessageBox::shown -= handler; }
    } forget{remember};
    CreateClosedRoom();
    // The answer finds the client out of its room.
    net::Network::LeaveRoom();
    // The answer itself is still accepted; what stops the spawn is that the client is no longer in
    // a room.
    ASSERT_TRUE(Pump([this] { return manager->battleOptionsReceived; }));
    Pump([] { return false; }, true, 5);
    EXPECT_EQ(BattleState::MyVehicle(), nullptr);
    // Comparing the whole list shows that the error came up once and that no other box was shown.
    EXPECT_EQ(shown, (std::vector<std::string>{Localizer::GetText("NTPConnectionError")}));
}

TEST_F(OwnSpawnTest, AfterADropTheRecordAndTheRowComeBackAtTheSavedPlace) {
    SetMode(1);
    // A failed ASSERT inside a helper returns only from the helper. This wrapper ends the test as
    // well, so the lines below do not use a vehicle that is missing.
    ASSERT_NO_FATAL_FAILURE(InPlayWithAnotherPlayer());
    VehicleController* before = BattleState::MyVehicle();
    before->transform()->SetPosition({5, 0, 7});
    // The shared pointers keep the record and the row alive after the vehicle is gone, so they can
    // be compared with what comes back.
    const std::shared_ptr<TankData> record = before->data;
    const std::shared_ptr<PlayerStat> row = before->statistics;
    row->score = 12;

    ASSERT_NO_FATAL_FAILURE(CutAndRejoin());
    const VehicleController* after = BattleState::MyVehicle();
    EXPECT_EQ(net::Network::CurrentRoom()->Name, "mine");
    EXPECT_EQ(after->transform()->position(), (engine::Vector3{5, 0, 7}));
    // Compared with the player's current number and not with the old record, so the check holds
    // whichever number the rejoin gives.
    EXPECT_EQ(after->data->playerId, net::Network::LocalPlayer().ActorNumber);
    EXPECT_EQ(after->data->playerName, record->playerName);
    // Compares pointers: it must be the same row object, not a copy with an equal score. The 12
    // points also have to show in the player's room property.
    EXPECT_EQ(after->statistics, row) << "the score row goes on";
    EXPECT_EQ(*net::Network::LocalPlayer().CustomProperties.Find("sc"), net::Value(12));
    EXPECT_EQ(server->battle().Starts().size(), 1u) << "the start is reported once";
    // One appearance for the first spawn and one for the return.
    EXPECT_EQ(mainTankAppeared, 2);
}

TEST_F(OwnSpawnTest, TheFirstJoinTakesTheHangarsSlotsAlongAndARejoinKeepsWhatIsLeft) {
    SetMode(1);
    using Catalogue = std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>;
    // Item 1 may be carried twice and item 40 once. With 5 of each in stock, the limit per battle
    // decides, not the stock.
    GameData::consumableInfos = std::make_unique<Catalogue>(Catalogue{
        {1, std::make_shared<ConsumableInfo>(Json{{"id", 1}, {"maxInBattle", 2}})},
        {40, std::make_shared<ConsumableInfo>(Json{{"id", 40}, {"maxInBattle", 1}, {"isSuperWeapon", true}})}});
    for (const std::int32_t id : {1, 40}) {
        ProfileGarage::consumableInventory[id] =
            std::make_shared<ConsumableProfileData>(Json{{"id", id}, {"count", 5}, {"deathTime", 2000000000}});
    }
    *ConsumablesInventory::inventoryList = {1, -1, -1};
    *SuperWeaponsInventory::inventoryList = {40};
    ASSERT_NO_FATAL_FAILURE(InPlayWithAnotherPlayer());
    using Carried = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // The share is 2 of item 1 and 1 of item 40; the slots holding -1 add nothing. The start
    // report carries the same numbers, written as strings.
    EXPECT_EQ(BattleState::battleInventory, (Carried{{1, 2}, {40, 1}}));
    ASSERT_EQ(server->battle().Starts().size(), 1u);
    EXPECT_EQ(server->battle().Starts()[0]["consumablesInBattle"].dump(), R"({"1":"2","40":"1"})");

    // One repair kit used; the hangar's lists would give the whole share again.
    BattleState::battleInventory[0].second = 1;
    ASSERT_NO_FATAL_FAILURE(CutAndRejoin());
    // One of item 1 is left, as before the drop. Filling the inventory again from the slots would
    // bring it back to 2.
    EXPECT_EQ(BattleState::battleInventory, (Carried{{1, 1}, {40, 1}}));
}

TEST_F(OwnSpawnTest, AShipComesBackOnTheWaterUpright) {
    SetMode(1);
    ASSERT_NO_FATAL_FAILURE(InPlayWithAnotherPlayer());
    // The game is switched once the vehicle is in play, so the first spawn is not affected and
    // only the return follows the rule for ships.
    GameData::SetCurrentGame(Game::Dolquay);
    VehicleController* before = BattleState::MyVehicle();
    before->transform()->SetPosition({5, 3, 7});
    before->transform()->SetRotation(engine::Quaternion::Euler(10.0f, 30.0f, 5.0f));

    ASSERT_NO_FATAL_FAILURE(CutAndRejoin());
    const engine::Transform* after = BattleState::MyVehicle()->transform();
    // The height of 3 becomes 0 while x and z stay. Of the rotation only the heading of 30 degrees
    // survives; the tilts of 10 and 5 degrees are levelled. The angles pass through a quaternion,
    // hence the small tolerance.
    EXPECT_EQ(after->position(), (engine::Vector3{5, 0, 7}));
    const engine::Vector3 angles = after->rotation().eulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 30.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
}

TEST_F(OwnSpawnTest, ADropWhileDestroyedComesBackAtASpawnPointWithFullArmour) {
    SetMode(1);
    // The tree of group and point is complete before the SpawnPoints component is added. It holds
    // a single point, so the place of the return is known: 40, 0, 60.
    engine::GameObject* points = engine::GameObject::Create("SpawnPoints_D");
    engine::GameObject* group = engine::GameObject::Create("0");
    group->transform()->SetParent(points->transform());
    engine::GameObject* point = engine::GameObject::Create("Point");
    point->transform()->SetParent(group->transform());
    point->transform()->SetPosition({40, 0, 60});
    points->AddComponent<SpawnPoints>();
    ASSERT_NO_FATAL_FAILURE(InPlayWithAnotherPlayer());
    VehicleController* before = BattleState::MyVehicle();
    before->transform()->SetPosition({5, 0, 7});
    // Copied as a number, because the old vehicle must not be read after the drop.
    const std::int32_t maxArmor = before->data->maxArmor;
    ASSERT_GT(maxArmor, 0);
    before->SetArmor(0);
    before->Explode();
    // Makes sure that the vehicle really lost armour; otherwise full armour after the return would
    // prove nothing.
    ASSERT_TRUE(before->data->armor < maxArmor);

    ASSERT_NO_FATAL_FAILURE(CutAndRejoin());
    const VehicleController* after = BattleState::MyVehicle();
    EXPECT_EQ(after->transform()->position(), (engine::Vector3{40, 0, 60})) << "not the place of the wreck";
    EXPECT_EQ(after->data->armor, maxArmor);
    EXPECT_TRUE(after->IsAvailable());
}

}  // namespace
