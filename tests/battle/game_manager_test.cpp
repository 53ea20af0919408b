/*
 * Drives a GameManager against a fake matchmaker and scripted network peers in stepped frames, and
 * checks how it picks a room, joins or gives up, and what it does once inside. The fixture leaves
 * the manager on an inactive object, so a test first sets the matchmaker's answers and lets peers
 * create rooms, and then OpenScene activates the manager and runs half a second of frames.
 * Outcomes are read from the current room, the fake's counters, the disconnect causes sent through
 * the Dispatcher and the scene that Loading was asked for. TeamTest builds on the same fixture for
 * the team request that follows a join.
 */
#include "src/battle/game_manager.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/net/writer.h"
#include "platform/physics/physics.h"
#include "platform/render/quality_settings.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_controller.h"
#include "src/battle/i_match_maker.h"
#include "src/battle/listed_room.h"
#include "src/battle/map_id.h"
#include "src/battle/profile_balance_log.h"
#include "src/battle/room_country_info.h"
#include "src/battle/stat_table_link.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/server/battle_server.h"
#include "src/server/manager.h"
#include "src/startup/loading.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/battle/join_reports.h"
#include "tests/testing/log_capture.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// Answers as scripted and counts what it was asked.
class FakeMatchMaker : public IMatchMaker {
public:
    std::int32_t GetTeamForNewPlayer(const TankData& /*record*/) override { return team; }
    std::optional<std::string> SelectExistingRoom(const std::string& roomName) override {
        existingAsked.push_back(roomName);
        return existing;
    }
    std::optional<std::string> SelectNewRoom(std::int32_t /*mapId*/, bool /*createIfNeeded*/, std::int32_t& playersCount,
                                             std::int32_t /*vehicleGroup*/) override {
        ++newAsked;
        playersCount = newCount;
        return newRoom;
    }

    // The same team goes to every record; TeamTest sets -1 to play a room without a place.
    std::int32_t team = 1;
    // With a name here the manager joins that room. The tests that need it to stay in the lobby
    // reset the name and set newCount to 0, while a count of -1 stands for a selection that found
    // nothing.
    std::optional<std::string> newRoom = "r";
    std::int32_t newCount = 1;
    // Empty by default, so a room that is looked up by name is not found.
    std::optional<std::string> existing;
    int newAsked = 0;
    std::vector<std::string> existingAsked;
};

// The causes the battle is left with.
class Causes {
public:
    // The Dispatcher is handed a pointer to this object, so the destructor has to unsubscribe the
    // same pair, or a later test's disconnect would call into a dead recorder.
    Causes() { Dispatcher::Subscribe(EventId::NetDisconnectWithCause, {this, &Causes::On}, 3); }
    ~Causes() { Dispatcher::Unsubscribe(EventId::NetDisconnectWithCause, {this, &Causes::On}); }
    std::vector<std::string> lines;

private:
    void On(EventId /*id*/, EventInfo* info) {
        // The cast gives null for a missing payload or one of another type, and such an event is
        // skipped.
        if (auto* text = dynamic_cast<EventInfo_S*>(info)) lines.push_back(text->str1);
    }
};

// The totals the game manager passed on.
class RecordedBalances : public ProfileBalanceLog {
public:
    // The link holds one raw pointer, so the destructor sets it back to null before this recorder
    // goes away.
    RecordedBalances() { UpwardLink<ProfileBalanceLog>::Install(this); }
    ~RecordedBalances() override { UpwardLink<ProfileBalanceLog>::Install(nullptr); }
    void LogBalanceChange(std::int32_t silverTotal, std::int32_t goldTotal) override {
        totals.emplace_back(silverTotal, goldTotal);
    }
    // Silver comes first and gold second in each pair.
    std::vector<std::pair<std::int32_t, std::int32_t>> totals;
};

class GameManagerTest : public kr_test::VehicleTest {
protected:
    GameManagerTest() {
        // The tests of the closed room count on these 45 seconds.
        GameData::reconnectTimeout = 45.0f;
        using P = VehicleInfo::VehicleParameter;
        GameManager::mainVehicleParameters = {{P::Armor, 100}, {P::Damage, 20},  {P::RocketDamage, 40},
                                              {P::Speed, 12},  {P::RoF, 1.5f},   {P::IRCMRoF, 0.5f}};
        connect = engine::GameObject::Create("Connect")->AddComponent<BattleConnectManager>();
        engine::GameObject* holder = engine::GameObject::Create("GameManager");
        // Switched off before the component is added, so the manager does not start until
        // OpenScene, when matchMaker and the test's own settings are in place.
        holder->SetActive(false);
        manager = holder->AddComponent<GameManager>();
        manager->matchMaker = matchMaker;
    }

