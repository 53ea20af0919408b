/*
 * Drives a battle to its end by time-out, exit to the hangar, inactivity, a manual end and a long
 * application pause, and checks bought and free prolongations of its time. The fixture sets the
 * stat table, statistics and connect manager beside the base fixture's controller and swaps the
 * pause watch's sleep for a semaphore. Two clocks are thus kept apart: Step moves frames and room
 * time, LetSteps moves only the time the watch sees. Heard records local events, so it has to
 * exist before the action under test.
 */
#include <atomic>
#include <semaphore>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/net/network.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_connect_manager.h"
#include "src/battle/battle_connection_state.h"
#include "src/battle/battle_controller.h"
#include "src/battle/battle_statistics_manager.h"
#include "src/battle/gold_rush.h"
#include "src/battle/high_ping_detector.h"
#include "src/battle_state/player_stat.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/hud/table/stat_table.h"
#include "src/hud/table/top_panel_values.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;

class EndConnection : public BattleConnectionState {
public:
    bool InBattle() const override { return true; }
};

// The ints of the local deliveries of one event.
class Heard {
public:
    // The handler is bound to this object's address, so the destructor must remove the same pair
    // before the address goes stale.
    explicit Heard(EventId id) : id(id) { Dispatcher::Subscribe(id, {this, &Heard::On}, 3); }
    ~Heard() { Dispatcher::Unsubscribe(id, {this, &Heard::On}); }
    std::vector<std::int32_t> values;

private:
    void On(EventId /*id*/, EventInfo* info) {
        // A null payload or one of another type is stored as -1, so the delivery still counts in
        // `values.size()`.
        const auto* number = dynamic_cast<EventInfo_I*>(info);
        values.push_back(number != nullptr ? number->int1 : -1);
    }
    EventId id;
};

class BattleControllerEndTest : public kr_test::VehicleTest {
protected:
    BattleControllerEndTest() {
        SetMode(static_cast<std::int32_t>(GameData::GameMode::Deathmatch));
        UpwardLink<BattleConnectionState>::Install(&connection);
        engine::GameObject* scene = engine::GameObject::Create("Scene");
        table = engine::GameObject::Create("StatTable")->AddComponent<StatTable>();
        statistics = scene->AddComponent<BattleStatisticsManager>();
        scene->AddComponent<BattleConnectManager>();
        // The requested duration is ignored: each sleep of the watch lasts until a test releases
        // one permit, and `taken` tells the test thread that the permit was used.
        PauseWatcher::SetSleep([this](std::chrono::milliseconds) {
            steps.acquire();
            ++taken;
        });
    }
    // Before the runtime ends: a watch still sleeping runs out, so the controller's end can join it.
    void TearDown() override {
        steps.release(1000);
        VehicleTest::TearDown();
    }
    ~BattleControllerEndTest() override {
        // The installed sleep captures `this`, so it is replaced while `steps` and `taken` are
        // still alive; members are destroyed only after this body.
        PauseWatcher::SetSleep({});
        UpwardLink<BattleConnectionState>::Install(nullptr);
    }

    // Frames of 0.1 s with the room clock moving along.
    void Step(double seconds) {
        // The tolerance absorbs rounding in the summed 0.1 steps. Eight of them from 0 give
        // 0.7999999999999999, and without it Step(0.8) would run a ninth frame.
        for (const double end = now + seconds; now < end - 1e-9;) {
            now += 0.1;
            runtime.RunFrames(1, 0.1f);
        }
    }
    // The pause watch takes `count` more steps of 100 ms.
    void LetSteps(int count) {
        // The target is fixed before the release, because the watch may take permits at once and a
        // later reading would count them twice. A watch that stops before taking `count` steps
        // would leave the loop below spinning forever.
        const int target = taken.load() + count;
        steps.release(count);
        while (taken.load() < target) std::this_thread::yield();
    }
    // A permit is counted when the sleep returns, before the watch has acted on it, so tests wait
    // here for the watch itself to finish.
    void WaitWatchEnd() {
        while (battle->PauseWatch().IsBusy()) std::this_thread::yield();
    }

    EndConnection connection;
    engine::Ref<StatTable> table;
    engine::Ref<BattleStatisticsManager> statistics;
    std::counting_semaphore<> steps{0};
    std::atomic<int> taken{0};
};

