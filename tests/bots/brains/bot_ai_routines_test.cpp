#include <gtest/gtest.h>

#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "src/bots/bot_ai.h"
#include "src/bots/brains/bot_behaviour.h"
#include "src/bots/brains/bot_state.h"
#include "src/core/routine_controller.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/bots/brains/brain_fixture.h"

namespace brains_test {
namespace {

class BotAIRoutinesTest : public BrainTest {
protected:
    BotAIRoutinesTest() {
        bot = SpawnBrainBot(905);
        Brain(*bot).Init(BotBehaviours::Target);
    }

    BrainBot* bot = nullptr;
};

TEST_F(BotAIRoutinesTest, TheClosestEnemyWinsTiesByTableOrderAndBecomesTheTargetOnlyWithinTheStopDistance) {
    BrainBot* first = SpawnBrainBot(910, {10.0f, 0.0f, 0.0f});
    SpawnBrainBot(911, {-10.0f, 0.0f, 0.0f});
    BotAI& brain = Brain(*bot);
    EXPECT_EQ(brain.GetClosestEnemyVehicle(), first);
    EXPECT_EQ(brain.Target(), nullptr) << "10 m is not within the stop distance of 10 m";

    BrainBot* near = SpawnBrainBot(912, {0.0f, 0.0f, 5.0f});
    EXPECT_EQ(brain.GetClosestEnemyVehicle(), near);
    EXPECT_EQ(brain.Target(), near);
}

TEST_F(BotAIRoutinesTest, PreferringHumansInAFreeForAllNeverPicksBots) {
    BrainBot* weakBot = SpawnBrainBot(910, {5.0f, 0.0f, 0.0f});
    weakBot->SetArmor(10);
    BotAI& brain = Brain(*bot);
    ASSERT_EQ(brain.FindWeakestEnemyVehicle(), weakBot);
    brain.CurrentBehaviour()->SetHumanTargetPreference(true);
    EXPECT_EQ(brain.GetClosestEnemyVehicle(), player);
    EXPECT_EQ(brain.FindWeakestEnemyVehicle(), player);
    player->SetIsAvailable(false);
    EXPECT_EQ(brain.GetClosestEnemyVehicle(), nullptr);
    EXPECT_EQ(brain.FindWeakestEnemyVehicle(), nullptr);
}

TEST_F(BotAIRoutinesTest, TheOneShotSwitchHappensOnce) {
    bot->gameObject()->AddComponent<physics::BoxCollider>()->SetSize({3.0f, 2.0f, 5.0f});
    BrainBot* first = SpawnBrainBot(910, {12.0f, 0.0f, 0.0f});
    BrainBot* second = SpawnBrainBot(911, {0.0f, 0.0f, 15.0f});
    first->SetArmor(10);
    second->SetArmor(10);
    BringToLife(*bot, BotBehaviours::Target);
    BotAI& brain = Brain(*bot);
    Frames(2);
    EXPECT_EQ(brain.Target(), first);
    EXPECT_EQ(brain.CurrentState(), brain.OneShotKillState());
    EXPECT_EQ(brain.FindingOneShotEnemyController()->state(), RoutineState::Finished);

    brain.SetTarget(nullptr);
    brain.SetState(brain.NormalState(), false);
    For(30.0f);
    EXPECT_NE(brain.Target(), second) << "the routine ended for good; resuming its controller changes nothing";
}

}  // namespace
}  // namespace brains_test
