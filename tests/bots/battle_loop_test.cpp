// The loop of a battle on a shipped map, opened from its bundle with the map's own stat table: the
// own tank killed comes back when the table's count-down ends, the options' respawn time after the
// table opened, and the table's exit button takes the player out long before the clock would.
#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "platform/net/value.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/gui/widgets/counter.h"
#include "src/hud/table/stat_table.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::BattleScene;
using State = StatTable::TableState;

// A frame's slack on a count-down.
constexpr float kFrameSlack = 2.0f * BattleScene::kFrame;

class BattleLoopTest : public kr_test::EngineTest {
protected:
    // Once the scene made the dispatcher.
    void Listen() {
        Dispatcher::Subscribe(EventId::TankRespawned, {this, &BattleLoopTest::OnRespawned}, 3);
        Dispatcher::Subscribe(EventId::PlayerFled, {this, &BattleLoopTest::OnFled}, 3);
        Dispatcher::Subscribe(EventId::OnExitToHangar, {this, &BattleLoopTest::OnExit}, 3);
    }
    ~BattleLoopTest() override {
        Dispatcher::Unsubscribe(EventId::TankRespawned, {this, &BattleLoopTest::OnRespawned});
        Dispatcher::Unsubscribe(EventId::PlayerFled, {this, &BattleLoopTest::OnFled});
        Dispatcher::Unsubscribe(EventId::OnExitToHangar, {this, &BattleLoopTest::OnExit});
    }

    void OnRespawned(EventId, EventInfo* info) {
        const auto* respawned = dynamic_cast<EventInfo_I*>(info);
        if (respawned != nullptr && respawned->int1 == BattleState::MyPlayerId()) ownBackAt = engine::Time::time();
    }
    void OnFled(EventId, EventInfo*) { fledAt = engine::Time::time(); }
    void OnExit(EventId, EventInfo*) { left = true; }

    // A shell of `attacker` that takes all the own tank's armour, as its owner's client hears it.
    static void KillOwnTank(VehicleController& own, const VehicleController& attacker) {
        EventInfo_U damage(net::ObjectArray{net::Value(own.data->playerId), net::Value(own.Armor() + 1),
                                            net::Value(attacker.data->playerId), net::Value(0), net::Value(1),
                                            net::Value(engine::Vector3::zero())});
        Dispatcher::Send(EventId::TankTakesDamage, &damage, Dispatcher::EventTargetType::Local);
    }

    static bool Shown(State state) { return StatTable::OnScreen() && StatTable::State() == state; }

    float ownBackAt = -1.0f;
    float fledAt = -1.0f;
    bool left = false;
};

TEST_F(BattleLoopTest, TheKilledOwnTankIsBackAfterTheCountDownAndTheExitButtonLeavesEarly) {
    BattleScene scene(dataDir.Path() / "arizona", {.bots = 2, .pilot = false, .scene = "scnb_ug_arizona", .sceneTable = true});
    Listen();
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr && !BattleScene::Bots().empty(); }, 20.0f))
        << "no own tank or no bot";
    StatTable* table = StatTable::Instance();
    ASSERT_NE(table, nullptr) << "the map has no stat table";
    ASSERT_TRUE(table->counter && table->exitCounter && table->btnExitToHangar && table->btnBackToGame);
    const ui::TextMesh* countLabel = table->counter->GetComponent<ui::TextMesh>();
    ASSERT_NE(countLabel, nullptr);
    ASSERT_EQ(GameData::respawnTime, 8) << "the served options' respawn time";

    VehicleController& own = *BattleScene::Own();
    const std::int32_t ownId = own.data->playerId;
    KillOwnTank(own, *BattleScene::Bots().front());
    EXPECT_FALSE(own.IsAvailable());
    ASSERT_TRUE(scene.RunUntil([] { return Shown(State::AfterDeath); }, 10.0f)) << "no after-death table";
    const float shownAt = engine::Time::time();
    EXPECT_TRUE(table->afterDeathPart->activeSelf());
    scene.Run(BattleScene::kFrame);
    EXPECT_EQ(countLabel->text(), "8");
    scene.Run(3.0f);
    EXPECT_EQ(countLabel->text(), "5") << "one less every second";
    EXPECT_LT(ownBackAt, 0.0f) << "back before the count-down's end";

    ASSERT_TRUE(scene.RunUntil([&] { return ownBackAt >= 0.0f; }, 10.0f)) << "the own tank never came back";
    EXPECT_NEAR(ownBackAt - shownAt, 8.0f, kFrameSlack);
    EXPECT_TRUE(own.IsAvailable());
    EXPECT_EQ(own.Armor(), own.MaxArmor());
    EXPECT_FALSE(StatTable::OnScreen()) << "the table stays over the battle";
    EXPECT_EQ(BattleState::allVehicles.at(ownId), &own);

    // The table's button on the interface, then its exit: the exit count-down runs, then the battle is left.
    BattleController::Instance()->ShowStatTable();
    ASSERT_TRUE(Shown(State::Quit));
    EXPECT_TRUE(table->quitPart->activeSelf());
    table->btnExitToHangar->OnClick.Invoke();
    ASSERT_TRUE(Shown(State::ExitWaiting));
    EXPECT_TRUE(table->waitingExitPart->activeSelf());
    const float exitAt = engine::Time::time();
    ASSERT_TRUE(scene.RunUntil([&] { return left; }, 10.0f)) << "the exit count-down left nothing";
    EXPECT_NEAR(fledAt - exitAt, 8.0f, kFrameSlack);
    EXPECT_GT(BattleController::TimeRemaining(), 300) << "the clock, not the button, ended it";
}

// Cancelled, the exit leaves nothing; the table closes and the battle goes on.
TEST_F(BattleLoopTest, ACancelledExitKeepsThePlayerInTheBattle) {
    BattleScene scene(dataDir.Path() / "arizona", {.bots = 0, .pilot = false, .scene = "scnb_ug_arizona", .sceneTable = true});
    Listen();
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr; }, 20.0f));
    StatTable* table = StatTable::Instance();
    ASSERT_TRUE(table != nullptr && table->btnQuitCancel && table->btnExitToHangar);
    BattleController::Instance()->ShowStatTable();
    table->btnExitToHangar->OnClick.Invoke();
    ASSERT_TRUE(Shown(State::ExitWaiting));
    scene.Run(3.0f);
    table->btnQuitCancel->OnClick.Invoke();
    EXPECT_FALSE(StatTable::OnScreen());
    scene.Run(8.0f);
    EXPECT_FALSE(left);
    EXPECT_LT(fledAt, 0.0f);
    EXPECT_TRUE(BattleScene::Own() != nullptr && BattleScene::Own()->IsAvailable());
}

}  // namespace
