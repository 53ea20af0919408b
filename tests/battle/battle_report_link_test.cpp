/*
 * Tests the answers that BattleReportLink gives to the battle report, first on a link called
 * directly and then through the installed Http::BattleReportServices. The first fixture builds
 * battle components by hand, writes their fields and static counters, and reads the values back
 * through the link before and after the battle object is destroyed. The second works in a vehicle
 * scene, collects analytics errors and message boxes, and asks its questions through the upward
 * link. Much of this state is static, so it outlives a test unless the fixtures restore or clear
 * it.
 */
#include "src/battle/battle_report_link.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/game_manager.h"
#include "src/battle/map_id.h"
#include "src/battle/score_counter.h"
#include "src/battle/stat_table_link.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/message_box.h"
#include "src/services/base/analytics_error_parameters.h"
#include "src/services/base/analytics_metrics.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/value_scope.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

class BattleReportLinkTest : public kr_test::EngineTest {
protected:
    // The last battle's counters, place and scores stay for the run's report until the hangar
    // enters the next battle and its table wakes; each test starts as they leave them, and gives
    // back what it found.
    BattleReportLinkTest() {
        // The constructor body runs after the member initialisers below, so each scope has taken
        // the value it found before that value is overwritten here.
        BattleStatisticsManager::ResetBattleStats();
        StatTablePlace::MyVehicleRank = 0;
        StatTablePlace::IsEnoughPlayers = false;
        ScoreCounter::FriendTeamScore = 0;
        ScoreCounter::EnemyTeamScore = 0;
    }

    // The scopes give the statics back when the fixture is destroyed, which also happens after a
    // failed assertion.
    kr_test::ValueScope<BattleStatisticsManager::Stats> counters{BattleStatisticsManager::BattleStats()};
    kr_test::ValueScope<std::int32_t> rank{StatTablePlace::MyVehicleRank};
    kr_test::ValueScope<bool> enoughPlayers{StatTablePlace::IsEnoughPlayers};
    kr_test::ValueScope<std::int32_t> friendScore{ScoreCounter::FriendTeamScore};
    kr_test::ValueScope<std::int32_t> enemyScore{ScoreCounter::EnemyTeamScore};
    BattleReportLink link;
};

// No controller or manager exists here, so the answers have nothing live to read. The player id
// falls back to -1, while the times and counters fall back to 0.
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
    // The link drops the fraction. 95.7 comes back as 95, where rounding would give 96; 93.2 gives
    // 93 either way, so the first value is the one that tells the two apart.
    controller->timeInBattleEngine = 95.7f;
    controller->timeInBattleNet = 93.2f;
    auto* manager = battle->AddComponent<GameManager>();
    manager->MatchedTeam = 1;
    // Each component is added before its static values are written, so nothing it does on waking
    // can overwrite the numbers under test.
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
    // This counter was not written after the reset, and asking for it gives 0 rather than a
    // failure.
    EXPECT_EQ(link.BattleStat("Hits"), 0);
    EXPECT_EQ(link.MyVehicleRank(), 2);
    EXPECT_TRUE(link.IsEnoughPlayers());
    EXPECT_EQ(link.FriendTeamScore(), 30);
    EXPECT_EQ(link.EnemyTeamScore(), 25);

    // The object and its components end at once, with no frame in between. From here the answers
    // split: those read from the live controller and manager fall back to -1 and -2, while those
    // read from statics keep the values of the battle.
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
        // The block ends the link's life before the last check. The upward link refers to this
        // very object, so an entry left behind would point at a destroyed link.
        BattleReportLink installed;
        installed.Install();
        EXPECT_EQ(UpwardLink<Http::BattleReportServices>::Installed(), &installed);
    }
    EXPECT_EQ(UpwardLink<Http::BattleReportServices>::Installed(), nullptr);
}

