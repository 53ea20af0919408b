// The master's bonuses with a scripted peer in the test room: kill bonuses by weight with the
// level's gold weight, none for no experience, above the wreck, the gold-rush leader's pot; and the
// map-bonus rounds: the room's count filled up to the option and 15 at most, the interval at least
// 3 s, none when one clan has the room, the timing taken over from "nbr", nothing written by a
// master that left before the battle options came.
#include "src/weapons/bonus_dispatcher.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "src/battle/battle_controller.h"
#include "src/battle/gold_rush.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/server/battle_server.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/bonus_info.h"
#include "src/weapons/bonus_points.h"
#include "tests/testing/log_capture.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;

// One bonus event unpacked from the peer's side: the four entries of its "data" array, in the
// order they are sent. The values are copied out, so tests can compare them after the peer's event
// list has grown.
struct Announced {
    std::string name;
    engine::Vector3 position;
    bool mapBonus = false;
    BonusInfo info;
};

// The tests act on the master's side and check what reached the peer, so a bonus counts here only
// once it has passed through the room as an event.
class BonusDispatcherTest : public kr_test::VehicleTest {
protected:
    // The net type is registered first because the announcements carry a BonusInfo as a custom
    // value, which Bonuses() reads back. The victim is player 2 and the attacker player 3; tests
    // rely on these ids in their kill events and in the owner check.
    BonusDispatcherTest() {
        BonusInfo::RegisterNetType();
        Join(false);
        SetMode(static_cast<std::int32_t>(GameData::GameMode::Deathmatch));
        dispatcher = engine::GameObject::Create("Bonuses")->AddComponent<BonusDispatcher>();
        victim = Spawn(2, 0, "Wolves");
        attacker = Spawn(3, 0, "Bears");
        victim->SetMaxArmor(300);
    }
    // The events 3 the peer has seen.
    std::vector<Announced> Bonuses() {
        // Events still under way must reach the peer before its list is read. The list is not
        // emptied, so a second call returns the earlier bonuses too, and each call also moves the
        // room's time on by 0.1 s.
        Run(0.1);
        std::vector<Announced> bonuses;
        for (const net::EventMessage& event : peer->Events()) {
            if (event.Code != BonusDispatcher::BONUS_SPAWN_EVENT) continue;
            const auto* content = event.Content.Get<net::Hashtable>();
            const net::Value* data = content != nullptr ? content->Find("data") : nullptr;
            const auto* values = data != nullptr ? data->Get<net::ObjectArray>() : nullptr;
            // An event of another shape is skipped rather than failed here; it shows up as a wrong
            // count in the test that called.
            if (values == nullptr || values->size() != 4) continue;
            Announced bonus{(*values)[0].AsString(), *(*values)[1].Get<engine::Vector3>(), (*values)[2].AsBool(), {}};
            if (const auto info = (*values)[3].GetCustom<BonusInfo>()) bonus.info = *info;
            bonuses.push_back(bonus);
        }
        return bonuses;
    }
    // Sets the weights in the shared bonus table, so it has to run before the bonus is generated.
    // The least gold weight is fixed at 10, which matters only where the level brings gold below
    // it.
    static void Chances(std::int32_t gold, std::int32_t silver, std::int32_t experience) {
        GameData::BonusChances& chances = *GameData::BonusChancesData();
        chances.goldChance = gold;
        chances.goldChanceMin = 10;
        chances.silverChance = silver;
        chances.experienceChance = experience;
    }

    BonusDispatcher* dispatcher = nullptr;
    TestVehicle* victim = nullptr;
    TestVehicle* attacker = nullptr;
};

TEST_F(BonusDispatcherTest, AtLevelFourteenTheGoldWeightIsItsLeast) {
    Chances(200, 10, 0);
    attacker->data->playerLevel = 14;  // 200 - 196 below the least 10
    // A fixed seed repeats the same draws on each run, so the bounds below cannot fail by chance.
    MiscTools::random.Seed(7);
    for (int i = 0; i < 400; ++i) BonusDispatcher::GenerateKillBonus(victim, attacker);
    int gold = 0;
    const std::vector<Announced> bonuses = Bonuses();
    ASSERT_EQ(bonuses.size(), 400u);
    // With gold at its least weight 10 against silver's 10, the expected count is 400 x 10 / 20 =
    // 200. The bounds leave 40 on either side, four standard deviations, and still exclude the 114
    // of an unclamped weight.
    for (const Announced& bonus : bonuses) gold += bonus.name == "Bonus_Gold" ? 1 : 0;
    EXPECT_GT(gold, 160);  // about half; a weight of 4 would give about 114
    EXPECT_LT(gold, 240);
}

