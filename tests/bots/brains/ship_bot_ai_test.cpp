// The ship brain sails as the ground brain drives, with a vessel's reactions: it keeps full
// throttle towards a corner abeam or behind, turns hard to the right when the side ray meets a
// vehicle, keeps the throttle at 1 when the swept sphere does (going astern too), and after
// backing out turns to its waypoint under way.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/bots/brains/ship_bot_ai.h"
#include "tests/bots/brains/brain_fixture.h"

namespace brains_test {
namespace {

constexpr int kShipOthersLayer = 9;

class ShipBotAITest : public BrainTest {
protected:
    ShipBotAITest() {
        bot = SpawnBrainBot<ShipBotAI>(905);
        Brain(*bot).Init(BotBehaviours::Agressor);
        bot->othersLayerMask = 1 << kShipOthersLayer;
    }
    ShipBotAI& Ship() { return static_cast<ShipBotAI&>(Brain(*bot)); }
    void SailTo(engine::Vector3 corner, bool forwards) {
        Ship().Path().corners() = {bot->transform()->position(), corner};
        Ship().SetCurrentWaypoint(1);
        Ship().Move(forwards);
    }

    BrainBot* bot = nullptr;
};

TEST_F(ShipBotAITest, ACornerAbeamOrBehindKeepsFullThrottleAtFullRudder) {
    const struct {
        const char* name;
        engine::Vector3 corner;
        float x, y;
    } cases[] = {
        {"behind, a little left", {-1.0f, 0.0f, -10.0f}, -1.0f, 1.0f},
        {"abeam right", {10.0f, 0.0f, 0.0f}, 1.0f, 1.0f},
        {"ahead", {0.0f, 0.0f, 10.0f}, 0.0f, 1.0f},
    };
    for (const auto& k : cases) {
        SailTo(k.corner, true);
        EXPECT_NEAR(Ship().XAxisControl(), k.x, 1e-4f) << k.name;
        EXPECT_NEAR(Ship().YAxisControl(), k.y, 1e-4f) << k.name;
    }
}

TEST_F(ShipBotAITest, AVehicleInTheProbesTurnsItRightAndKeepsItGoing) {
    engine::GameObject* port = MakeBox({-3.0f, 1.0f, 2.5f}, {1.0f, 2.0f, 1.0f}, kShipOthersLayer);
    Frames(1);
    SailTo({-5.0f, 0.0f, 8.0f}, true);
    EXPECT_EQ(Ship().XAxisControl(), 1.0f) << "turning left into a vehicle: hard to the right";
    engine::Object::DestroyImmediate(port);

    MakeBox({0.0f, 1.0f, 6.0f}, {2.0f, 2.0f, 2.0f}, kShipOthersLayer);
    Frames(1);
    SailTo({0.0f, 0.0f, 10.0f}, false);
    EXPECT_EQ(Ship().YAxisControl(), 1.0f) << "astern before the probes, ahead after";
    SailTo({0.0f, 0.0f, 10.0f}, true);
    EXPECT_EQ(Ship().YAxisControl(), 1.0f);
}

TEST_F(ShipBotAITest, TurningToItsWaypointAfterBackingOutItKeepsUnderWay) {
    Ship().SetCurrentWaypointPos({10.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Ship().RotateToWaypoint());
    EXPECT_EQ(Ship().XAxisControl(), 1.0f);
    EXPECT_EQ(Ship().YAxisControl(), 1.0f);
}

}  // namespace
}  // namespace brains_test
