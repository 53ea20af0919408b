/*
 * Checks how a behaviour picks enemies, reacts to hits and decides to fire. `HitBy` hands a damage
 * event straight to the brain, `IsEnemyCandidate` shows the verdict and `For` moves time on, so
 * the tests can look at a bro, a bot of the same country, on either side of the forty-second mark.
 * The firing tests instead bring the whole bot to life with a loaded weapon and watch the fire
 * button frame by frame. A behaviour exists only after `Init`, so a test calls that before it
 * sends hits.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/bots/bot_ai.h"
#include "src/bots/brains/bot_behaviour.h"
#include "src/bots/brains/bot_state.h"
#include "src/bots/shell_services_link.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/weapon.h"
#include "tests/bots/brains/brain_fixture.h"

namespace brains_test {
namespace {

class BotBehavioursTest : public BrainTest {
protected:
    BotBehavioursTest() {
        bot = SpawnBrainBot(905);
        bro = SpawnBrainBot(910, {20.0f, 0.0f, 0.0f});
        // The fixture gives each bot a country made from its number, so without this line the two
        // would be plain enemies and nobody would be spared.
        bro->data->country = bot->data->country;
    }

    void HitBy(std::int32_t attackerId) {
        // The first value is the bot that was hit and the third its attacker. The handler is
        // called directly, so no event subscription is needed.
        EventInfo_U damage({905, 1, attackerId, 0, 1, engine::Vector3{}});
        Brain(*bot).OnBotBehaviourTakesDamage(EventId::TankTakesDamage, &damage);
    }

    BrainBot* bot = nullptr;
    BrainBot* bro = nullptr;
};

TEST_F(BotBehavioursTest, ABroThatAttacksIsAnEnemyUntilForgivenAndASecondHitRestartsTheTimeout) {
    BotAI& brain = Brain(*bot);
    brain.Init(BotBehaviours::Agressor);
    ASSERT_FALSE(brain.IsEnemyCandidate(bro)) << "same country in a free-for-all: spared";
    HitBy(910);
    EXPECT_TRUE(brain.IsEnemyCandidate(bro));
    For(30.0f);
    // Had the first hit's timeout kept running, it would end about ten seconds into the next wait.
    // The second hit moves the end to forty seconds from now, between the checks at 39 and 40.5.
    HitBy(910);
    brain.SetTarget(bro);
    For(39.0f);
    EXPECT_TRUE(brain.IsEnemyCandidate(bro)) << "69 s after the first hit, 39 after the second";
    EXPECT_EQ(brain.Target(), bro);
    For(1.5f);
    EXPECT_FALSE(brain.IsEnemyCandidate(bro));
    EXPECT_EQ(brain.Target(), nullptr) << "a forgiven bro is no target";
}

TEST_F(BotBehavioursTest, BotsWithoutACountrySpareNobody) {
    bot->data->country = "xx";
    bro->data->country = "xx";
    BotAI& brain = Brain(*bot);
    brain.Init(BotBehaviours::Agressor);
    EXPECT_TRUE(brain.IsEnemyCandidate(bro)) << "two placeholder bots are no compatriots";
    HitBy(910);
    // Longer than the forgiveness timeout, so a forgiven attacker would be spared by now if equal
    // placeholders counted as a shared country.
    For(45.0f);
    EXPECT_TRUE(brain.IsEnemyCandidate(bro)) << "nor after a hit's forgiveness";
}

TEST_F(BotBehavioursTest, EachBroIsForgivenOnItsOwnClock) {
    BrainBot* second = SpawnBrainBot(911, {-20.0f, 0.0f, 0.0f});
    second->data->country = bot->data->country;
    BotAI& brain = Brain(*bot);
    brain.Init(BotBehaviours::Agressor);
    HitBy(910);
    For(20.0f);
    HitBy(911);
    // Time is now 41: the first hit came at 0 and the second at 20. The new hit below starts at
    // 41, so at 61 the first bro is 20 seconds into its timeout and the second is past it.
    For(21.0f);
    EXPECT_FALSE(brain.IsEnemyCandidate(bro)) << "41 s after its hit";
    EXPECT_TRUE(brain.IsEnemyCandidate(second)) << "21 s after its hit";
    HitBy(910);
    For(20.0f);
    EXPECT_TRUE(brain.IsEnemyCandidate(bro)) << "an attack after forgiveness counts afresh";
    EXPECT_FALSE(brain.IsEnemyCandidate(second));
}

TEST_F(BotBehavioursTest, ABrosCritHitMakesItTheRevengeTargetAllTheSame) {
    BotAI& brain = Brain(*bot);
    brain.Init(BotBehaviours::Agressor);
    // The critical hit sets target and state without asking `IsEnemyCandidate`, which is why the
    // bro can be the target and still be refused as a candidate.
    brain.CurrentBehaviour()->OnCritHit(*bro);
    EXPECT_EQ(brain.Target(), bro);
    EXPECT_EQ(brain.CurrentState(), brain.RevengeState());
    EXPECT_FALSE(brain.IsEnemyCandidate(bro)) << "the bro test is for the searches only";
}

TEST_F(BotBehavioursTest, AShellsCriticalHitReachesTheCurrentBehaviourThroughTheShellServices) {
    ShellServicesLink link;
    // The first argument is the vehicle that was hit, the second the one that hit it.
    link.OnCritHit(*bot, *bro);  // no behaviour yet: nothing
    EXPECT_EQ(Brain(*bot).Target(), nullptr);
    Brain(*bot).Init(BotBehaviours::Agressor);
    link.OnCritHit(*bot, *bro);
    EXPECT_EQ(Brain(*bot).Target(), bro);
}

TEST_F(BotBehavioursTest, ATutorialBotTargetsThePlayerAndNeverFires) {
    bot->weapons[ShellType::Usual] = std::make_shared<Weapon>(*bot, ShellType::Usual);
    // A fully loaded weapon and a gun already on the player remove the other reasons for not
    // firing, so the silence must come from the behaviour.
    bot->weapons[ShellType::Usual]->SetReloadingProgress(1.0f);
    bot->SetTarget(player);
    BringToLife(*bot, BotBehaviours::Tutorial);
    BotAI& brain = Brain(*bot);
    bool pressed = false;
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1);
        // Collected over all frames, because a press could be released again before the loop ends.
        pressed = pressed || brain.FireButtonPressed();
    }
    EXPECT_EQ(brain.Target(), player);
    EXPECT_TRUE(brain.BotTargetAimed());
    EXPECT_FALSE(pressed);
}

TEST_F(BotBehavioursTest, AnAimedTargetBotPressesFire) {
    bot->weapons[ShellType::Usual] = std::make_shared<Weapon>(*bot, ShellType::Usual);
    bot->weapons[ShellType::Usual]->SetReloadingProgress(1.0f);
    bot->SetTarget(player);
    BringToLife(*bot, BotBehaviours::Agressor);
    BotAI& brain = Brain(*bot);
    // Set by hand, so the press does not depend on when the target search gets its turn. The
    // vehicle's own target above is a separate value: what the gun points at.
    brain.SetTarget(player);
    bool pressed = false;
    for (int frame = 0; frame < 30 && !pressed; ++frame) {
        Frames(1, 0.02f);
        pressed = brain.FireButtonPressed();
    }
    EXPECT_TRUE(pressed);
}

TEST_F(BotBehavioursTest, AForgivenessRoutineEndsUntouchedOnceTheBotIsGone) {
    Brain(*bot).Init(BotBehaviours::Agressor);
    HitBy(910);
    engine::Object::Destroy(bot->gameObject());
    Frames(1);
    // Runs past the moment of forgiveness, when a routine still holding the destroyed bot would
    // touch it; an error in the log would give that away.
    For(45.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace brains_test