// Without a place the bonus takes the wreck's and is lifted, so y goes from 0 to 0.5; a place
// passed in is used unchanged. The owner is the victim's id 2, not the attacker's 3, and point
// index 0 goes with a bonus that was not put on a map point.
TEST_F(BonusDispatcherTest, AKillBonusLiesHalfAUnitAboveTheWreckAndNamesItsOwner) {
    Chances(200, 0, 0);
    victim->transform()->SetPosition({3, 0, 4});
    BonusDispatcher::GenerateKillBonus(victim, attacker);
    BonusDispatcher::GenerateKillBonus(victim, attacker, {7, 7, 7});
    const std::vector<Announced> bonuses = Bonuses();
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0].name, "Bonus_Gold");
    EXPECT_FALSE(bonuses[0].mapBonus);
    EXPECT_EQ(bonuses[0].position, (engine::Vector3{3, 0.5f, 4}));
    EXPECT_EQ(bonuses[0].info.amount, 1);
    EXPECT_EQ(bonuses[0].info.ownerId, 2);
    EXPECT_EQ(bonuses[0].info.pointIndex, 0);
    EXPECT_EQ(bonuses[1].position, (engine::Vector3{7, 7, 7}));
}

// The same dispatcher gets the same tank kill under two titles, so the choice must follow the
// title that is current when the event comes. Under Gorvint only the crash drops a bonus, at the
// place its event carries; under Zundrak the tank kill drops one at the wreck, with y = 1 - 2 =
// -1.
TEST_F(BonusDispatcherTest, TheKillEventsOfEachTitleAndWhereTheirBonusesDrop) {
    Chances(200, 0, 0);
    victim->transform()->SetPosition({3, 1, 4});
    EventInfo_III tankKill(2, 3, 0);
    EventInfo_IIV crash(2, 2, {7, 7, 7});  // a helicopter may crash by itself
    GameData::SetCurrentGame(Game::Gorvint);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &tankKill);
    Dispatcher::SendLocalEvent(EventId::HelicopterKilled, &crash);
    GameData::SetCurrentGame(Game::Zundrak);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &tankKill);
    const std::vector<Announced> bonuses = Bonuses();
    ASSERT_EQ(bonuses.size(), 2u) << "the helicopter title drops none for a tank kill";
    EXPECT_EQ(bonuses[0].position, (engine::Vector3{7, 7, 7}));
    EXPECT_EQ(bonuses[1].position, (engine::Vector3{3, -1, 4})) << "two units below the wreck";
}

TEST_F(BonusDispatcherTest, NoExperienceDropsNothingAndNoVictimIsLogged) {
    // Only experience has a weight, so the draw can fall on nothing else, and the victim's armour
    // of 2 is too little to earn any. The two calls with a missing vehicle must also end without
    // an announcement.
    Chances(0, 0, 600);
    victim->SetMaxArmor(2);
    BonusDispatcher::GenerateKillBonus(victim, attacker);
    BonusDispatcher::GenerateKillBonus(nullptr, attacker);
    BonusDispatcher::GenerateKillBonus(victim, nullptr);
    EXPECT_TRUE(Bonuses().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GenerateKillBonus(): no victim specified!"));
}

TEST_F(BonusDispatcherTest, TheLeadersWreckDropsThePotAndTheLeaderIsCleared) {
    GoldRush::ActivateForBattle();
    // The leader is held twice, in the GoldRush instance and in the room's "goldLeader" property,
    // and both are set to the victim's id 2. The kill must reset both to 0. A single announced
    // bonus shows that the pot of 60 comes in place of an ordinary kill bonus, not beside it.
    GoldRush::Instance()->currentStake = 60;
    GoldRush::Instance()->leader = 2;
    net::Network::SetRoomProperties(net::Hashtable{{"goldLeader", net::Value(2)}});
    EventInfo_III killed(2, 3, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &killed);
    const std::vector<Announced> bonuses = Bonuses();
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_EQ(bonuses[0].name, "Bonus_GoldRush");
    EXPECT_EQ(bonuses[0].info.amount, 60);
    EXPECT_EQ(GoldRush::Leader(), 0);
    EXPECT_EQ(net::Network::CurrentRoom()->CustomProperties.Find("goldLeader")->AsInt(-1), 0);
}

// Adds what a map round needs besides the dispatcher: loaded battle options and a set of numbered
// points. There are 20 points, more than the cap of 15, so the cap and not a lack of points limits
// a full round.
class MapBonusRoundsTest : public BonusDispatcherTest {
protected:
    MapBonusRoundsTest() {
        Spawn(4, 0, "");
        auto* server = engine::GameObject::Create("Report")->AddComponent<Http::BattleServer>();
        server->options.loaded = true;
        options = &server->options.bonusDispatcher;
        engine::GameObject* points = engine::GameObject::Create("BonusPoints");
        // The root stays inactive until its children and its component are in place, so
        // BonusPoints first becomes active with all 20 points to read.
        points->SetActive(false);
        for (int i = 1; i <= 20; ++i) {
            engine::GameObject::Create("Point" + std::to_string(i))->transform()->SetParent(points->transform());
        }
        points->AddComponent<BonusPoints>();
        points->SetActive(true);
    }
    // Steps the room and the engine's frames in turn, since the rounds run as a routine on frames
    // but are timed by the network clock. The 1e-9 absorbs rounding: ten additions of 0.1 come to
    // just under 1.0 and would otherwise cause an eleventh step.
    void Advance(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += 0.1) {
            Run(0.1);
            runtime.RunFrames(1, 0.1f);
        }
    }
    // A missing property gives -1, which no count or time written by a round can equal.
    static double RoomDouble(const char* key) {
        const net::Value* value = net::Network::CurrentRoom()->CustomProperties.Find(key);
        return value != nullptr ? value->AsDouble() : -1.0;
    }
    // Points into the server's own options, so a change made in mid-test is seen by the running
    // routine.
    Http::BonusDispatcher* options = nullptr;
};

