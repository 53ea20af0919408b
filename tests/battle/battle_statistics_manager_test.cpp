/*
 * Drives the battle statistics with dispatcher events and direct counter writes, then checks the
 * counters of one battle, the all-time counters and the own place. Shots, damage and kills raise
 * the counters of the battle; CalcOverallBattleStatistics carries them into the all-time map.
 * EndBattle makes the manager sort the score rows and write the own place to StatTablePlace. The
 * maps and the place are static and are shared between tests.
 */
#include "src/battle/battle_statistics_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/battle/battle_controller.h"
#include "src/battle/score_counter.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/bonus_type.h"
#include "src/hud/table/stat_table.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/testing/value_scope.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using Stats = BattleStatisticsManager;

class BattleStatisticsManagerTest : public kr_test::VehicleTest {
protected:
    BattleStatisticsManagerTest() {
        // The team an earlier join kept for the next battle scene: none yet, as a run starts.
        BattleState::myPlayerTeamId = 0;
        // Only the battle's counters are reset here. Tests that judge the all-time map clear it,
        // replace it or write the key they need first.
        Stats::ResetBattleStats();
        engine::GameObject* scene = engine::GameObject::Create("Scene");
        statistics = scene->AddComponent<BattleStatisticsManager>();
        engine::GameObject::Create("StatTable")->AddComponent<StatTable>();
        SetMode(static_cast<std::int32_t>(GameData::GameMode::Deathmatch));
    }
    // The own vehicle of player 1.
    kr_test::TestVehicle* Mine(std::int32_t teamId = 0) {
        // The controller and the score row both get player id 1, so events that name 1 as attacker
        // or victim concern the own vehicle.
        battle->myPlayerId = 1;
        kr_test::TestVehicle* mine = Spawn(1, teamId);
        mine->statistics->playerId = 1;
        mine->statistics->teamId = teamId;
        MakeMine(mine);
        return mine;
    }
    static std::int32_t Battle(const char* key) { return Stats::BattleStats()[key]; }
    // Reading a missing key through the index operator adds it with 0. A test that a key is absent
    // therefore has to use contains.
    static std::int32_t Overall(const char* key) { return Stats::OverallBattleStats()[key]; }
    static void Kill(std::int32_t victim, std::int32_t attacker) {
        EventInfo_III kill(victim, attacker, 0);
        Dispatcher::SendLocalEvent(EventId::TankKilled, &kill);
    }
    // The number of hits travels apart from the damage, because one event can stand for several
    // hits.
    static void Damage(std::int32_t victim, std::int32_t damage, std::int32_t attacker, ShellType kind, std::int32_t hits) {
        EventInfo_U taken({victim, damage, attacker, static_cast<std::int32_t>(kind), hits, engine::Vector3{}});
        Dispatcher::SendLocalEvent(EventId::TankTakesDamage, &taken);
    }

    // Takes the kept team before the constructor body sets it to 0, and gives it back when the
    // fixture ends.
    kr_test::ValueScope<std::int32_t> keptTeam{BattleState::myPlayerTeamId};
    BattleStatisticsManager* statistics = nullptr;
};

TEST_F(BattleStatisticsManagerTest, AccuracyIsTruncatedPerBattleAndRoundedHalfEvenAllTime) {
    Mine();
    Stats::OverallBattleStats().clear();
    // 2 hits of 3 shots are 66.67 percent: truncated to 66 for the battle, rounded to 67 all-time.
    // For the ATGW, 1 of 8 is 12.5, a tie that goes to the even 12 and not to 13.
    Stats::BattleStats()["Shoots"] = 3;
    Stats::BattleStats()["Hits"] = 2;
    Stats::BattleStats()["Shoots_ATGW"] = 8;
    Stats::BattleStats()["Hits_ATGW"] = 1;
    Stats::SetOtherBattleStats();
    EXPECT_EQ(Battle("Accuracy"), 66);
    EXPECT_EQ(Battle("Accuracy_SACLOS"), 0) << "no shots keep the reset value";
    EXPECT_EQ(Battle("MyPlayerId"), 1);
    Stats::CalcOverallBattleStatistics();
    EXPECT_EQ(Overall("OverralAccuracy"), 67);
    EXPECT_EQ(Overall("OverralAccuracy_ATGW"), 12) << "12.5 rounds to the even neighbour";
    EXPECT_EQ(Overall("MaxKillsInARow"), 0) << "a missing streak key is added with 0";
    EXPECT_FALSE(Stats::OverallBattleStats().contains("BattlesCount")) << "not a proper end";
}

TEST_F(BattleStatisticsManagerTest, ShotsHitsAndDamageCountByWeaponKind) {
    Mine();
    // The two kinds part ways here: the IRCM launch raises its own shot counter, and the landmine
    // leaves the plain shot counter at 0.
    EventInfo_I landmine(static_cast<std::int32_t>(ShellType::Landmine));
    Dispatcher::SendLocalEvent(EventId::MyTankShots, &landmine);
    EventInfo_I ircm(static_cast<std::int32_t>(ShellType::IRCM));
    Dispatcher::SendLocalEvent(EventId::MyTankShots, &ircm);
    // The mine event carries 2 hits and 30 damage, and both go to the landmine counters. The event
    // against player 1 carries 3 hits but raises TakenHits by 1. The last one, an own IRCM hit,
    // must leave the plain hit counter alone.
    Damage(2, 30, 1, ShellType::Landmine, 2);
    Damage(1, 20, 2, ShellType::Usual, 3);
    Damage(2, 10, 1, ShellType::IRCM, 1);
    EXPECT_EQ(Battle("Shoots_IRCM"), 1);
    EXPECT_EQ(Battle("Shoots"), 0) << "a mine is no shot";
    EXPECT_EQ(Battle("Hits_Landmine"), 2);
    EXPECT_EQ(Battle("GivenDamage_Landmine"), 30);
    EXPECT_EQ(Battle("TakenDamage"), 20);
    EXPECT_EQ(Battle("TakenHits"), 1) << "one per event";
    EXPECT_EQ(Battle("Hits"), 0) << "an IRCM hit counts nothing";
    Stats::OverallBattleStats().clear();
    Stats::CalcOverallBattleStatistics();
    EXPECT_EQ(Overall("TotalShoots_IRCM"), 1);
    // Checked with contains, since an indexed read would add the key and prove nothing.
    EXPECT_FALSE(Stats::OverallBattleStats().contains("TotalHits_Landmine"));
}