    // A peer of the battle's lobby (made before the manager connects, so it is listed at once).
    net::ScriptedPeer& Peer(const std::string& id) {
        // The peer uses the same application id and room version as the manager; with either one
        // different it would not share the manager's lobby, and its rooms would not be offered.
        return room.AddPeer(id, GameManager::netAppIds[static_cast<std::size_t>(GameData::CurInterface())],
                            GameManager::NetRoomVersion());
    }
    // Half a second is five frames, enough here to connect, receive the room list and join an open
    // room.
    void OpenScene() {
        manager->gameObject()->SetActive(true);
        Step(0.5);
    }
    void Step(double seconds) {
        // Repeated additions of 0.1 drift: ten of them from zero give 0.9999999999999999, which is
        // still below 1.0. The tolerance of 1e-9 stops the loop there instead of running an
        // eleventh frame, which would upset the tests that measure timeouts.
        for (const double end = now + seconds; now < end - 1e-9;) {
            now += 0.1;
            runtime.RunFrames(1, 0.1f);
        }
    }
    // Dereferences the room without a check, so tests assert InRoom before they call it.
    const net::Room& CurrentRoom() const { return *net::Network::CurrentRoom(); }

    // Shared with the manager, so an answer changed in the middle of a test applies to its next
    // question. The initializer runs before the constructor body, which already hands the pointer
    // on.
    std::shared_ptr<FakeMatchMaker> matchMaker = std::make_shared<FakeMatchMaker>();
    BattleConnectManager* connect = nullptr;
    GameManager* manager = nullptr;
    Causes causes;
};

TEST_F(GameManagerTest, TheRoomListLeadsIntoTheRoomTheMatchMakerChose) {
    net::ScriptedPeer& master = Peer("a");
    Step(0.1);
    // The room has to exist before OpenScene, so that it is in the list when the manager asks for
    // a room.
    master.CreateRoom("r", net::RoomOptions{});
    OpenScene();
    ASSERT_TRUE(net::Network::InRoom());
    EXPECT_EQ(CurrentRoom().Name, "r");
    EXPECT_EQ(matchMaker->newAsked, 1);
    EXPECT_GT(manager->MyJoinRoomTime, 0.0);
    EXPECT_EQ(net::Network::AppId(), GameManager::netAppIds[8]);
}

TEST_F(GameManagerTest, AJoinIsReportedUnderTheMapOfTheRoomThenTheBattleScreen) {
    ProfileInfo::level = 7;
    ProfileInfo::currentVehicle = 3;
    ProfileInfo::fuel = 12.0;
    net::ScriptedPeer& master = Peer("a");
    Step(0.1);
    net::RoomOptions options;
    options.CustomRoomProperties = {{"mp", static_cast<std::int32_t>(MapId::scnb_ug_sinai)}};
    // Naming the key for the lobby puts the map number into the room list as well as into the
    // joined room.
    options.CustomRoomPropertiesForLobby = {"mp"};
    master.CreateRoom("r", options);
    // Set up before OpenScene, because the join happens inside that call.
    kr_test::JoinReports reports;
    OpenScene();
    ASSERT_TRUE(net::Network::InRoom());
    // The 7, 12 and 3 are the level, the fuel of 12.0 as a whole number and the current vehicle
    // set at the top of the test.
    EXPECT_EQ(reports.lines,
              kr_test::JoinReports::Join("scnb_ug_sinai", "Deathmatch", 7, 12, 3,
                                         render::QualitySettings::GetQualityLevel()));
}