TEST_F(BattleControllerEndTest, TimeOutSendsOutOfTimeAndShowsTheFinalTableAfterTheOrderlyDisconnect) {
    Join(false);
    MakeMine(Spawn(battle->myPlayerId));
    Dispatcher::SendLocalEvent(EventId::TankJoinedBattle);
    battle->playerInBattle = true;
    battle->battleDuration = 1.0f;
    Heard outOfTime(EventId::TankOutOfTime);
    Heard ended(EventId::BattleEnd);
    Step(1.2);
    EXPECT_EQ(outOfTime.values, std::vector<std::int32_t>{battle->myPlayerId});
    EXPECT_EQ(ended.values, std::vector<std::int32_t>{0});
    EXPECT_TRUE(BattleController::BattleAccomplished());
    EXPECT_TRUE(BattleController::IsBattleFinished());
    EXPECT_FALSE(battle->myVehicle->IsAvailable());
    EXPECT_EQ(BattleStatisticsManager::BattleStats()["ProperEndBattle"], 1);
    // The end falls at about 1.0 s and the wait lasts 3 s. At 1.2 + 2.5 = 3.7 s the client is
    // still connected; at 4.5 s it is not.
    Step(2.5);
    EXPECT_TRUE(net::Network::IsConnected()) << "the notice waits for the next master's answer";
    Step(0.8);
    EXPECT_FALSE(net::Network::IsConnected()) << "the scripted peer never answers: 3 s";
    EXPECT_EQ(StatTable::State(), StatTable::TableState::BattleEnd);

    // From the final table to the hangar: the room is left, so the explosion is told here alone.
    const std::int32_t own = battle->myPlayerId;
    // A baseline taken here makes the last check cover only errors logged by the exit.
    const int errors = log.Count(engine::LogLevel::Error);
    Heard exploded(EventId::VehicleExploded);
    BattleController::ExitToHangar(true);
    EXPECT_EQ(exploded.values, std::vector<std::int32_t>{own});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), errors);
}

TEST_F(BattleControllerEndTest, AMasterLeavingEarlyInOrderNamesItselfAndHasNotAccomplishedTheBattle) {
    Join(false);
    MakeMine(Spawn(battle->myPlayerId));
    // An end time 100 s ahead makes this exit an early one, which is why the battle must not count
    // as accomplished.
    battle->battleAccomplishedTime = net::Network::Time() + 100.0;
    Heard left(EventId::OnExitToHangar);
    BattleController::ExitToHangar(true);
    EXPECT_EQ(left.values.size(), 1u);
    Step(0.2);
    const net::Value* lastMaster = net::Network::CurrentRoom()->CustomProperties.Find("lm");
    ASSERT_NE(lastMaster, nullptr);
    EXPECT_EQ(lastMaster->AsInt(), battle->myPlayerId);
    Step(3.0);
    EXPECT_FALSE(net::Network::IsConnected());
    EXPECT_FALSE(BattleController::BattleAccomplished());
}

TEST_F(BattleControllerEndTest, InactivityPutsTheOwnRankAt101) {
    MakeMine(Spawn(1));
    Heard kickout(EventId::PlayerKickout);
    BattleController::EndBattle(BattleController::EndBattleCause::Inactivity);
    EXPECT_EQ(StatTablePlace::MyVehicleRank, 101);
    EXPECT_EQ(kickout.values.size(), 1u);
    EXPECT_FALSE(BattleController::BattleAccomplished());
}

TEST_F(BattleControllerEndTest, TheFinalTableKeepsTheFirstRowOfEachPlayer) {
    const auto row = [](std::int32_t id, std::int32_t score) {
        auto made = std::make_shared<PlayerStat>();
        made->playerId = id;
        made->score = score;
        return made;
    };
    const auto best = row(1, 10);
    const auto twice = row(2, 5);
    // Player 1 appears with two different rows and player 2 twice with the same one, so four
    // entries must shrink to two.
    statistics->AllVehiclesStatsSorted = std::make_shared<std::vector<std::shared_ptr<PlayerStat>>>(
        std::vector{best, twice, row(1, 3), twice});
    BattleController::EndBattle(BattleController::EndBattleCause::Manually);
    Step(3.1);  // nobody answers outside a room
    ASSERT_EQ(StatTable::State(), StatTable::TableState::BattleEnd);
    ASSERT_EQ(table->ShownRows().size(), 2u);
    // Shared pointers compare by identity, so the later row of player 1 with score 3 would fail
    // here.
    EXPECT_EQ(table->ShownRows().at(1), best);
    EXPECT_EQ(table->ShownRows().at(2), twice);
}

