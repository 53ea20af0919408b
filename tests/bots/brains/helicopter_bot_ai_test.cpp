// The helicopter brain's steering at the corner of its path, which it follows on the turn and
// forward axes alone, its way along the corners and its new destinations, the fighter's stop on an
// aimed target, and the aim point behind the target.
#include "src/bots/brains/helicopter_bot_ai.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/transform.h"
#include "tests/bots/brains/brain_fixture.h"

namespace brains_test {
namespace {

// The bot hovers at height 50 and faces +z, so corners can be placed below it as well as above,
// and a corner's z alone tells whether it is ahead.
class HelicopterBotAITest : public BrainTest {
protected:
    HelicopterBotAITest() {
        bot = SpawnBrainBot<HelicopterBotAI>(905, {0.0f, 50.0f, 0.0f});
        Brain(*bot).Init(BotBehaviours::Agressor);
    }

    // Valid as long as the constructor above spawns this bot with a `HelicopterBotAI`.
    HelicopterBotAI& Flying() { return static_cast<HelicopterBotAI&>(Brain(*bot)); }

    BrainBot* bot = nullptr;
};

TEST_F(HelicopterBotAITest, TheAxesSteerAtTheCornerAheadOrTurnFullyToOneBehind) {
    Flying().Move(true);
    EXPECT_EQ(Flying().XAxisControl(), 0.0f) << "no path yet";
    EXPECT_EQ(Flying().YAxisControl(), 0.0f);
    struct Row {
        const char* what;
        engine::Vector3 corner;
        float x;
        float y;
    };
    const engine::Vector3 own = bot->transform()->position();
    // Ahead, the axes are parts of the unit direction to the corner: X its sideways part, Y its
    // downward part. For (0, -50, 50) that gives Y = 50 / 70.7 = 0.707. Behind, both jump to full
    // strength and keep just the sign: the corner 10 below and 300 back would have a downward part
    // of about 0.03, yet Y is 1.
    for (const Row& row : {Row{"level ahead", {0.0f, 50.0f, 300.0f}, 0.0f, 0.0f},
                           Row{"ahead and below", {0.0f, 0.0f, 50.0f}, 0.0f, std::sqrt(0.5f)},
                           Row{"ahead to the right", {300.0f, 50.0f, 300.0f}, std::sqrt(0.5f), 0.0f},
                           Row{"behind on the left, below", {-100.0f, 40.0f, -300.0f}, -1.0f, 1.0f},
                           Row{"behind on the right, above", {100.0f, 60.0f, -300.0f}, 1.0f, -1.0f}}) {
        // No frame runs between rows, so the bot stays at `own`. Corner 0 is that place and
        // waypoint 1 the corner to steer at.
        Flying().Path().corners() = {own, row.corner};
        Flying().SetCurrentWaypoint(1);
        Flying().Move(true);
        EXPECT_NEAR(Flying().XAxisControl(), row.x, 1e-4f) << row.what;
        EXPECT_NEAR(Flying().YAxisControl(), row.y, 1e-4f) << row.what;
        EXPECT_EQ(Flying().posToMoveIsInFront, row.corner.z > 0.0f) << row.what;
    }
}

TEST_F(HelicopterBotAITest, ADestinationThatIsNoNumberIsReplacedWithinTenOfTheHelicopter) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int draw = 0; draw < 50; ++draw) {
        // One bad axis is enough to replace the whole point: had y stayed 0, its offset from
        // height 50 would be -50 and fail the lower bound. A leftover NaN would fail as well,
        // since comparisons with it are false.
        Flying().SetPositionToMove({nan, 0.0f, 0.0f});
        Flying().FindPath();
        const engine::Vector3 offset = Flying().PositionToMove() - bot->transform()->position();
        for (const float axis : {offset.x, offset.y, offset.z}) {
            EXPECT_GE(axis, -10.0f);
            EXPECT_LT(axis, 10.0f);
        }
    }
}

