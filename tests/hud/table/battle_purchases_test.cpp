// The battle windows' gold purchases reach the in-process devserver in the battle's event batches:
// a VIP's free hasten, two respawn bonuses and a prolongation, with their analytics reports.
#include <gtest/gtest.h>

#include "platform/web/web_service.h"
#include "src/battle/battle_controller.h"
#include "src/core/upward_link.h"
#include "src/hud/table/table_services.h"
#include "src/hud/table/top_panel_values.h"
#include "src/services/base/analytics_wrapper.h"
#include "src/server/battle_server.h"
#include "tests/hud/table/stat_table_fixture.h"
#include "tests/server/support/server_fixture.h"
#include "tests/testing/value_scope.h"

namespace {

// Keeps each report in arrival order, so tests can match a report to its purchase by index.
struct RecordedAnalytics : AnalyticsMetrics {
    void LogEvent(const AnalyticsEventParameters& event) override { events.push_back(event); }
    void LogBuying(const AnalyticsBuyingParameters& purchase) override { purchases.push_back(purchase); }
    std::vector<AnalyticsEventParameters> events;
    std::vector<AnalyticsBuyingParameters> purchases;
};

// StatTableTest is the first base, so the runtime and the data directory it brings exist by the
// time DevServerClient is built from them.
class BattlePurchasesTest : public kr_test::StatTableTest, public kr_test::DevServerClient {
protected:
    // The recorder is installed in the constructor body, after the member itself has been built,
    // and before any test starts a battle that could report to it.
    BattlePurchasesTest() : DevServerClient(runtime, dataDir.Path()) {
        UpwardLink<AnalyticsMetrics>::Install(&analytics);
        report = manager->gameObject()->GetComponent<Http::BattleServer>();
    }
    // The link is cleared first because it points at a member of this fixture. The server stops
    // before the base tears down the runtime it was given.
    void TearDown() override {
        UpwardLink<AnalyticsMetrics>::Install(nullptr);
        StopServer();
        StatTableTest::TearDown();
    }

    // The battle is started with the server, so its events go out in batches.
    void StartBattleWithServer() {
        StartServer();
        StartBattle(GameData::GameMode::Deathmatch);
        ASSERT_TRUE(StartReportedBattle(*report));
    }
    void Battle(double seconds) {
        // The small tolerance absorbs the rounding of repeated 0.1 additions: Battle(21.0) should
        // run 210 frames, and without it a sum just short of the end would add one more. Web
        // traffic is polled before each frame.
        for (const double end = now + seconds; now < end - 1e-9;) {
            now += 0.1;
            web::WebService::Poll(1);
            runtime.RunFrame(0.1f);
        }
    }

    RecordedAnalytics analytics;
    Http::BattleServer* report = nullptr;
};

TEST_F(BattlePurchasesTest, AVipHastenIsFreeAndBonusesAndAProlongationGoOutAtThePricesPaid) {
    StartBattleWithServer();
    ProfileInfo::gold = 10;
    const kr_test::ValueScope keepVip(ProfileInfo::isPlayerVIP);
    ProfileInfo::isPlayerVIP = true;
    int stopped = 0;
    StatTable::OnStopRespawnCounter += [&stopped] { ++stopped; };
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, StatTable::TableState::AfterDeath);
    // A VIP's click ends the countdown, yet gold stays at 10 and no purchase is reported. The
    // server still gets its hasten event, which is checked after the batches have gone out.
    Click(hastenItem);
    EXPECT_EQ(stopped, 1) << "the countdown ends at once";
    EXPECT_EQ(ProfileInfo::Gold(), 10);
    EXPECT_TRUE(analytics.purchases.empty()) << "nothing was bought";

    Click(attackItem);
    Click(reloadItem);
    // The first bonus costs 1 and the second 2, so 10 gold becomes 7, which still covers the
    // prolongation at 4.
    EXPECT_EQ(ProfileInfo::Gold(), 7);

    engine::GameObject* panel = engine::GameObject::Create("TopPanel");
    panel->AddComponent<TopPanelValues>();
    ASSERT_EQ(battle->CurrentProlongPrice(), 4);
    TopPanelValues::Instance()->OnProlongGameClick();
    EXPECT_EQ(battle->CurrentProlongPrice(), 8) << "the next one costs more";

    Battle(21.0);
    // The prolongation was bought last, so the test waits for its event before it looks at the
    // earlier purchases.
    ASSERT_TRUE(Pump([&] { return !BattleEvents("/battle/buyProlongation").empty(); }, 1000));
    EXPECT_EQ(BattleEvents("/battle/buyHastenRespawn").size(), 1u);
    const auto bonuses = BattleEvents("/battle/buyBonus");
    // Stops the test unless both entries exist, since the lines below index them. The server
    // receives prices as strings.
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0]["type"], "Attack");
    EXPECT_EQ(bonuses[0]["price"]["value"], "1");
    EXPECT_EQ(bonuses[0]["price"]["currency"], "Gold");
    EXPECT_EQ(bonuses[1]["type"], "Reload");
    EXPECT_EQ(bonuses[1]["price"]["value"], "2");
    const auto prolongation = BattleEvents("/battle/buyProlongation");
    EXPECT_EQ(prolongation[0]["price"]["value"], "4") << "the price the player was offered";

    ASSERT_EQ(analytics.purchases.size(), 3u);
    EXPECT_EQ(analytics.purchases[0].GetPrice(), 1);
    EXPECT_EQ(analytics.purchases[1].GetPrice(), 2);
    EXPECT_EQ(analytics.purchases[2].GetPrice(), 4);
    EXPECT_EQ(analytics.purchases[2].GetType_(), "Game Prolongation");
    // Two bonuses give 2 x 2 events and the prolongation gives one, 5 in all. Entries 0 and 1 both
    // belong to the attack bonus.
    ASSERT_EQ(analytics.events.size(), 5u) << "two per bonus, one for the prolongation";
    EXPECT_EQ(analytics.events[0].aEParameters[2].param, "Bonus Type Attack");
    EXPECT_TRUE(analytics.events[1].aEParameters[2].param.starts_with("Vehicle ID "));
}

// Runs without the server, as gold, analytics and the button are all local. The first hasten takes
// 3 gold down to 1, and the second showing must then leave the button off.
TEST_F(BattlePurchasesTest, APaidHastenWritesOffTheGoldAndTheNextOneWaitsForEnoughGold) {
    StartBattle(GameData::GameMode::Deathmatch);
    ProfileInfo::gold = 3;
    GameData::hastenPrice = 2;
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, StatTable::TableState::AfterDeath);
    Click(hastenItem);
    EXPECT_EQ(ProfileInfo::Gold(), 1);
    ASSERT_EQ(analytics.purchases.size(), 1u);
    EXPECT_EQ(analytics.purchases[0].GetType_(), "Respawn Hasten");
    StatTable::Show(BattleState::GameStat, battle->myPlayerId, StatTable::TableState::AfterDeath);
    EXPECT_FALSE(table->btnHasten->Activated()) << "1 gold does not pay 2";
}

}  // namespace