TEST_F(BattleControllerEndTest, APauseOfTwoSecondsEndsTheBattleAnEarlierResumeDoesNot) {
    battle->OnApplicationPause(true);
    // Nineteen steps of 100 ms make 1.9 s; the single step released further down completes the 2
    // s.
    LetSteps(19);
    runtime.RunFrames(1, 0.1f);
    EXPECT_FALSE(BattleController::IsBattleFinished()) << "1.9 s";
    LetSteps(1);
    WaitWatchEnd();
    runtime.RunFrames(1, 0.1f);
    EXPECT_TRUE(BattleController::IsBattleFinished());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "<color=yellow>End battle! Cause = ApplicationPaused; </color>"));
}

TEST_F(BattleControllerEndTest, AResumeWithinTwoSecondsCancelsTheWatch) {
    battle->OnApplicationPause(true);
    LetSteps(10);
    battle->OnApplicationPause(false);
    // The watch is still blocked in its sleep after the resume. One more permit wakes it so that
    // it can end; without it WaitWatchEnd would never return.
    LetSteps(1);
    WaitWatchEnd();
    Step(0.5);
    EXPECT_FALSE(BattleController::IsBattleFinished());
}

TEST_F(BattleControllerEndTest, APauseWithBackgroundConnectionStartsNoWatch) {
    GameData::AllowBackgroundConnection = true;
    HighPingDetector::backgroundTimeout = 60.0f;
    battle->OnApplicationPause(true);
    EXPECT_FALSE(battle->PauseWatch().IsBusy());
}

TEST_F(BattleControllerEndTest, TheProlongationOfferShowsOnceNearTheEndAndHidesInTheLastSeconds) {
    auto* price = engine::GameObject::Create("Price")->AddComponent<ui::TextMesh>();
    engine::GameObject* panel = engine::GameObject::Create("TopPanel");
    // The panel stays inactive until its price label is assigned, so it is switched on with the
    // label already in place.
    panel->SetActive(false);
    panel->AddComponent<TopPanelValues>()->lblProlongGamePrice = price;
    panel->SetActive(true);
    GameData::IsProlongTimeEnabled = true;
    GameData::ProlongTimeShow = 10.0f;
    ProfileInfo::gold = 4;
    MakeMine(Spawn(1));
    Dispatcher::SendLocalEvent(EventId::TankJoinedBattle);
    // With 15 s in all and the offer due at 10 s, the steps leave 10.5 s (hidden), 9.5 s (shown)
    // and 2 s (hidden again).
    battle->battleDuration = 15.0f;
    Step(4.5);
    EXPECT_FALSE(TopPanelValues::CriticalTime());
    Step(1.0);
    EXPECT_TRUE(TopPanelValues::CriticalTime());
    EXPECT_EQ(price->text(), "4");
    Step(7.5);
    EXPECT_FALSE(TopPanelValues::CriticalTime()) << "below 3 s";
    EXPECT_FALSE(battle->mayShowCriticalTime) << "once per rise";
}

TEST_F(BattleControllerEndTest, ProlongationsDoubleThePriceAndStakeHalfOfIt) {
    Join(false);
    GoldRush::ActivateForBattle();
    ProfileInfo::gold = 100;
    GameData::prolongTimeAddition = 60.0f;
    Heard stakes(EventId::GoldRushPlayerStakes);
    Heard prolonged(EventId::GameProlonged);
    std::vector<std::int32_t> prices;
    for (int i = 0; i < 3; ++i) {
        // The price is read before buying, since each purchase doubles the next one: 4, 8, 16,
        // with stakes of 2, 4, 8.
        prices.push_back(battle->CurrentProlongPrice());
        battle->ProlongGameForMoney();
    }
    EXPECT_EQ(prices, (std::vector<std::int32_t>{4, 8, 16}));
    EXPECT_EQ(stakes.values, (std::vector<std::int32_t>{2, 4, 8}));
    EXPECT_EQ(prolonged.values.size(), 3u);
    EXPECT_EQ(battle->timeInBattleNet, -180.0f) << "a bought prolongation may go below 0";

    // Three purchases of 60 s brought the time to -180. The free 50 s do not lead to -230; the
    // result is held at 0.
    battle->ProlongGameForFree(50.0f);
    EXPECT_EQ(battle->timeInBattleNet, 0.0f) << "a free one stops at 0";
}

}  // namespace