TEST(GameManagerFoldersTest, EachTitlesResourcesLieInTheFolderOfItsInterfaceName) {
    EXPECT_EQ(GameManager::CurrentResourcesFolder(), "Ugrastan");
    EXPECT_EQ(GameManager::GetResourceFolderForGame(Game::Gorvint), "Gorvint");
    EXPECT_EQ(GameManager::GetResourceFolderForGame(Game::GorvintAmazon), "Gorvint");
    // The capture starts after the successful lookups, so the single error counted belongs to the
    // title that has no folder.
    kr_test::LogCapture log;
    EXPECT_EQ(GameManager::GetResourceFolderForGame(Game::Tanks), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(GameManager::IsStandAlone());
    static_assert(std::is_same_v<decltype(GameManager::PROLONG_PRICE_INCREASE_RATIO), const float>,
                  "prolongation prices grow by a float ratio, as the bonus prices do");
}

TEST_F(GameManagerTest, MoneyChangesReachTheBalanceLogAsSilverThenGoldWhileTheManagerLives) {
    RecordedBalances log;
    OpenScene();
    // The event carries gold 7 and then silver 300, while the log takes silver first, so the
    // manager has to swap them to give {300, 7}.
    EventInfo_II goldThenSilver(7, 300);
    Dispatcher::SendLocalEvent(EventId::ProfileMoneyChange, &goldThenSilver);
    EXPECT_EQ(log.totals, (std::vector<std::pair<std::int32_t, std::int32_t>>{{300, 7}}));

    // Destroying the manager must end its subscription: the same event sent again leaves the log
    // at one entry.
    engine::GameObject::DestroyImmediate(manager->gameObject());
    Dispatcher::SendLocalEvent(EventId::ProfileMoneyChange, &goldThenSilver);
    EXPECT_EQ(log.totals.size(), 1u);
}

TEST_F(GameManagerTest, APreviousRoomFromTheHangarIsLookedForAndWithoutItTheBattleIsLeft) {
    // Must be set before OpenScene, since the manager reads it when the first room list arrives.
    matchMaker->SetPreviousRoom("gone");
    OpenScene();
    EXPECT_EQ(matchMaker->existingAsked, (std::vector<std::string>{"gone"}));
    // A missing previous room does not fall back to a new selection; the player goes to the hangar
    // instead.
    EXPECT_EQ(matchMaker->newAsked, 0);
    EXPECT_EQ(Loading::SceneToLoad(), "scnh_ug_standart");
}

TEST_F(GameManagerTest, ACreatedRoomWaitsForItsOwnJoin) {
    // No name with a count of 0 means a room is being created, so the manager stays where it is
    // and neither joins nor loads the hangar. Nobody creates one here, which leaves that waiting
    // state to be seen.
    matchMaker->newRoom.reset();
    matchMaker->newCount = 0;
    OpenScene();
    EXPECT_EQ(Loading::SceneToLoad(), std::nullopt);
}

TEST_F(GameManagerTest, AReconnectRejoinsTheListedRoomWithoutTheMatchMaker) {
    net::ScriptedPeer& master = Peer("a");
    Step(0.1);
    master.CreateRoom("old", net::RoomOptions{});
    // A remembered room name is what turns this start into a reconnect. The fake would offer "r",
    // so landing in "old" with newAsked at 0 shows that the matchmaker was passed over.
    connect->LastRoomName = "old";
    OpenScene();
    ASSERT_TRUE(net::Network::InRoom());
    EXPECT_EQ(CurrentRoom().Name, "old");
    EXPECT_EQ(matchMaker->newAsked, 0);
}

TEST_F(GameManagerTest, ASecondRoomListInBattleEndsTheBattle) {
    net::ScriptedPeer& master = Peer("a");
    Step(0.1);
    master.CreateRoom("r", net::RoomOptions{});
    OpenScene();
    // Set by hand, so that the next room list arrives as it would in a running battle.
    battle->playerInBattle = true;
    Dispatcher::SendLocalEvent(EventId::NetRoomListReceived);
    EXPECT_TRUE(BattleController::IsBattleFinished());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "<color=yellow>End battle! Cause = AlreadyInBattle; </color>"));
}

// Outside the lobby a new selection finds nothing (count -1) and would send the player back.
TEST_F(GameManagerTest, ARoomListArrivingWhileTheChosenRoomIsJoinedLeavesTheChoice) {
    net::ScriptedPeer& master = Peer("a");
    Step(0.1);
    master.CreateRoom("r", net::RoomOptions{});
    // Keeps the manager in the lobby after OpenScene, so the test can start the join itself and
    // catch the moment before it completes.
    matchMaker->newRoom.reset();
    matchMaker->newCount = 0;
    OpenScene();
    ASSERT_TRUE(net::Network::JoinRoom("r"));
    ASSERT_TRUE(net::Network::IsJoining());
    // If the manager asked again it would now get the answer that leads to the hangar. newAsked
    // staying at 1 and no scene to load show that it did not ask.
    matchMaker->newCount = -1;
    Dispatcher::SendLocalEvent(EventId::NetRoomListReceived);
    EXPECT_EQ(matchMaker->newAsked, 1);
    EXPECT_EQ(Loading::SceneToLoad(), std::nullopt);
    // The join that was under way still has to complete after the extra list.
    Step(0.3);
    ASSERT_TRUE(net::Network::InRoom());
    EXPECT_EQ(CurrentRoom().Name, "r");
}