TEST_F(MapBonusRoundsTest, ARoundFillsTheRoomUpToTheOptionAndFifteenAtMost) {
    // The room already counts 3 bonuses, so the first round adds one and brings "bc" to 4.
    net::Network::SetRoomProperties(net::Hashtable{{"bc", net::Value(3)}});
    dispatcher->StartRoutine(dispatcher->CheckRoomBonuses(true));
    Advance(0.5);
    std::vector<Announced> bonuses = Bonuses();
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_TRUE(bonuses[0].mapBonus);
    EXPECT_GE(bonuses[0].info.pointIndex, 1);
    EXPECT_EQ(RoomDouble("bc"), 4.0);
    // These changes come after the first round has set the time of the next, so the shorter
    // interval does not bring that round forward. The option of 20 is cut to 15, and with "bc"
    // back at 0 the round adds 15; with the one from before, the peer has seen 16.
    options->bonusesInRoom = 20;
    options->bonusRefreshInterval = 1.0f;
    net::Network::SetRoomProperties(net::Hashtable{{"bc", net::Value(0)}});
    Advance(60.5);  // the next round, 60 s after the first
    bonuses = Bonuses();
    EXPECT_EQ(bonuses.size(), 16u);
    EXPECT_EQ(RoomDouble("bc"), 15.0);
}

TEST_F(MapBonusRoundsTest, AnIntervalOfOneCountsAsThreeSeconds) {
    // Set before the routine starts, because the first round already writes the next round's time
    // to "nbr". The tolerance of 0.2 s covers the 0.1 s steps of Advance().
    options->bonusRefreshInterval = 1.0f;
    const double start = net::Network::Time();
    dispatcher->StartRoutine(dispatcher->CheckRoomBonuses(true));
    Advance(0.5);
    EXPECT_NEAR(RoomDouble("nbr"), start + 3.0, 0.2);
}

TEST_F(MapBonusRoundsTest, OneClanGetsNoMapBonusesExceptInTheTutorial) {
    // The clan is written to all vehicles in the battle, which overrides the different ones given
    // at spawning.
    for (auto& [playerId, vehicle] : BattleState::allVehicles) vehicle->data->clanName = "Wolves";
    dispatcher->StartRoutine(dispatcher->CheckRoomBonuses(true));
    Advance(1.5);
    EXPECT_TRUE(Bonuses().empty());
}

// The battle's end leaves the room while the options are still awaited: the first round, never
// begun, is not written to the room this client has left.
TEST_F(MapBonusRoundsTest, AMasterThatLeavesBeforeTheOptionsCameWritesNoRound) {
    // Unloaded options keep the routine waiting, so the client leaves before the first round has
    // begun. The 1.5 s after the disconnect give the routine time to go on outside the room, where
    // it must neither write nor log an error.
    Http::BattleServer::Instance()->options.loaded = false;
    dispatcher->StartRoutine(dispatcher->CheckRoomBonuses(true));
    Advance(0.5);
    // Captures from here on, so the error count covers just the leaving and what follows it.
    kr_test::LogCapture log;
    net::Network::Disconnect();
    Advance(1.5);
    EXPECT_FALSE(net::Network::InRoom());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].text);
    EXPECT_TRUE(Bonuses().empty());
}

TEST_F(MapBonusRoundsTest, ANewMasterGoesOnFromTheRoomsNextRound) {
    const double next = net::Network::Time() + 5.0;
    // The false argument makes the routine take up the "nbr" it finds instead of starting a round
    // at once. With the round due at 5 s, nothing has come after 4 s; about 6 s in, the empty room
    // has been filled with 4.
    net::Network::SetRoomProperties(net::Hashtable{{"nbr", net::Value(next)}});
    dispatcher->StartRoutine(dispatcher->CheckRoomBonuses(false));
    Advance(4.0);
    EXPECT_TRUE(Bonuses().empty());
    Advance(2.0);
    EXPECT_EQ(Bonuses().size(), 4u);
}

}  // namespace