TEST_F(HelicopterBotAITest, ReachingACornerAdvancesAndRunningPastTheLastDrawsAWanderWithinForty) {
    const engine::Vector3 own = bot->transform()->position();
    // About 0.71 away, which counts as reached, and slightly below, so that steering at it gives a
    // Y that can be told from zero.
    const engine::Vector3 reached = own + engine::Vector3{0.0f, -0.5f, 0.5f};
    const engine::Vector3 next{0.0f, 50.0f, 300.0f};
    Flying().Path().corners() = {own, reached, next};
    Flying().SetCurrentWaypoint(1);
    Flying().Move(true);
    EXPECT_EQ(Flying().CurrentWaypoint(), 2) << "the corner within reach is passed";
    EXPECT_EQ(Flying().CurrentWaypointPos(), reached) << "this frame still steers at it";
    // Proves which corner the axes used: `next` is level with the helicopter and would have given
    // zero.
    EXPECT_GT(Flying().YAxisControl(), 0.0f);

    // Free for all without a target: every new destination lies within whole offsets -40..39.
    for (int draw = 0; draw < 50; ++draw) {
        Flying().Path().corners() = {own, next};
        // With two corners the last valid index is 1, so 2 stands for a path that has been run to
        // its end.
        Flying().SetCurrentWaypoint(2);
        Flying().Move(true);
        EXPECT_EQ(Flying().CurrentWaypoint(), 0);
        const engine::Vector3 offset = Flying().PositionToMove() - own;
        for (const float axis : {offset.x, offset.y, offset.z}) {
            EXPECT_GE(axis, -40.0f);
            EXPECT_LT(axis, 40.0f);
            // Exact comparison is fine here: whole numbers this small are held by a float without
            // rounding.
            EXPECT_EQ(axis, std::round(axis));
        }
    }
}

TEST_F(HelicopterBotAITest, AFighterHoldingItsAimedTargetStopsAndSavesItsState) {
    BrainBot* enemy = SpawnBrainBot<HelicopterBotAI>(906, {0.0f, 50.0f, 100.0f});
    HelicopterBotAI& brain = Flying();
    // Taken before the behaviour and target change, as this is the state the stop is expected to
    // save.
    BotState* before = brain.CurrentState();
    brain.SetBotBehaviour(brain.FighterBehaviour());
    brain.SetTarget(enemy);
    brain.Path().corners() = {bot->transform()->position(), {0.0f, 0.0f, 100.0f}};
    brain.SetCurrentWaypoint(1);
    // The brain has its target, but the vehicle's own target is still unset. The stop needs both
    // to be the same enemy, which the second `Move` provides.
    brain.Move(true);
    EXPECT_NE(brain.CurrentState(), brain.StopState()) << "not stopped while its gun aims at nothing";

    bot->SetTarget(enemy);
    brain.Move(true);
    EXPECT_EQ(brain.CurrentState(), brain.StopState());
    EXPECT_EQ(brain.SavedState(), before);
}

TEST_F(HelicopterBotAITest, TheAimPointLies250BehindTheTargetInItsOwnAxes) {
    BrainBot* enemy = SpawnBrainBot<HelicopterBotAI>(906, {100.0f, 20.0f, 100.0f}, 90.0f);
    EXPECT_EQ(Flying().TargetPosition(), bot->transform()->position()) << "no target: its own place";
    for (int draw = 0; draw < 20; ++draw) {
        // Setting the same target twice counts as no change, so it is cleared first to make each
        // pass a fresh choice.
        Flying().SetTarget(nullptr);
        Flying().SetTarget(enemy);
        const engine::Vector3 correction = Flying().targetPositionCorrection;
        EXPECT_NEAR(correction.magnitude(), 250.0f, 1e-2f);
        // The correction is kept in the target's axes, where negative z is behind it, so this
        // holds whichever way the target faces.
        EXPECT_LE(correction.z, 0.0f) << "on the rear side";
        const engine::Vector3 aim = Flying().TargetPosition();
        // An offset in world axes, despite its name. A yaw of 90 turns (x, y, z) into (z, y, -x):
        // a correction of (0, 0, -250) becomes (-250, 0, 0) and puts the aim point at (-150, 20,
        // 100).
        const engine::Vector3 local = aim - enemy->transform()->position();
        // The target faces +x: its rear is -x, its right -z.
        EXPECT_NEAR(local.x, correction.z, 1e-2f);
        EXPECT_NEAR(local.z, -correction.x, 1e-2f);
        EXPECT_NEAR(local.y, correction.y, 1e-2f);
    }
}

}  // namespace
}  // namespace brains_test