TEST_F(GameManagerTest, ARoomThatNeverOpensGivesUpAfterTheReconnectTimeout) {
    net::ScriptedPeer& master = Peer("a");
    Step(0.1);
    net::RoomOptions closed;
    // The fake still chooses "r", but a closed room refuses the join, so the manager keeps waiting
    // for it to open.
    closed.IsOpen = false;
    master.CreateRoom("r", closed);
    OpenScene();
    // With the 0.5 seconds of OpenScene this makes 44.5, just short of the 45 second timeout. The
    // next step brings it to 46.5, and the cause must have been sent by then.
    Step(44.0);
    EXPECT_TRUE(causes.lines.empty());
    Step(2.0);
    EXPECT_EQ(causes.lines, (std::vector<std::string>{"RoomWasNotOpened"}));
    EXPECT_FALSE(net::Network::InRoom());
}

TEST_F(GameManagerTest, ARefusedRoomCreationGoesBackToTheHangar) {
    net::ScriptedPeer& other = Peer("a");
    Step(0.1);
    other.CreateRoom("taken", net::RoomOptions{});
    // The manager must not join a room of its own accord here, because the refused creation has to
    // happen from the lobby.
    matchMaker->newRoom.reset();
    matchMaker->newCount = 0;
    OpenScene();
    // The peer already holds a room of this name, so the creation fails.
    net::Network::CreateRoom("taken", net::RoomOptions{});
    Step(0.3);
    EXPECT_EQ(causes.lines, (std::vector<std::string>{"CreateRoomFailed"}));
    EXPECT_EQ(Loading::SceneToLoad(), "scnh_ug_standart");
}

TEST_F(GameManagerTest, TheCreatorWritesTheCreationTimeAndHidesTheRoomWhenItIsOld) {
    // The lifetime is in minutes, so 5 gives 300 seconds.
    GameData::BattleRoomLifetime = 5.0f;
    matchMaker->newRoom.reset();
    matchMaker->newCount = 0;
    OpenScene();
    net::Network::CreateRoom("mine", net::RoomOptions{});
    Step(0.3);
    ASSERT_TRUE(net::Network::InRoom());
    EXPECT_TRUE(manager->isRoomCreator);
    // The creation time is the network time in seconds, written by the manager under "ct"; the
    // options above did not contain it.
    const double created = CurrentRoom().CustomProperties.Find("ct")->AsDouble();
    EXPECT_NEAR(created, now, 0.3);
    // The room is at most 0.3 seconds old before this step, so its age is at most 299.3 and it
    // stays listed. Two more seconds put it past 300, and it is hidden and closed.
    Step(299.0);
    EXPECT_TRUE(CurrentRoom().IsVisible);
    Step(2.0);
    EXPECT_FALSE(CurrentRoom().IsVisible);
    EXPECT_FALSE(CurrentRoom().IsOpen);
}

TEST_F(GameManagerTest, AMasterByTheSwitchKeepsTheCreatorsTime) {
    // Half a minute, so a room is old after 30 seconds.
    GameData::BattleRoomLifetime = 0.5f;
    net::ScriptedPeer& creator = Peer("a");
    Step(0.1);
    net::RoomOptions options;
    // A creation time of -50 makes the room more than 50 seconds old from the start. Had the new
    // master written its own time, the room would look about a second old and stay visible.
    options.CustomRoomProperties = {{"ct", -50.0}};
    creator.CreateRoom("r", options);
    OpenScene();
    ASSERT_TRUE(net::Network::InRoom());
    // The local player becomes master without having created the room, which is why isRoomCreator
    // stays false below.
    creator.SetMasterClient(net::Network::LocalPlayer().ActorNumber);
    Step(1.5);
    EXPECT_FALSE(manager->isRoomCreator);
    EXPECT_EQ(CurrentRoom().CustomProperties.Find("ct")->AsDouble(), -50.0);
    EXPECT_FALSE(CurrentRoom().IsVisible) << "the age counts from the creator's time";
}

