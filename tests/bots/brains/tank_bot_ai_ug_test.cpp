/*
 * Checks the tuned ground brain: the axes it takes from its waypoint's bearing, the push it gives
 * a waypoint close beside it, and its reverse away from a head-on contact. The fixture puts the
 * bot on a 60 m square of ground; tests whose corners may be moved bake the nav mesh first, after
 * their walls are up. Steering is checked through Move on a two-corner path, and contacts are
 * handed straight to ReverseApply, which replaces the current waypoint with an escape corner and
 * holds the axes until CancelReverseMoved. A last test shows that the placeholder brain stays idle
 * even with a path laid for it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics/collision.h"
#include "src/bots/brains/dummy_tank_bot_ai.h"
#include "src/bots/brains/tank_bot_ai_ug.h"
#include "tests/bots/brains/brain_fixture.h"

namespace brains_test {
namespace {

class TankBotAIUGTest : public BrainTest {
protected:
    TankBotAIUGTest() {
        bot = SpawnBrainBot<TankBotAIUG>(905);
        Brain(*bot).Init(BotBehaviours::Agressor);
        // One metre thick and centred at y -0.5, so its top is at height 0, where the bot stands.
        MakeBox({0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f});
    }

    // The mesh over the ground and whatever boxes stand on it by now.
    static void BakeMesh() {
        ASSERT_TRUE(engine::GameObject::Create("NavMesh")->AddComponent<nav::NavMeshSurface>()->BuildNavMesh());
    }

    TankBotAIUG& UG() { return static_cast<TankBotAIUG&>(Brain(*bot)); }

    void PathTo(engine::Vector3 corner) {
        UG().Path().corners() = {bot->transform()->position(), corner};
        UG().SetCurrentWaypoint(1);
    }

    // A contact touching at `points`, in world space.
    bool Touch(std::initializer_list<engine::Vector3> points) {
        std::vector<physics::ContactPoint> contacts;
        for (const engine::Vector3& point : points) {
            physics::ContactPoint contact;
            contact.point = point;
            contacts.push_back(contact);
        }
        // The contacts vector lives until ReverseApply has returned, so the collision may refer to
        // it instead of holding a copy.
        physics::Collision collision;
        collision.contacts = contacts;
        return UG().ReverseApply(collision);
    }

    BrainBot* bot = nullptr;
};

TEST_F(TankBotAIUGTest, TheWaypointsBearingGivesTheTunedAxes) {
    const float s = std::sin(30.0f * 3.14159265f / 180.0f) * 10.0f;
    const float c = std::cos(30.0f * 3.14159265f / 180.0f) * 10.0f;
    // Both steering figures are 1.65 times the sine of the bearing: 1.65 x 0.5 gives 0.825 for the
    // corner at 30 degrees, and 1.65 x 0.0995 gives 0.164 for the one 1 m aside at 10 m ahead.
    const struct {
        const char* name;
        engine::Vector3 corner;
        float pitch;
        float x, y;
    } cases[] = {
        {"ahead", {0.0f, 0.0f, 10.0f}, 0.0f, 0.0f, 1.0f},
        {"30 degrees right: far to the side", {s, 0.0f, c}, 0.0f, 0.825f, settings->yAxisControlWaypointFarX},
        {"a little to the side", {1.0f, 0.0f, 10.0f}, 0.0f, 0.164f, settings->yAxisControlWaypointCloseX},
        {"behind, nothing ahead", {0.0f, 0.0f, -10.0f}, 0.0f, 0.0f, settings->yAxisControlWaypointBack},
        {"behind while climbing a steep slope", {0.0f, 0.0f, -10.0f}, 10.0f, 0.0f, 1.0f},
    };
    for (const auto& k : cases) {
        // A negative turn about x lifts the nose, so a positive pitch in the table means climbing.
        // The rotation is set afresh for each case and no tilt carries over.
        bot->transform()->SetRotation(engine::Quaternion::Euler(-k.pitch, 0.0f, 0.0f));
        PathTo(k.corner);
        UG().Move(true);
        EXPECT_NEAR(UG().XAxisControl(), k.x, 2e-3f) << k.name;
        EXPECT_NEAR(UG().YAxisControl(), k.y, 1e-4f) << k.name;
    }
}

TEST_F(TankBotAIUGTest, AnObstacleAheadWithTheWaypointBehindTakesTheObstacleThrottle) {
    MakeBox({0.0f, 1.5f, 3.0f}, {4.0f, 2.0f, 1.0f});
    bot->hitMask = 1 << 0;
    Frames(1);
    // Without the wall a pitch of 10 gives full throttle for a waypoint behind, as the table above
    // shows. The obstacle has to win over both the slope and the plain throttle for a waypoint
    // behind.
    for (const float pitch : {0.0f, 10.0f}) {
        bot->transform()->SetRotation(engine::Quaternion::Euler(-pitch, 0.0f, 0.0f));
        PathTo({0.0f, 0.0f, -10.0f});
        UG().Move(true);
        EXPECT_EQ(UG().YAxisControl(), settings->yAxisControlObstacle)
            << "a nose lifted " << pitch << " against the wall";
    }
}

TEST_F(TankBotAIUGTest, AWaypointCloseBesideIsPushedAheadOnce) {
    BakeMesh();
    PathTo({5.0f, 0.0f, 1.0f});
    UG().Move(true);
    // The corner moves 10 m along the bot's heading, from z 1 to z 11, and keeps its sideways
    // offset. The correction flag then stops a second Move from pushing it on to z 21.
    EXPECT_EQ(UG().Path().corners()[1], (engine::Vector3{5.0f, 0.0f, 11.0f}));
    EXPECT_TRUE(UG().IsWaypointCorrection());
    UG().Move(true);
    EXPECT_EQ(UG().Path().corners()[1], (engine::Vector3{5.0f, 0.0f, 11.0f})) << "once";

    // A fresh brain starts without the correction flag; with the old one the corner would stay put
    // merely because a push had already been made.
    bot->brain = std::make_unique<TankBotAIUG>(*bot);
    Brain(*bot).Init(BotBehaviours::Agressor);
    PathTo({8.0f, 0.0f, 1.0f});
    UG().Move(true);
    EXPECT_EQ(UG().Path().corners()[1], (engine::Vector3{8.0f, 0.0f, 1.0f})) << "8 to the side is left alone";
}

TEST_F(TankBotAIUGTest, AWaypointPushedAheadStopsAtTheMeshsEdgeBeforeAWall) {
    // The wall covers z 6 to 7 and reaches 15 m to both sides. The full push to z 11 would land
    // beyond it, so the corner has to stop short.
    MakeBox({0.0f, 1.5f, 6.5f}, {30.0f, 3.0f, 1.0f});
    BakeMesh();
    PathTo({5.0f, 0.0f, 1.0f});
    UG().Move(true);
    const engine::Vector3 pushed = UG().Path().corners()[1];
    EXPECT_NEAR(pushed.x, 5.0f, 0.01f);
    EXPECT_GT(pushed.z, 1.0f) << "still pushed ahead";
    EXPECT_LT(pushed.z, 6.0f) << "but not through the wall";
}

TEST_F(TankBotAIUGTest, AHeadOnWallWithTheWaypointRightReversesLeftAndBack) {
    BakeMesh();
    PathTo({5.0f, 0.0f, 10.0f});
    // The contact is straight ahead, at a bearing of 90 degrees. The waypoint lies to the right,
    // so the escape goes left: x 0 - 5 gives -5, z 2.5 - 7.5 gives -5, and the height stays that
    // of the contact.
    ASSERT_TRUE(Touch({{0.0f, 0.5f, 2.5f}}));
    EXPECT_EQ(UG().XAxisControl(), -0.75f);
    EXPECT_EQ(UG().YAxisControl(), -0.75f);
    EXPECT_EQ(UG().CurrentWaypoint(), 0);
    EXPECT_EQ(UG().Path().corners()[0], (engine::Vector3{-5.0f, 0.5f, -5.0f})) << "5 left, 7.5 behind the contact";
    EXPECT_TRUE(UG().IsReverseMoved());

    UG().Move(true);
    EXPECT_EQ(UG().XAxisControl(), -0.75f) << "reversing keeps the axes";
    EXPECT_EQ(UG().YAxisControl(), -0.75f);
    // Called by hand in place of the timer. Until then Move leaves the reversing axes alone;
    // afterwards it steers by the waypoint again.
    UG().CancelReverseMoved();  // the controller's timer, 5 s after the contact
    UG().Move(true);
    EXPECT_NE(UG().YAxisControl(), -0.75f);
}

TEST_F(TankBotAIUGTest, AFacePressedOnAWallReversesFromTheMiddleOfItsCorners) {
    BakeMesh();
    PathTo({5.0f, 0.0f, 10.0f});
    // The corners of the nose alone lie at 63 degrees, outside the band ahead.
    ASSERT_TRUE(Touch({{-1.5f, 0.2f, 3.0f}, {1.5f, 0.2f, 3.0f}, {-1.5f, 1.0f, 3.0f}, {1.5f, 1.0f, 3.0f}}));
    EXPECT_EQ(UG().Path().corners()[0], (engine::Vector3{-5.0f, 0.6f, -4.5f}));
}

TEST_F(TankBotAIUGTest, AnEscapeCornerStaysOnTheMesh) {
    // The wall covers x -5.5 to -4.5 and z -15 to 15. The unhindered escape at (-5, 0.5, -5) would
    // lie inside it, so the corner has to stop on the near side.
    MakeBox({-5.0f, 1.5f, 0.0f}, {1.0f, 3.0f, 30.0f});
    BakeMesh();
    PathTo({5.0f, 0.0f, 10.0f});
    ASSERT_TRUE(Touch({{0.0f, 0.5f, 2.5f}}));
    const engine::Vector3 escape = UG().Path().corners()[0];
    EXPECT_GT(escape.x, -4.5f) << "not past the wall on the left";
    EXPECT_LT(escape.z, 0.0f) << "still behind";
}

TEST_F(TankBotAIUGTest, SideContactsAndContactsAtTheOriginChangeNothing) {
    PathTo({5.0f, 0.0f, 10.0f});
    // Bearings run from 0 at the right through 90 ahead. This contact lies at about 6 degrees and
    // its mirror image on the left at about 174, both outside the band from 70 to 110.
    EXPECT_FALSE(Touch({{2.0f, 0.5f, 0.2f}})) << "bearing below 70";
    EXPECT_FALSE(Touch({{-2.0f, 0.5f, 0.2f}})) << "bearing above 110";
    // The middle of the two points is (1.5, 0.5, 0), a bearing of 0, although the front one alone
    // would lie at 59 degrees.
    EXPECT_FALSE(Touch({{1.5f, 0.5f, -2.5f}, {1.5f, 0.5f, 2.5f}})) << "a side scraped along its length";
    EXPECT_FALSE(Touch({{0.0f, 0.5f, 0.0f}})) << "no bearing at the origin";
    EXPECT_FALSE(UG().IsReverseMoved());
    EXPECT_EQ(UG().CurrentWaypoint(), 1);
    EXPECT_EQ(UG().Path().corners()[1], (engine::Vector3{5.0f, 0.0f, 10.0f}));
}

TEST_F(TankBotAIUGTest, APlaceholderBrainGivesNoInput) {
    BrainBot* copy = SpawnBrainBot<DummyTankBotAI>(906, {20.0f, 0.0f, 0.0f});
    BotAI& dummy = Brain(*copy);
    dummy.Init(BotBehaviours::Fighter);
    EXPECT_EQ(dummy.CurrentBehaviour(), dummy.FighterBehaviour());
    // The brain gets a real path, waypoint and state, so the zero axes come from the brain itself
    // and not from having nowhere to go.
    static_cast<DummyTankBotAI&>(dummy).Path().corners() = {copy->transform()->position(), {20.0f, 0.0f, 30.0f}};
    dummy.SetCurrentWaypoint(1);
    dummy.SetState(dummy.NormalState(), false);
    Frames(20);
    EXPECT_EQ(dummy.XAxisControl(), 0.0f);
    EXPECT_EQ(dummy.YAxisControl(), 0.0f);
    EXPECT_FALSE(dummy.FireButtonPressed());
    EXPECT_EQ(dummy.FindRandomPointNearPosition({5.0f, 0.0f, 5.0f}, 10), engine::Vector3{});
}

}  // namespace
}  // namespace brains_test
