/*
 * Checks how the ground brain turns a path into steering and throttle, how it picks points to
 * drive to, and how it moves between its normal, stopped and stuck states. The fixture spawns one
 * bot with an initialised brain. The axis tests lay a two-corner path by hand, call Move directly
 * and read the axes, while the state tests mostly spawn a second bot with StraightBrain, bring it
 * to life and step frames until its state changes. Boxes stand in for vehicles and walls, and are
 * placed before the frame that comes ahead of the Move or state being checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics/box_collider.h"
#include "src/battle/spawn_points.h"
#include "src/bots/brains/bot_behaviour.h"
#include "src/bots/brains/bot_state.h"
#include "src/bots/brains/tank_bot_ai.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/bots/brains/brain_fixture.h"

namespace brains_test {
namespace {

constexpr int kOthersLayer = 9;

// A ground brain whose destination is a fixed point reached in a straight line, whatever lies between.
class StraightBrain : public TankBotAI {
public:
    using TankBotAI::TankBotAI;
    // Waypoint 0 is the bot's own position, so the brain has to step on to corner 1 before it
    // steers anywhere. It succeeds without a nav mesh, which is why the tests with this brain
    // never bake one.
    bool FindPath() override {
        Path().ClearCorners();
        Path().corners() = {Vehicle().transform()->position(), destination};
        SetCurrentWaypoint(0);
        return true;
    }
    void FindPositionToMove() override {
        SetPositionToMove(destination);
        FindPath();
    }
    // Bots with this brain spawn at x 20, so the default goal lies ahead and to the left, about 27
    // degrees off a heading along +z.
    engine::Vector3 destination{0.0f, 0.0f, 40.0f};
};

class TankBotAITest : public BrainTest {
protected:
    TankBotAITest() {
        bot = SpawnBrainBot(905);
        Brain(*bot).Init(BotBehaviours::Agressor);
        // The mask is a bit set, so it takes 1 << 9 and not the layer number itself; boxes meant
        // to count as vehicles must be made on that same layer.
        bot->othersLayerMask = 1 << kOthersLayer;
    }

    TankBotAI& Tank() { return static_cast<TankBotAI&>(Brain(*bot)); }

    // Corner 0 the bot, corner 1 `corner`, driving to corner 1.
    void PathTo(engine::Vector3 corner) {
        Tank().Path().corners() = {bot->transform()->position(), corner};
        Tank().SetCurrentWaypoint(1);
    }

    BrainBot* bot = nullptr;
};

TEST_F(TankBotAITest, CornersGiveTheAxes) {
    // At 10 m and 30 degrees the corner lies 5 m to the side and 8.66 m ahead.
    const float s = std::sin(30.0f * 3.14159265f / 180.0f) * 10.0f;
    const float c = std::cos(30.0f * 3.14159265f / 180.0f) * 10.0f;
    const struct {
        const char* name;
        engine::Vector3 corner;
        bool forwards;
        // The expected axes. Steering is already full at 30 degrees, while the throttle falls from
        // 1 straight ahead to 0.5 at 30 degrees and 0 abeam or behind. A corner dead astern has no
        // nearer side, and the expected turn is to the left.
        float x, y;
    } cases[] = {
        {"ahead", {0.0f, 0.0f, 10.0f}, true, 0.0f, 1.0f},
        {"30 degrees right", {s, 0.0f, c}, true, 1.0f, 0.5f},
        {"30 degrees left", {-s, 0.0f, c}, true, -1.0f, 0.5f},
        {"abeam right", {10.0f, 0.0f, 0.0f}, true, 1.0f, 0.0f},
        {"behind", {0.0f, 0.0f, -10.0f}, true, -1.0f, 0.0f},
        {"ahead, backwards", {0.0f, 0.0f, 10.0f}, false, 0.0f, -1.0f},
    };
    // No frame runs between the cases, so the bot keeps its place and heading and the corners keep
    // the bearings their names give.
    for (const auto& k : cases) {
        PathTo(k.corner);
        Tank().Move(k.forwards);
        EXPECT_NEAR(Tank().XAxisControl(), k.x, 1e-4f) << k.name;
        EXPECT_NEAR(Tank().YAxisControl(), k.y, 1e-4f) << k.name;
    }
}

TEST_F(TankBotAITest, AVehicleAheadStopsTheThrottleAndOneOnTheTurningSideTheTurn) {
    const float s = std::sin(30.0f * 3.14159265f / 180.0f) * 10.0f;
    const float c = std::cos(30.0f * 3.14159265f / 180.0f) * 10.0f;
    // The box covers x -1 to 1 and z 5 to 7. The line to the corner passes z 5 at x 2.9, clear of
    // it, so what cuts the throttle is the box in front of the nose, not one on the way to the
    // waypoint.
    engine::GameObject* ahead = MakeBox({0.0f, 1.0f, 6.0f}, {2.0f, 2.0f, 2.0f}, kOthersLayer);
    Frames(1);
    PathTo({s, 0.0f, c});
    Tank().Move(true);
    EXPECT_NEAR(Tank().XAxisControl(), 1.0f, 1e-4f);
    EXPECT_EQ(Tank().YAxisControl(), 0.0f);

    // The first box has to go before the second half, or it would still hold the throttle at 0
    // where 0.5 is expected.
    engine::Object::DestroyImmediate(ahead);
    // This box covers x 2.5 to 3.5 and z 2 to 3, beside the nose on the side of the turn. The
    // steering drops to 0 and the throttle keeps the 0.5 of a corner at 30 degrees.
    MakeBox({3.0f, 1.0f, 2.5f}, {1.0f, 2.0f, 1.0f}, kOthersLayer);
    Frames(1);
    PathTo({s, 0.0f, c});
    Tank().Move(true);
    EXPECT_EQ(Tank().XAxisControl(), 0.0f);
    EXPECT_NEAR(Tank().YAxisControl(), 0.5f, 1e-4f);
}

TEST_F(TankBotAITest, AfterFindPathCornerZeroIsTheBotAndTheFirstMoveLeavesIt) {
    MakeBox({0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f});
    auto* surface = engine::GameObject::Create("NavMesh")->AddComponent<nav::NavMeshSurface>();
    ASSERT_TRUE(surface->BuildNavMesh());
    // Off the origin, so the exact comparison below tells the bot's own position from a path start
    // at zero.
    bot->transform()->SetPosition({0.3f, 0.0f, 0.2f});
    Tank().SetPositionToMove({10.0f, 0.0f, 10.0f});
    EXPECT_TRUE(Tank().FindPath());
    ASSERT_GE(Tank().Path().corners().size(), 2u);
    EXPECT_EQ(Tank().Path().corners()[0], bot->transform()->position());
    // The bot stands on corner 0, so that corner counts as reached and the first Move goes on to
    // corner 1.
    Tank().Move(true);
    EXPECT_EQ(Tank().CurrentWaypoint(), 1);
}

TEST_F(TankBotAITest, RandomPointsLieAheadOfTheCentreAlongTheBotsHeading) {
    MakeBox({0.0f, -0.5f, 0.0f}, {120.0f, 1.0f, 120.0f});
    ASSERT_TRUE(engine::GameObject::Create("NavMesh")->AddComponent<nav::NavMeshSurface>()->BuildNavMesh());
    // Turned away from the default heading, so points placed along the world's +z instead of the
    // bot's heading would break the bounds on x.
    bot->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));  // facing +x
    // The points are random, so many draws are checked against the bounds, which leave half a
    // metre of slack at the centre.
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 point = Tank().FindRandomPointNearPosition({0.0f, 0.0f, 0.0f}, 25);
        EXPECT_GE(point.x, -0.5f) << "never behind the centre";
        EXPECT_LE(point.x, 24.5f);
        EXPECT_LE(std::fabs(point.z), 25.5f);
    }
}

// No nav mesh is baked here, so no candidate point can be projected and the search has to fall
// back.
TEST_F(TankBotAITest, TenFailedProjectionsGiveASpawnPointOfTheTeam) {
    engine::GameObject* root = engine::GameObject::Create("Spawns_D");
    engine::GameObject* group = engine::GameObject::Create("0");
    group->transform()->SetParent(root->transform());
    engine::GameObject* point = engine::GameObject::Create("a");
    point->transform()->SetParent(group->transform());
    point->transform()->SetPosition({30.0f, 0.0f, 30.0f});
    // The component goes on last, when the group named after team 0 and its point already hang
    // below the root. With a single point in the group the fallback has one possible answer, which
    // allows an exact comparison.
    root->AddComponent<SpawnPoints>();
    bot->data->teamId = 0;
    EXPECT_EQ(Tank().FindRandomPointNearPosition({0.0f, 0.0f, 0.0f}, 25), (engine::Vector3{30.0f, 0.0f, 30.0f}));
}

TEST_F(TankBotAITest, AWallMakesTheBotStuckItBacksOutAndReturnsToTheSavedState) {
    BrainBot* walled = SpawnBrainBot<StraightBrain>(906, {20.0f, 0.0f, 0.0f});
    walled->drives = true;
    // The wall covers x 15 to 25 and z 3.5 to 4.5. The straight line from (20, 0, 0) to (0, 0, 40)
    // passes z 4 at x 18, so the bot runs into it.
    MakeBox({20.0f, 1.0f, 4.0f}, {10.0f, 2.0f, 1.0f});
    BringToLife(*walled, BotBehaviours::Target);
    BotAI& brain = Brain(*walled);
    bool stuck = false;
    bool backedOut = false;
    bool returned = false;
    for (int frame = 0; frame < 200 && !returned; ++frame) {
        Frames(1);
        if (brain.CurrentState() == brain.StuckState()) {
            stuck = true;
            // Reverse throttle counts only while the bot is in the stuck state, and is remembered
            // because the state may have ended by the time the loop does.
            backedOut = backedOut || brain.YAxisControl() < 0.0f;
        } else if (stuck) {
            // Looked at only after the bot has been stuck, since it is in the normal state before
            // that too. A count of 0 shows the saved state was taken back and not left on the
            // stack.
            returned = brain.CurrentState() == brain.NormalState() && brain.SavedStateCount() == 0;
        }
    }
    EXPECT_TRUE(stuck);
    EXPECT_TRUE(backedOut);
    EXPECT_TRUE(returned);
}

TEST_F(TankBotAITest, StuckAtRestTheBotBacksOutAwayFromWhatBlocksItsTail) {
    bot->hitMask = 1 << 0;
    const struct {
        const char* name;
        bool tailOnWall;
        float throttle;
    } cases[] = {
        {"nothing behind: backwards", false, -1.0f},
        {"a wall at the tail: forwards", true, 1.0f},
    };
    // The order of the cases matters: the wall is never removed, so the case with nothing behind
    // has to run first.
    for (const auto& k : cases) {
        if (k.tailOnWall) MakeBox({0.0f, 1.5f, -3.5f}, {6.0f, 3.0f, 1.0f});
        Frames(1);
        PathTo({10.0f, 0.0f, -1.0f});  // abeam: a turn with no throttle
        Tank().Move(true);
        // With the throttle at 0 there is no direction of travel to reverse, so the choice has to
        // come from what stands behind the bot.
        ASSERT_EQ(Tank().YAxisControl(), 0.0f) << k.name;
        Tank().SetState(Tank().StuckState(), true);
        Frames(1);
        EXPECT_EQ(Tank().YAxisControl(), k.throttle) << k.name;
    }
}

TEST_F(TankBotAITest, ABotThatStoodToShootIsNotStuckOnceItDrivesOn) {
    BrainBot* stander = SpawnBrainBot<StraightBrain>(906, {20.0f, 0.0f, 0.0f});
    BringToLife(*stander, BotBehaviours::Target);
    BotAI& brain = Brain(*stander);
    // A quarter metre a frame while it drives: far from stuck over any whole stretch of its check.
    const auto drive = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // This bot's drives flag stays unset and the test moves it by hand, so the distance
            // covered does not depend on its axes.
            stander->transform()->SetPosition(stander->transform()->position() + engine::Vector3{0.0f, 0.0f, 0.25f});
            Frames(1);
        }
    };
    drive(22);  // started, its stuck check a frame into its second 2 s
    ASSERT_EQ(brain.CurrentState(), brain.NormalState());
    stander->SetTarget(bot);  // its aim holds: it stands
    brain.SetState(brain.StopState(), true);
    // Five seconds outlast two whole 2 s stretches of the stuck check, so a check that went on
    // counting while the bot stood would see no movement at all.
    For(5.0f);
    ASSERT_EQ(brain.CurrentState(), brain.StopState());
    stander->SetTarget(nullptr);
    // One frame at a time, because a false alarm on the first frames could be over again before a
    // longer drive ended.
    for (int frame = 0; frame < 10; ++frame) {
        drive(1);
        ASSERT_NE(brain.CurrentState(), brain.StuckState()) << "its standing counted as stuck, frame " << frame;
    }
    EXPECT_EQ(brain.CurrentState(), brain.NormalState());
}

TEST_F(TankBotAITest, WithAStuckAngleOfZeroTheStuckCheckNeverFires) {
    // Set before the bot is spawned. The wall, the start and the 200 frames are those of the test
    // in which the bot does get stuck, so the angle alone makes the difference.
    settings->stuckAngle = 0.0f;
    BrainBot* walled = SpawnBrainBot<StraightBrain>(906, {20.0f, 0.0f, 0.0f});
    walled->drives = true;
    MakeBox({20.0f, 1.0f, 4.0f}, {10.0f, 2.0f, 1.0f});
    BringToLife(*walled, BotBehaviours::Target);
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        ASSERT_NE(Brain(*walled).CurrentState(), Brain(*walled).StuckState()) << frame;
    }
}

TEST_F(TankBotAITest, AnAimedFighterStandsAndLeavesOnItsSecondFrameOnceTheAimIsLost) {
    SetMode(2);  // a team battle: no preference for human targets
    BrainBot* fighter = SpawnBrainBot<StraightBrain>(906, {20.0f, 0.0f, 0.0f});
    BrainBot* enemy = bot;
    enemy->data->teamId = 2;
    enemy->transform()->SetPosition({20.0f, 0.0f, 30.0f});
    // With the player out of play the enemy is the one target left to choose.
    player->SetIsAvailable(false);
    fighter->SetTarget(enemy);
    BringToLife(*fighter, BotBehaviours::Fighter);
    BotAI& brain = Brain(*fighter);
    static_cast<StraightBrain&>(brain).destination = enemy->transform()->position();
    For(1.1f);
    ASSERT_EQ(brain.Target(), enemy);
    ASSERT_EQ(brain.CurrentState(), brain.StopState());
    Frames(3);
    EXPECT_EQ(brain.CurrentState(), brain.StopState()) << "it stays while it aims";

    fighter->SetTarget(nullptr);
    // Checked after each of two single frames: the stop must survive the first one without an aim
    // and end on the second.
    Frames(1);
    EXPECT_EQ(brain.CurrentState(), brain.StopState());
    Frames(1);
    EXPECT_EQ(brain.CurrentState(), brain.NormalState()) << "the second frame, before its stay time";
}

}  // namespace
}  // namespace brains_test