TEST_F(GameManagerTest, OffAHandheldTheBattleSolvesThePhysicsInTwentyFourIterations) {
    const int before = physics::Physics::defaultSolverIterations();
    // If the default were already 24, the check at the end would pass without the manager doing
    // anything.
    ASSERT_NE(before, 24);
    net::ScriptedPeer& master = Peer("a");
    Step(0.1);
    master.CreateRoom("r", net::RoomOptions{});
    OpenScene();
    EXPECT_EQ(physics::Physics::defaultSolverIterations(), 24);
}

TEST_F(GameManagerTest, TheMasterCountsTheTeamsIntoCntr) {
    // The country entries travel as custom network values, so their types are registered before a
    // room carries them.
    GameData::NetSerializersRegistration();
    SetMode(2);
    matchMaker->newRoom.reset();
    matchMaker->newCount = 0;
    OpenScene();
    net::RoomOptions options;
    // The position in the array is the team number. Both entries start at 0 players, and the
    // manager has to change the counts while keeping the country codes.
    options.CustomRoomProperties = {
        {"cntr", net::ObjectArray{RoomCountryInfo("RU", 0).ToValue(), RoomCountryInfo("**", 0).ToValue()}}};
    net::Network::CreateRoom("mine", options);
    Step(0.3);
    // One bot joins team 0 and two join team 1, which gives the expected counts of 1 and 2.
    SpawnBot(901, 0);
    SpawnBot(902, 1);
    SpawnBot(903, 1);
    // SpawnBot alone is not relied on to announce the vehicles; this event triggers the count, and
    // the following step lets the new property arrive.
    Dispatcher::SendLocalEvent(EventId::TankJoinedBattle);
    Step(0.1);
    const auto countries = ListedRoom::Countries(CurrentRoom().CustomProperties);
    ASSERT_TRUE(countries);
    EXPECT_EQ((*countries)[0], RoomCountryInfo("RU", 1));
    EXPECT_EQ((*countries)[1], RoomCountryInfo("**", 2));
}

// A stat table on screen that counts its refills.
class ShownTable : public StatTableLink {
public:
    void Refresh(const Rows& /*rows*/) override { ++refills; }
    bool OnScreen() const override { return true; }
    // Goes up by one for each refresh, whatever rows are passed.
    int refills = 0;
};

TEST_F(GameManagerTest, AVehicleJoiningALaterConnectionStartsTheServersBattleTimerAndEveryJoinRefillsTheTable) {
    net::ScriptedPeer& master = Peer("a");
    Step(0.1);
    master.CreateRoom("r", net::RoomOptions{});
    OpenScene();
    ASSERT_TRUE(net::Network::InRoom());
    auto* report = engine::GameObject::Create("Report")->AddComponent<Http::BattleServer>();
    ShownTable table;
    // The link now points at a local variable. It is cleared at the end of the test, so the checks
    // in between use EXPECT: a failing ASSERT would return early and leave the link dangling.
    UpwardLink<StatTableLink>::Install(&table);
    // The first join comes before the own vehicle exists: the table is refilled, but the battle
    // timer does not start.
    Dispatcher::SendLocalEvent(EventId::TankJoinedBattle);
    EXPECT_FALSE(report->isBattleBegin) << "not before the own vehicle exists";
    EXPECT_EQ(table.refills, 1);

    // Now the player owns a vehicle. Both flags are cleared next, so finding them true can only be
    // the work of the second event.
    MakeMine(Spawn(net::Network::LocalPlayer().ActorNumber));
    battle->roomWasFulled = false;  // the clocks never started in this scene
    report->isBattleBegin = false;
    Dispatcher::SendLocalEvent(EventId::TankJoinedBattle);
    EXPECT_TRUE(battle->roomWasFulled);
    EXPECT_TRUE(report->isBattleBegin);
    EXPECT_EQ(table.refills, 2);
    UpwardLink<StatTableLink>::Install(nullptr);
}

