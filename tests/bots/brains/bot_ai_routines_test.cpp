/*
 * Checks how the base brain picks enemies, behaviours and bonuses, and how its timed routines
 * wait. Some routines run on the bot through frames, while others are created in the test and
 * stepped with MoveNext, so their waits can be read without time passing. Behaviour draws read a
 * static table of weights in BotDispatcher, which a test fills before it steps the routine. The
 * bonus tests put their own board behind the BotBonusBoard link, and the brain sees the bonuses
 * through it.
 */
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <vector>

#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "src/bots/bot_ai.h"
#include "src/bots/bot_dispatcher.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "src/bots/brains/bot_behaviour.h"
#include "src/bots/brains/bot_bonus_board.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/bots/brains/bot_state.h"
#include "src/core/routine_controller.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/bots/brains/brain_fixture.h"
#include "tests/testing/value_scope.h"

namespace brains_test {
namespace {

class BotAIRoutinesTest : public BrainTest {
protected:
    // Tests below overwrite these static weights, so the scope is held for as long as the fixture
    // lives.
    kr_test::ValueScope<std::map<BotBehaviours, std::int32_t>> drawnWeights{BotDispatcher::botTypePriorities};
    BotAIRoutinesTest() {
        bot = SpawnBrainBot(905);
        Brain(*bot).Init(BotBehaviours::Target);
    }

    BrainBot* bot = nullptr;
};

TEST_F(BotAIRoutinesTest, TheClosestEnemyWinsTiesByTableOrderAndBecomesTheTargetOnlyWithinTheStopDistance) {
    BrainBot* first = SpawnBrainBot(910, {10.0f, 0.0f, 0.0f});
    // Stands exactly as far away as the first bot, on the other side, so distance cannot decide
    // and the earlier entry has to win.
    SpawnBrainBot(911, {-10.0f, 0.0f, 0.0f});
    BotAI& brain = Brain(*bot);
    EXPECT_EQ(brain.GetClosestEnemyVehicle(), first);
    EXPECT_EQ(brain.Target(), nullptr) << "10 m is not within the stop distance of 10 m";

    // At 5 it is both the closest and inside the stop distance of 10, so the same query now also
    // sets the target.
    BrainBot* near = SpawnBrainBot(912, {0.0f, 0.0f, 5.0f});
    EXPECT_EQ(brain.GetClosestEnemyVehicle(), near);
    EXPECT_EQ(brain.Target(), near);
}

TEST_F(BotAIRoutinesTest, PreferringHumansInAFreeForAllNeverPicksBots) {
    BrainBot* weakBot = SpawnBrainBot(910, {5.0f, 0.0f, 0.0f});
    weakBot->SetArmor(10);
    BotAI& brain = Brain(*bot);
    // Shows that the bot is an eligible choice before the preference is set, so the later results
    // are due to the preference alone.
    ASSERT_EQ(brain.FindWeakestEnemyVehicle(), weakBot);
    brain.CurrentBehaviour()->SetHumanTargetPreference(true);
    EXPECT_EQ(brain.GetClosestEnemyVehicle(), player);
    EXPECT_EQ(brain.FindWeakestEnemyVehicle(), player);
    // With the one human unavailable the queries return null; they do not fall back on the bot
    // that is still there.
    player->SetIsAvailable(false);
    EXPECT_EQ(brain.GetClosestEnemyVehicle(), nullptr);
    EXPECT_EQ(brain.FindWeakestEnemyVehicle(), nullptr);
}

TEST_F(BotAIRoutinesTest, TheOneShotSwitchHappensOnce) {
    bot->gameObject()->AddComponent<physics::BoxCollider>()->SetSize({3.0f, 2.0f, 5.0f});
    BrainBot* first = SpawnBrainBot(910, {12.0f, 0.0f, 0.0f});
    BrainBot* second = SpawnBrainBot(911, {0.0f, 0.0f, 15.0f});
    // Both enemies get the same low armour, so the distance decides between them: 12 against 15.
    first->SetArmor(10);
    second->SetArmor(10);
    BringToLife(*bot, BotBehaviours::Target);
    BotAI& brain = Brain(*bot);
    Frames(2);
    EXPECT_EQ(brain.Target(), first);
    EXPECT_EQ(brain.CurrentState(), brain.OneShotKillState());
    EXPECT_EQ(brain.FindingOneShotEnemyController()->state(), RoutineState::Finished);

    // Puts the brain back where it stood before the switch. The 30 seconds that follow would give
    // a routine still running ample time to pick the second enemy.
    brain.SetTarget(nullptr);
    brain.SetState(brain.NormalState(), false);
    For(30.0f);
    EXPECT_NE(brain.Target(), second) << "the routine ended for good; resuming its controller changes nothing";
}

// The wait a routine yielded last, in seconds.
double YieldedWait(const engine::Routine& routine) { return static_cast<double>(routine.Current().duration) * 1e-6; }

TEST_F(BotAIRoutinesTest, FireLaggingIsReadySevenTimesInTenBetweenATenthAndThreeTenthsOfASecond) {
    engine::Routine lagging = Brain(*bot).FireLagging();
    int ready = 0;
    // With 2000 passes the standard deviation of the ready share is about 0.01, so the tolerance
    // of 0.04 leaves roughly four deviations on each side.
    constexpr int kPasses = 2000;
    for (int pass = 0; pass < kPasses; ++pass) {
        ASSERT_TRUE(lagging.MoveNext());
        ready += Brain(*bot).IsWeaponReady() ? 1 : 0;
        // The small slack absorbs the rounding of the wait to its stored unit.
        ASSERT_GE(YieldedWait(lagging), 0.1 - 1e-6);
        ASSERT_LE(YieldedWait(lagging), 0.3 + 1e-6);
    }
    EXPECT_NEAR(static_cast<double>(ready) / kPasses, 0.7, 0.04);
}

TEST_F(BotAIRoutinesTest, TheRandomBehaviourChangeWaitsFirstAndSkipsATutorialDraw) {
    BotAI& brain = Brain(*bot);
    // A table with a single entry makes the random draw certain.
    BotDispatcher::botTypePriorities = {{BotBehaviours::Agressor, 1}};
    engine::Routine changing = brain.RandomlyChangingBehaviour();
    // The first step stops at the first wait, ahead of any draw. Each later step finishes one
    // wait, makes one draw and stops at the next.
    ASSERT_TRUE(changing.MoveNext());
    const double wait = YieldedWait(changing);
    // The cast drops a fraction, so equality holds only for whole seconds; with the bounds below
    // that leaves 30 to 39.
    EXPECT_EQ(wait, static_cast<double>(static_cast<int>(wait))) << "whole seconds";
    EXPECT_GE(wait, 30.0);
    EXPECT_LT(wait, 40.0);
    EXPECT_EQ(brain.CurrentBehaviour(), brain.TargetBehaviour()) << "nothing changes before the first wait";

    ASSERT_TRUE(changing.MoveNext());
    EXPECT_EQ(brain.CurrentBehaviour(), brain.AgressorBehaviour());
    BotDispatcher::botTypePriorities = {{BotBehaviours::Tutorial, 1}};
    // The routine goes on after a skipped draw: it yields another wait and leaves the Agressor
    // behaviour in place.
    ASSERT_TRUE(changing.MoveNext());
    EXPECT_EQ(brain.CurrentBehaviour(), brain.AgressorBehaviour());
}

// The battle's bonuses as the brains see them.
class Board : public BotBonusBoard {
public:
    // The span points into the vector, so it must not be kept across a call that adds a bonus.
    std::span<engine::Component* const> Bonuses() override { return items; }
    bool IsTaken(const engine::Component& bonus) override { return &bonus == taken; }
    std::int32_t Id(const engine::Component& bonus) override {
        // Ids are the position plus one, so the second bonus added has id 2. A component that is
        // not on the board gives -1.
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == &bonus) return static_cast<std::int32_t>(i) + 1;
        }
        return -1;
    }
    std::vector<engine::Component*> items;
    const engine::Component* taken = nullptr;
};