// The report's questions as the program installs their answers, with the own vehicle of a battle.
class InstalledBattleReportTest : public kr_test::VehicleTest {
protected:
    // Both registrations refer to members of this fixture, which are already constructed when the
    // body runs.
    InstalledBattleReportTest() {
        UpwardLink<AnalyticsMetrics>::Install(&errors);
        MessageBox::shown += {this, &InstalledBattleReportTest::OnShown};
    }
    // The handler and the analytics pointer are taken out before the members they refer to are
    // destroyed. The vehicle number and the all-time counters are static and are set back to empty
    // values, not to what they were before the test.
    ~InstalledBattleReportTest() override {
        MessageBox::shown -= {this, &InstalledBattleReportTest::OnShown};
        UpwardLink<AnalyticsMetrics>::Install(nullptr);
        ProfileInfo::currentVehicle = 0;
        BattleStatisticsManager::OverallBattleStats().clear();
    }
    void OnShown(const MessageBox::Data& data) { shown.push_back(data); }

    // Takes the place of the analytics service and keeps a copy of each logged error in the order
    // of arrival.
    struct ErrorReports : AnalyticsMetrics {
        void LogError(const AnalyticsErrorParameters& report) override { reports.push_back(report); }
        std::vector<AnalyticsErrorParameters> reports;
    } errors;
    std::vector<MessageBox::Data> shown;
    // Bound while the members are initialised, after the base fixture is constructed, so the tests
    // ask the services that are in place by then.
    Http::BattleReportServices& report = UpwardLink<Http::BattleReportServices>::Get();
};

TEST_F(InstalledBattleReportTest, TheMapIsNamedByItsTableMember) {
    EXPECT_EQ(report.MapName(static_cast<std::int32_t>(MapId::scnb_ug_arizona)), "scnb_ug_arizona");
    EXPECT_EQ(report.MapName(99999), "99999") << "a number the table lacks stays a number";
}

// Without an own vehicle the answer is nullopt and not 0, so a missing vehicle can be told from
// one with no armour left. Spawning alone is followed by MakeMine, which makes the vehicle the own
// one.
TEST_F(InstalledBattleReportTest, TheOwnVehiclesOdometerAndArmourAreReadWhileItIsThere) {
    EXPECT_EQ(report.MyVehicleOdometer(), std::nullopt);
    EXPECT_EQ(report.MyVehicleArmor(), std::nullopt);
    kr_test::TestVehicle* mine = Spawn(1);
    MakeMine(mine);
    EXPECT_EQ(report.MyVehicleOdometer(), mine->Odometer());
    EXPECT_EQ(report.MyVehicleArmor(), 100.0f);
}

// Both conditions must hold. On vehicle 1, 4 battles still make a newcomer and 5 do not; on
// vehicle 2 even 0 battles do not.
TEST_F(InstalledBattleReportTest, ANewcomerHasFewBattlesOnTheNewcomersVehicle) {
    const struct {
        std::int32_t vehicle;
        std::int32_t battles;
        bool newbie;
    } cases[] = {{1, 0, true}, {1, 4, true}, {1, 5, false}, {2, 0, false}};
    for (const auto& c : cases) {
        ProfileInfo::currentVehicle = c.vehicle;
        BattleStatisticsManager::OverallBattleStats()["BattlesCount"] = c.battles;
        EXPECT_EQ(report.IsNewbie(), c.newbie) << c.vehicle << " " << c.battles;
    }
}

TEST_F(InstalledBattleReportTest, AFailedReportIsAnAnalyticsRequestErrorAndItsNoticeAnInformationBox) {
    report.LogRequestError("BattleServer", "OnEndBattleRequestFaild", "Battle", "lost");
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_EQ(errors.reports[0].type, AnalyticsErrorType::Request);
    EXPECT_EQ(errors.reports[0].script, "BattleServer");
    EXPECT_EQ(errors.reports[0].method, "OnEndBattleRequestFaild");
    EXPECT_EQ(errors.reports[0].object, "Battle");
    EXPECT_EQ(errors.reports[0].message, "lost");

    // The box component is created before the notice is asked for. The notice itself is observed
    // through the shown event that OnShown collects.
    engine::GameObject::Create("MessageBox")->AddComponent<MessageBox>();
    report.ShowInfoMessage("disconnected");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, MessageBox::Type::Info);
    EXPECT_EQ(shown[0].text, "disconnected");
}

}  // namespace