// A team request as a peer's client sends it over the network.
void RequestTeamFrom(std::int32_t sender, std::int32_t recordPlayerId) {
    TankData record;
    record.playerId = recordPlayerId;
    const EventInfo_U request(net::ObjectArray{net::CustomTypes::Make(record)});
    net::Writer out;
    // The event id and its payload are written as the adapter's body, wrapped in a custom value
    // with its type code and given straight to the receiving handler, so no peer has to send
    // anything.
    Dispatcher::NetEventAdapter::WriteBody(out, static_cast<std::int32_t>(EventId::FirstRequestToMaster), &request);
    net::CustomValue body;
    body.code = Dispatcher::NetEventAdapter::TYPE_CODE;
    body.bytes = out.Take();
    Dispatcher::OnNetEvent(Dispatcher::DISPATCHER_EVENT_CODE, net::Value(std::move(body)), sender);
}

std::size_t DispatcherEvents(const net::ScriptedPeer& peer) {
    std::size_t count = 0;
    // Each comparison adds 0 or 1; events with other codes, such as those of the network itself,
    // are left out.
    for (const net::EventMessage& event : peer.Events()) count += event.Code == Dispatcher::DISPATCHER_EVENT_CODE;
    return count;
}

TEST_F(GameManagerTest, TheMasterAnswersATeamRequestOnlyToItsOwnSender) {
    GameData::NetSerializersRegistration();
    matchMaker->newRoom.reset();
    matchMaker->newCount = 0;
    net::ScriptedPeer& asker = Peer("a");
    net::ScriptedPeer& bystander = Peer("b");
    OpenScene();
    net::Network::CreateRoom("mine", net::RoomOptions{});
    Step(0.3);
    asker.JoinRoom("mine");
    bystander.JoinRoom("mine");
    Step(0.3);
    // Whatever the peers received while joining is dropped, so the counts below hold only answers
    // to the requests.
    asker.ClearReceived();
    bystander.ClearReceived();

    // The asker sends a record that names the bystander, and the master must stay silent.
    RequestTeamFrom(asker.Actor(), bystander.Actor());
    Step(0.2);
    EXPECT_EQ(DispatcherEvents(asker), 0u) << "a record of another player is refused";

    // With a matching record there is exactly one answer, and the bystander in the same room must
    // not see it.
    RequestTeamFrom(asker.Actor(), asker.Actor());
    Step(0.2);
    EXPECT_EQ(DispatcherEvents(asker), 1u);
    EXPECT_EQ(DispatcherEvents(bystander), 0u);
}

TEST_F(GameManagerTest, TheMasterKnowsItsOwnTeamWithinItsRequest) {
    GameData::NetSerializersRegistration();
    matchMaker->newRoom.reset();
    matchMaker->newCount = 0;
    OpenScene();
    net::Network::CreateRoom("mine", net::RoomOptions{});
    Step(0.3);
    TankData record;
    record.playerId = net::Network::LocalPlayer().ActorNumber;
    EventInfo_U request(net::ObjectArray{net::CustomTypes::Make(record)});
    // The local player is the master, so the request is handled inside this call. No frame is
    // stepped before the check, and the 1 is the fake's team.
    Dispatcher::Send(EventId::FirstRequestToMaster, &request, Dispatcher::EventTargetType::ToMaster);
    EXPECT_EQ(manager->MatchedTeam, 1);
}

TEST_F(GameManagerTest, ANonMasterIgnoresTeamRequests) {
    GameData::NetSerializersRegistration();
    net::ScriptedPeer& master = Peer("a");
    net::ScriptedPeer& asker = Peer("b");
    Step(0.1);
    master.CreateRoom("r", net::RoomOptions{});
    // The manager joins the peer's room here and is therefore not its master.
    OpenScene();
    asker.JoinRoom("r");
    Step(0.3);
    asker.ClearReceived();
    // The request is valid in itself, sent and signed by the same player, so the silence comes
    // only from the manager not being master.
    RequestTeamFrom(asker.Actor(), asker.Actor());
    Step(0.2);
    EXPECT_EQ(DispatcherEvents(asker), 0u);
}