class BotBonusTest : public BotAIRoutinesTest {
protected:
    BotBonusTest() { UpwardLink<BotBonusBoard>::Install(&board); }
    // The link holds a plain pointer to the member board, so it is cleared here, before the board
    // itself is destroyed.
    ~BotBonusTest() override { UpwardLink<BotBonusBoard>::Install(nullptr); }

    engine::Component* Bonus(engine::Vector3 at) {
        // The box has to be on the "Bonus" layer, since the brain looks there for a bonus nearby
        // before it asks the board. The collider stands for the bonus, and the tests compare its
        // address.
        engine::GameObject* item = MakeBox(at, {1.0f, 1.0f, 1.0f}, engine::LayerMask::NameToLayer("Bonus"));
        board.items.push_back(item->GetComponent<physics::BoxCollider>());
        return board.items.back();
    }

    Board board;
};

TEST_F(BotBonusTest, TheClosestUntakenAccessibleBonusIsSoughtOnlyWithABonusNear) {
    engine::Component* far = Bonus({0.0f, 0.0f, 40.0f});
    engine::Component* nearer = Bonus({30.0f, 0.0f, 0.0f});
    // A frame passes before each search that follows new boxes, so the physics query can find
    // them.
    Frames(1);
    BotAI& brain = Brain(*bot);
    EXPECT_EQ(brain.GetClosestBonus(), nullptr) << "nothing of the bonus layer within 20 m";

    // At 10 it is within the radius of 20 and opens the search. Once it is taken, the choice falls
    // to the bonus at 30 and, after that one is marked, to the one at 40.
    engine::Component* close = Bonus({0.0f, 0.0f, 10.0f});
    Frames(1);
    EXPECT_EQ(brain.GetClosestBonus(), close);
    board.taken = close;
    EXPECT_EQ(brain.GetClosestBonus(), nearer) << "a bonus beyond the radius is chosen once one is near";
    brain.MarkBonusInaccessible(*nearer);
    EXPECT_EQ(brain.GetClosestBonus(), far);

    // The second number is the bonus id: 2 is the one at 30 that was marked above, being second on
    // the board.
    EventInfo_II destroyed(0, 2);
    brain.OnBotBehaviourBonusDestroyed(EventId::BonusDestroyed, &destroyed);
    EXPECT_EQ(brain.InaccessibleBonusCount(), 0u) << "a destroyed bonus is forgotten";
}

TEST_F(BotBonusTest, ABonusThatCannotBeReachedIsMarkedAndTheBotReturns) {
    BotAI& brain = Brain(*bot);
    // The bonus is handed to the brain directly, so the test does not depend on the search.
    brain.SetClosestBonus(Bonus({0.0f, 0.0f, 10.0f}));
    brain.SetState(brain.StuckState(), false);
    // Passing true stores the state being left, here the stuck one, as the state to return to.
    brain.SetState(brain.TakingBonusState(), true);
    ASSERT_EQ(brain.CurrentState(), brain.TakingBonusState());
    brain.FindPositionToMove();  // no mesh: no complete path
    EXPECT_EQ(brain.InaccessibleBonusCount(), 1u);
    EXPECT_EQ(brain.CurrentState(), brain.StuckState()) << "the state saved before the bonus";
}

}  // namespace
}  // namespace brains_test
