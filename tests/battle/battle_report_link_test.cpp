#include "src/battle/battle_report_link.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/game_manager.h"
#include "src/battle/score_counter.h"
#include "src/battle/stat_table_link.h"
#include "src/core/upward_link.h"
#include "tests/testing/engine_fixture.h"

namespace {

class BattleReportLinkTest : public kr_test::EngineTest {
protected:
    BattleReportLink link;
};

TEST_F(BattleReportLinkTest, WithoutABattleEveryAnswerIsTheDefault) {
    const Http::BattleReportServices defaults;
    EXPECT_EQ(link.MatchedTeam(), defaults.MatchedTeam());
    EXPECT_EQ(link.MyPlayerId(), -1);
    EXPECT_EQ(link.TimeInBattleEngine(), 0);
    EXPECT_EQ(link.TimeInBattleNet(), 0);
    EXPECT_EQ(link.BattleStat("Shoots"), 0);
    EXPECT_EQ(link.MyVehicleRank(), 0);
    EXPECT_FALSE(link.IsEnoughPlayers());
    EXPECT_EQ(link.FriendTeamScore(), 0);
    EXPECT_EQ(link.EnemyTeamScore(), 0);
}

TEST_F(BattleReportLinkTest, TheLiveBattleIsReadUntilItsPartsEnd) {
    engine::GameObject* battle = engine::GameObject::Create("Battle");
    auto* controller = battle->AddComponent<BattleController>();
    controller->myPlayerId = 7;
    controller->timeInBattleEngine = 95.7f;
    controller->timeInBattleNet = 93.2f;
    auto* manager = battle->AddComponent<GameManager>();
    manager->MatchedTeam = 1;
    battle->AddComponent<BattleStatisticsManager>();
    BattleStatisticsManager::BattleStats()["Shoots"] = 12;
    StatTablePlace::MyVehicleRank = 2;
    StatTablePlace::IsEnoughPlayers = true;
    battle->AddComponent<ScoreCounter>();
    ScoreCounter::FriendTeamScore = 30;
    ScoreCounter::EnemyTeamScore = 25;

    EXPECT_EQ(link.MyPlayerId(), 7);
    EXPECT_EQ(link.TimeInBattleEngine(), 95);
    EXPECT_EQ(link.TimeInBattleNet(), 93);
    EXPECT_EQ(link.MatchedTeam(), 1);
    EXPECT_EQ(link.NetRoomVersion(), GameManager::NetRoomVersion());
    EXPECT_EQ(link.BattleStat("Shoots"), 12);
    EXPECT_EQ(link.BattleStat("Hits"), 0);
    EXPECT_EQ(link.MyVehicleRank(), 2);
    EXPECT_TRUE(link.IsEnoughPlayers());
    EXPECT_EQ(link.FriendTeamScore(), 30);
    EXPECT_EQ(link.EnemyTeamScore(), 25);

    engine::Object::DestroyImmediate(battle);
    EXPECT_EQ(BattleController::Instance(), nullptr);
    EXPECT_EQ(link.MyPlayerId(), -1);
    EXPECT_EQ(link.MatchedTeam(), -2);
    EXPECT_EQ(link.BattleStat("Shoots"), 12) << "the battle's statistics and place outlive the battle scene";
    EXPECT_EQ(link.MyVehicleRank(), 2);
    EXPECT_EQ(link.FriendTeamScore(), 30) << "the team totals outlive the battle scene";
}

TEST_F(BattleReportLinkTest, AnInstalledLinkIsTheReportsSourceUntilItEnds) {
    {
        BattleReportLink installed;
        installed.Install();
        EXPECT_EQ(UpwardLink<Http::BattleReportServices>::Installed(), &installed);
    }
    EXPECT_EQ(UpwardLink<Http::BattleReportServices>::Installed(), nullptr);
}

}  // namespace