TEST_F(BattleStatisticsManagerTest, TheLongestRunOfKillsIsKept) {
    Mine();
    // The runs are 3 kills, a death, then 2 kills. A counter that ignored the death would end at
    // 5, and one that kept the latest run would end at 2.
    for (int i = 0; i < 3; ++i) Kill(2, 1);
    Kill(1, 2);
    for (int i = 0; i < 2; ++i) Kill(2, 1);
    EXPECT_EQ(Battle("MaxKillsInARowPerBattle"), 3);
}

TEST_F(BattleStatisticsManagerTest, EqualTeamTotalsPutTheOwnPlaceAt99) {
    SetMode(static_cast<std::int32_t>(GameData::GameMode::Team));
    // The own vehicle is in team 1 and the other in team 2, so the sorted list holds one row from
    // each side.
    kr_test::TestVehicle* mine = Mine(1);
    Spawn(2, 2);
    BattleState::GameStat[1] = mine->statistics;
    BattleState::GameStat[2] = BattleState::allVehicles[2]->statistics;
    // The totals are equal at 40 each. With two rows an ordinary place would be 1 or 2, so 99 can
    // only come from the rule for a draw.
    ScoreCounter::FriendTeamScore = 40;
    ScoreCounter::EnemyTeamScore = 40;
    BattleController::EndBattle(BattleController::EndBattleCause::Timeouted);
    ASSERT_NE(statistics->AllVehiclesStatsSorted, nullptr);
    EXPECT_EQ(statistics->AllVehiclesStatsSorted->size(), 2u);
    EXPECT_TRUE(StatTablePlace::IsEnoughPlayers);
    EXPECT_EQ(StatTablePlace::MyVehicleRank, 99);
    EXPECT_EQ(Battle("ProperEndBattle"), 1);
}

TEST_F(BattleStatisticsManagerTest, TheSortedListPlacesTheOwnRowWithinItsTeam) {
    kr_test::TestVehicle* mine = Mine();
    mine->statistics->score = 10;
    // Builds a bare row with just the id and the score that this test needs.
    const auto row = [](std::int32_t id, std::int32_t score) {
        auto made = std::make_shared<PlayerStat>();
        made->playerId = id;
        made->score = score;
        return made;
    };
    BattleState::GameStat = {{1, mine->statistics}, {2, row(2, 20)}};
    // Player 3 is not in GameStat but still takes part in the order. The scores 30, 20 and 10 sort
    // to 3, 2, 1 and put the own row third; without this row it would be second.
    statistics->OutOfTimeVehicles[3] = row(3, 30);
    BattleController::EndBattle(BattleController::EndBattleCause::Timeouted);
    ASSERT_NE(statistics->AllVehiclesStatsSorted, nullptr);
    std::vector<std::int32_t> order;
    for (const auto& sorted : *statistics->AllVehiclesStatsSorted) order.push_back(sorted->playerId);
    EXPECT_EQ(order, (std::vector<std::int32_t>{3, 2, 1}));
    EXPECT_EQ(StatTablePlace::MyVehicleRank, 3);
}

TEST_F(BattleStatisticsManagerTest, ASavedMapReplacesTheAllTimeCountersWithTheLargestIntForAnOverflow) {
    // 4.5 loses its fraction and becomes 4. 3000000000 does not fit a 32-bit integer and becomes
    // 2147483647, the largest one. Loading both leaves a single error in the log.
    Stats::SetOverallBattleStatsDictionary(R"({"TotalFrags": 4.5, "BattlesCount": 3000000000})");
    EXPECT_EQ(Stats::OverallBattleStats().size(), 2u);
    EXPECT_EQ(Overall("TotalFrags"), 4);
    EXPECT_EQ(Overall("BattlesCount"), 2147483647);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // This is valid JSON, but an array instead of an object, so the two counters loaded before
    // must survive.
    Stats::SetOverallBattleStatsDictionary("[1]");
    EXPECT_EQ(Stats::OverallBattleStats().size(), 2u) << "not an object: nothing changes";
}

TEST_F(BattleStatisticsManagerTest, AFailedConnectionPlacesAt100AndCountsNoBattle) {
    Dispatcher::SendLocalEvent(EventId::TroubleDisconnect);
    EXPECT_EQ(StatTablePlace::MyVehicleRank, 100);
    // With the disconnect marked and no proper end recorded, the calculation must leave the 5
    // battles as they are.
    Stats::BattleStats()["NetDisconnect"] = 1;
    Stats::OverallBattleStats()["BattlesCount"] = 5;
    Stats::CalcOverallBattleStatistics();
    EXPECT_EQ(Overall("BattlesCount"), 5);
}

}  // namespace
