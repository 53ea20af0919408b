/*
 * Drives a bot's brain directly and checks which state, behaviour, target and routines it ends up
 * with. State changes go through `SetState(state, save)`, so most tests first bring the
 * saved-state stack into a known shape, make one request, then compare the state in force and the
 * stack's size. States are compared as pointers owned by the brain under test. The fixture's bot
 * is initialised but its routines are not started; a test that looks at them calls `BringToLife`
 * first. Master changes and object removal need `Run` or `Frames` before their result can be
 * checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/physics/box_collider.h"
#include "src/battle/battle_controller.h"
#include "src/battle_state/battle_state.h"
#include "src/bots/bot_ai.h"
#include "src/bots/brains/bot_behaviours.h"
#include "src/bots/brains/bot_state.h"
#include "src/core/event_payloads.h"
#include "src/core/routine_controller.h"
#include "tests/bots/brains/brain_fixture.h"

namespace brains_test {
namespace {

// Names a state independently of a brain, so the tables below can list states as plain constants;
// `StateOf` turns a name into the pointer held by the brain being tested.
enum class S { Normal, Stuck, Stop, Bonus, Revenge, OneShot };

// The switch has no default and lists each enumerator, so the null return is reached by a value
// outside the enum alone. A new enumerator needs its case here, since `SetState` ignores null and
// the request would be lost without a word.
BotState* StateOf(const BotAI& brain, S s) {
    switch (s) {
        case S::Normal: return brain.NormalState();
        case S::Stuck: return brain.StuckState();
        case S::Stop: return brain.StopState();
        case S::Bonus: return brain.TakingBonusState();
        case S::Revenge: return brain.RevengeState();
        case S::OneShot: return brain.OneShotKillState();
    }
    return nullptr;
}

// A ground brain whose fire button the test presses.
class OpenBrain : public TankBotAI {
public:
    using TankBotAI::TankBotAI;
    // Writes the flag the brain itself would set, so `CheckIfFireNeed` can be tested without
    // aiming or a loaded weapon.
    void Press(bool pressed) { botFireButtonPressed = pressed; }
};

// Counts the calls as well as keeping the last target, because a repeated event with the same
// target would not show in `last`.
struct TargetListener {
    void On(VehicleController* target) {
        ++count;
        last = target;
    }
    int count = 0;
    VehicleController* last = nullptr;
};

// The bonus is set right after `Init` because the bonus state gives way at once when there is
// none, which would spoil each stack case that puts that state in force.
class BotAITest : public BrainTest {
protected:
    BotAITest() {
        bot = SpawnBrainBot<OpenBrain>(905, {0.0f, 0.0f, 0.0f});
        Brain(*bot).Init(BotBehaviours::Target);
        bonus = engine::GameObject::Create("Bonus")->AddComponent<physics::BoxCollider>();
        Brain(*bot).SetClosestBonus(bonus);
    }

    // Makes the stack hold `saved` (bottom first) and `current` the state in force.
    void Arrange(const std::vector<S>& saved, S current) {
        // Expects an empty stack, as the first request does not save and anything already stored
        // could redirect it. For saved {Stuck} and current Normal, the first call starts Stuck and
        // the last pushes Stuck while starting Normal, leaving one entry.
        BotAI& brain = Brain(*bot);
        if (saved.empty()) {
            brain.SetState(StateOf(brain, current), false);
            return;
        }
        brain.SetState(StateOf(brain, saved[0]), false);
        // A saving request pushes the state in force, not the requested one, so `saved[i - 1]`
        // lands on the stack when `saved[i]` starts. The final request below pushes the last
        // element in the same way.
        for (std::size_t i = 1; i < saved.size(); ++i) brain.SetState(StateOf(brain, saved[i]), true);
        brain.SetState(StateOf(brain, current), true);
    }

    BrainBot* bot = nullptr;
    engine::Component* bonus = nullptr;
};

// `started` can differ from `requested`: a request that does not save may bring back a stored
// state instead. `savedAfter` counts the entries left after that.
struct StackCase {
    const char* name;
    std::vector<S> saved;
    S current;
    S requested;
    bool save;
    S started;
    std::size_t savedAfter;
};

TEST_F(BotAITest, SetStateWorksTheStack) {
    const StackCase cases[] = {
        {"an empty stack starts the request", {}, S::Normal, S::Stuck, false, S::Stuck, 0},
        {"normal over a saved bonus drops it", {S::Bonus}, S::Stuck, S::Normal, false, S::Normal, 0},
        {"normal over a saved stuck returns to it", {S::Stuck}, S::Revenge, S::Normal, false, S::Stuck, 0},
        {"stuck over a saved bonus returns to the bonus", {S::Bonus}, S::Stuck, S::Stuck, false, S::Bonus, 0},
        {"a saving bonus request in the bonus state pushes it", {}, S::Bonus, S::Bonus, true, S::Bonus, 1},
        {"revenge with a saved state starts the saved one", {S::Normal}, S::OneShot, S::Revenge, false, S::Normal, 0},
        {"a saving request pushes the current state", {S::Stuck}, S::Normal, S::Stop, true, S::Stop, 2},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same brain serves all rows, so what the previous row saved has to go first. The loop
        // relies on each non-saving normal request taking something off the stack; if one did not,
        // it would never end.
        BotAI& brain = Brain(*bot);
        while (brain.SavedStateCount() > 0) brain.SetState(brain.NormalState(), false);
        Arrange(c.saved, c.current);
        // Checks the arrangement before the request, so a failure here points at the set-up and
        // not at the rule named by the row.
        ASSERT_EQ(brain.SavedStateCount(), c.saved.size());
        brain.SetState(StateOf(brain, c.requested), c.save);
        EXPECT_EQ(brain.CurrentState(), StateOf(brain, c.started));
        EXPECT_EQ(brain.SavedStateCount(), c.savedAfter);
    }
    // That row started with Stuck saved and Normal in force, so its saving request put Normal
    // above Stuck.
    EXPECT_EQ(Brain(*bot).SavedState(), Brain(*bot).NormalState()) << "the last case saved the normal state on top";
}

TEST_F(BotAITest, SetStateIsIgnoredWithoutAStateOffTheMasterOrWithoutAnOwnVehicle) {
    BotAI& brain = Brain(*bot);
    // Asks for saving too, so the size check would catch a push made before the null state is
    // turned down.
    brain.SetState(nullptr, true);
    EXPECT_EQ(brain.SavedStateCount(), 0u);

    battle->myVehicle = nullptr;
    brain.SetState(brain.StuckState(), true);
    EXPECT_EQ(brain.CurrentState(), brain.NormalState());
    EXPECT_EQ(brain.SavedStateCount(), 0u);

    // The own vehicle is put back first, so that losing the master role is the one reason left for
    // the next request to be ignored.
    battle->myVehicle = player;
    net::Network::SetMasterClient(peer->Actor());
    // Gives the change of master time to reach this client; the assertion confirms it did before
    // the request is tried.
    Run(0.1);
    ASSERT_FALSE(BattleState::IsMasterClient());
    brain.SetState(brain.StuckState(), true);
    EXPECT_EQ(brain.CurrentState(), brain.NormalState());
    EXPECT_EQ(brain.SavedStateCount(), 0u);
}

TEST_F(BotAITest, TheStackKeepsTheNewestThirtyTwoAndLogsOnce) {
    BotAI& brain = Brain(*bot);
    brain.SetState(brain.StuckState(), false);
    // The first call pushes Stuck and the other 39 push the bonus state, since a saving bonus
    // request is stacked even when that state is already in force. Of 40 pushes 32 fit, so the
    // eight oldest go: Stuck and seven bonus entries.
    for (int i = 0; i < 40; ++i) brain.SetState(brain.TakingBonusState(), true);
    EXPECT_EQ(brain.SavedStateCount(), BotAI::kStateStackCapacity);
    // Eight pushes go past the capacity, yet a single line is expected, so the log is not flooded
    // by a brain that keeps saving.
    EXPECT_EQ(LinesWith("saved states passed 32"), 1);
    // The oldest entry (the stuck state) was dropped: emptying the stack only meets bonus states.
    for (std::size_t i = 0; i < BotAI::kStateStackCapacity; ++i) EXPECT_EQ(brain.SavedState(), brain.TakingBonusState());
}

// The rows share one brain and run in order, so they also prove that a state resumes what the one
// before it paused: Stop pauses the stuck check and the Bonus row expects it running again.
TEST_F(BotAITest, EachStateSetsTheNineRoutinesOnStart) {
    BringToLife(*bot, BotBehaviours::Target);
    BotAI& brain = Brain(*bot);
    // bonus, closest enemy, one-shot, stuck, target choice, destination, path, aiming, shooting
    const struct {
        S state;
        // One means "not paused" and zero "paused". The Stuck row, for example, pauses the bonus
        // search, the destination and the path, and leaves the other six alone.
        std::array<bool, 9> running;
    } rows[] = {
        {S::Normal, {1, 1, 1, 1, 1, 1, 1, 1, 1}}, {S::Stuck, {0, 1, 1, 1, 1, 0, 0, 1, 1}},
        {S::Stop, {0, 0, 1, 0, 1, 0, 0, 1, 1}},   {S::Bonus, {1, 1, 1, 1, 1, 0, 1, 1, 1}},
        {S::Revenge, {0, 0, 0, 1, 0, 1, 1, 1, 1}}, {S::OneShot, {0, 0, 0, 1, 0, 1, 1, 1, 1}},
    };
    for (const auto& row : rows) {
        brain.SetState(StateOf(brain, row.state), false);
        ASSERT_EQ(brain.CurrentState(), StateOf(brain, row.state));
        // The order has to match the columns of the table, because the two are paired by index
        // alone.
        const RoutineController* controllers[] = {
            brain.GettingClosestBonusController(), brain.GettingClosestVehicleController(),
            brain.FindingOneShotEnemyController(), brain.CheckingIfStuckController(),
            brain.FindTargetController(),          brain.FindingPositionController(),
            brain.PathUpdatingController(),        brain.AimingController(),
            brain.ShootingController()};
        for (std::size_t i = 0; i < 9; ++i) {
            // Compares two truth values, so it fails both when a routine that should rest is
            // running and when one that should run is paused.
            EXPECT_EQ(controllers[i]->state() == RoutineState::Paused, !row.running[i])
                << "state " << static_cast<int>(row.state) << " controller " << i;
        }
    }
}

TEST_F(BotAITest, TakingBonusWithoutABonusReturnsAtOnce) {
    BotAI& brain = Brain(*bot);
    brain.SetClosestBonus(nullptr);
    brain.SetState(brain.StuckState(), false);
    // The saving request pushes Stuck, then the bonus state finds nothing to take and gives
    // control back, which pops Stuck again and leaves the stack empty.
    brain.SetState(brain.TakingBonusState(), true);
    EXPECT_EQ(brain.CurrentState(), brain.StuckState()) << "the state saved by the request came back";
    EXPECT_EQ(brain.SavedStateCount(), 0u);
}

TEST_F(BotAITest, TargetChangedIsRaisedOncePerChange) {
    BotAI& brain = Brain(*bot);
    TargetListener listener;
    brain.TargetChanged += {&listener, &TargetListener::On};
    brain.SetTarget(player);
    brain.SetTarget(player);
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(listener.last, player);
    brain.SetTarget(nullptr);
    EXPECT_EQ(listener.count, 2);
    EXPECT_EQ(listener.last, nullptr);
    // The listener is a local while the brain lives on in the fixture, so it has to be detached
    // before the test returns. The pair must name the same object and method as when it was added.
    brain.TargetChanged -= {&listener, &TargetListener::On};
}

TEST_F(BotAITest, AnExpiredBotIsRemovedByTheMasterOnly) {
    bot->kickBotAt = net::Network::Time() - 1.0;
    net::Network::SetMasterClient(peer->Actor());
    Run(0.1);
    // The answer is false on both sides of this test, so it cannot tell whether the bot was
    // removed; the vehicle list and the reference below do.
    EXPECT_FALSE(Brain(*bot).CheckBotLifetime());
    Frames(1);
    ASSERT_EQ(BattleState::allVehicles.count(905), 1u) << "a client that is not master removes nothing";

    // The peer holds the role at this point, so it is the peer that hands it back.
    peer->SetMasterClient(net::Network::LocalPlayer().ActorNumber);
    Run(0.1);
    ASSERT_TRUE(BattleState::IsMasterClient());
    // A raw pointer would dangle after the removal, whereas this reference turns false once its
    // object is destroyed.
    engine::Ref<BrainBot> alive(bot);
    EXPECT_FALSE(Brain(*bot).CheckBotLifetime());
    Frames(1);
    EXPECT_FALSE(alive) << "the master destroyed it";
}

TEST_F(BotAITest, InitMakesTheNamedBehaviourCurrentAndBuildsAllFour) {
    BrainBot* tutorial = SpawnBrainBot(906, {5.0f, 0.0f, 0.0f});
    Brain(*tutorial).Init(BotBehaviours::Tutorial);
    BotAI& brain = Brain(*tutorial);
    EXPECT_EQ(brain.CurrentBehaviour(), brain.TutorialBehaviour());
    EXPECT_NE(brain.TargetBehaviour(), nullptr);
    EXPECT_NE(brain.FighterBehaviour(), nullptr);
    EXPECT_NE(brain.AgressorBehaviour(), nullptr);
    EXPECT_EQ(brain.CurrentState(), brain.NormalState());
}

TEST_F(BotAITest, TheFireCheckStartsAndStopsTheBurst) {
    // The cast is valid because the fixture spawned this bot with an `OpenBrain`.
    auto& brain = static_cast<OpenBrain&>(Brain(*bot));
    bot->PrimaryFireIsOn = true;
    const struct {
        // The burst should run exactly when the button is pressed and the shot was taken. The
        // third row keeps `shotTaken` true, so the release alone has to end the burst.
        bool pressed, shotTaken, burstBefore, burstAfter;
    } cases[] = {
        {true, true, false, true},
        {true, false, true, false},
        {false, true, true, false},
        {false, true, false, false},
    };
    for (const auto& c : cases) {
        brain.Press(c.pressed);
        bot->primaryFireAnswer = c.shotTaken;
        bot->burst = c.burstBefore;
        brain.CheckIfFireNeed();
        EXPECT_EQ(bot->burst, c.burstAfter) << c.pressed << c.shotTaken << c.burstBefore;
    }
}

TEST_F(BotAITest, AMalformedDamageEventIsLoggedOnce) {
    BotAI& brain = Brain(*bot);
    // The third value is text where the handlers expect the attacker's number. Both handlers
    // receive the same payload, and together they may log one line.
    EventInfo_U wrong({905, 10, std::string("x")});
    brain.OnBotTakesDamage(EventId::TankTakesDamage, &wrong);
    brain.OnBotBehaviourTakesDamage(EventId::TankTakesDamage, &wrong);
    EXPECT_EQ(LinesWith("a damage event (1501) for the brain"), 1);
}

}  // namespace
}  // namespace brains_test