TEST_F(GameManagerTest, ThePlayersPropertiesCarryTheRecordAndTheKeptScores) {
    net::ScriptedPeer& master = Peer("a");
    Step(0.1);
    master.CreateRoom("r", net::RoomOptions{});
    OpenScene();
    TankData record;
    record.armor = 80;
    record.maxArmor = 100;
    record.speed = 12.5f;
    record.takenDamageRatio = 1.0f;
    PlayerStat kept;
    kept.score = 30;
    kept.deaths = 2;
    kept.kills = 4;
    // Armour and speed come from the record, while score, deaths and kills come from the kept
    // statistics.
    GameManager::SetPlayerProperties(record, &kept);
    const net::Hashtable& mine = net::Network::LocalPlayer().CustomProperties;
    EXPECT_EQ(*mine.Find("hl"), net::Value(80));
    EXPECT_EQ(*mine.Find("mar"), net::Value(100));
    EXPECT_EQ(*mine.Find("sp"), net::Value(12.5f));
    EXPECT_EQ(*mine.Find("tdr"), net::Value(1.0f));
    EXPECT_EQ(*mine.Find("sc"), net::Value(30));
    EXPECT_EQ(*mine.Find("dt"), net::Value(2));
    EXPECT_EQ(*mine.Find("kl"), net::Value(4));
    EXPECT_FALSE(mine.Contains("pl")) << "no platoons, no list";
    // Without statistics the score is written as 0, replacing the 30 from before rather than
    // leaving it.
    GameManager::SetPlayerProperties(record, nullptr);
    EXPECT_EQ(*net::Network::LocalPlayer().CustomProperties.Find("sc"), net::Value(0));
}

class TeamTest : public GameManagerTest {
protected:
    TeamTest() {
        GameData::NetSerializersRegistration();
        SetMode(2);
        // A placeholder until AsMaster puts in the real actor number.
        record->playerId = 1;
    }
    // Resets the fake's room so the manager does not join one, then creates a room, which makes
    // the local player its master. The actor number is known only after the join, so the record is
    // completed last.
    void AsMaster() {
        matchMaker->newRoom.reset();
        matchMaker->newCount = 0;
        OpenScene();
        net::Network::CreateRoom("mine", net::RoomOptions{});
        Step(0.3);
        record->playerId = net::Network::LocalPlayer().ActorNumber;
    }
    std::shared_ptr<TankData> record = std::make_shared<TankData>();
};

TEST_F(TeamTest, InADeathmatchEveryoneIsInTeamZeroWithoutAsking) {
    // Replaces the team mode set in the constructor and has to come before the room is joined. The
    // fake would answer 1, so the 0 below comes from the mode.
    SetMode(1);
    AsMaster();
    manager->StartRoutine(manager->ObtainTeam(record));
    EXPECT_EQ(manager->MatchedTeam, 0);
}

TEST_F(TeamTest, TheMasterKnowsItsTeamInTheFrameItAsks) {
    AsMaster();
    // The routine runs up to its first wait inside StartRoutine, so a master has its answer with
    // no frame in between.
    manager->StartRoutine(manager->ObtainTeam(record));
    EXPECT_EQ(manager->MatchedTeam, 1);
}

TEST_F(TeamTest, NoPlaceLeavesTheBattle) {
    // Set before the join, because joining already triggers the player's own team request.
    matchMaker->team = -1;
    AsMaster();
    Step(3.2);  // a master alone waits out its own orderly disconnect
    EXPECT_EQ(causes.lines, (std::vector<std::string>{"NoPlaceInRoomForPlayer"}));
    EXPECT_EQ(Loading::SceneToLoad(), "scnh_ug_standart");
}

TEST_F(TeamTest, NoAnswerWithinSixSecondsLeavesTheBattle) {
    net::ScriptedPeer& master = Peer("a");
    Step(0.1);
    master.CreateRoom("r", net::RoomOptions{});
    OpenScene();
    // -2 means that no answer has arrived yet; -1 would be a refusal.
    EXPECT_EQ(manager->MatchedTeam, -2) << "the own spawn asks on joining";
    // At most 5.9 seconds have passed since the scene opened, so the limit of six is not reached
    // yet. The next step goes well beyond it and leaves time for the disconnect.
    Step(5.4);
    EXPECT_TRUE(causes.lines.empty());
    Step(4.0);  // the silent master does not answer the orderly disconnect either
    EXPECT_EQ(causes.lines, (std::vector<std::string>{"NoResponseFromMaster"}));
    EXPECT_FALSE(net::Network::IsConnected());
    EXPECT_EQ(Loading::SceneToLoad(), "scnh_ug_standart");
}

TEST_F(GameManagerTest, TheRoomVersionCarriesTheRegionAndOnlyOnMobileTheMobileMark) {
    // Players are divided by platform, yet the expected version has only the region postfix,
    // because the test does not run on a mobile device.
    GameData::divideMobilePlayers = true;
    EXPECT_EQ(GameManager::NetRoomVersion(), std::string("v9.6") + Http::Manager::NetPostfix());
}

}  // namespace
