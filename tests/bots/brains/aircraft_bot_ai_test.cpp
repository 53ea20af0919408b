// The flying brain's steering and draws: the axes and the throttle toward a destination, the whole
// offsets around a position, and the aim-point offset a new target draws.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/transform.h"
#include "src/bots/brains/aircraft_bot_ai.h"
#include "tests/bots/brains/brain_fixture.h"

namespace brains_test {
namespace {

class AircraftBotAITest : public BrainTest {
protected:
    AircraftBotAITest() {
        bot = SpawnBrainBot<AircraftBotAI>(905);
        Brain(*bot).Init(BotBehaviours::Agressor);
    }

    AircraftBotAI& Flying() { return static_cast<AircraftBotAI&>(Brain(*bot)); }

    BrainBot* bot = nullptr;
};

TEST_F(AircraftBotAITest, TheAxesTurnTowardTheDestinationAndTheThrottleFollowsItsDistance) {
    struct Row {
        const char* what;
        engine::Vector3 destination;
        float x, y, throttle;
    };
    for (const Row& row : {Row{"ahead at 500", {0.0f, 0.0f, 500.0f}, 0.0f, 0.0f, 0.5f},
                           Row{"ahead at 2000", {0.0f, 0.0f, 2000.0f}, 0.0f, 0.0f, 1.0f},
                           Row{"above", {0.0f, 1000.0f, 0.0f}, 0.0f, -0.5f, 1.0f},
                           Row{"to the right", {250.0f, 0.0f, 0.0f}, 0.5f, 0.0f, 0.25f}}) {
        Flying().SetPositionToMove(row.destination);
        Flying().Move(true);
        EXPECT_NEAR(Flying().XAxisControl(), row.x, 1e-5f) << row.what;
        EXPECT_NEAR(Flying().YAxisControl(), row.y, 1e-5f) << row.what;
        EXPECT_NEAR(Flying().ThrottleLevelInputLevelInputAxis(), row.throttle, 1e-5f) << row.what;
    }
}

TEST_F(AircraftBotAITest, PointsNearAPositionTakeWholeOffsetsFromMinusTheRadiusToOneShortOfIt) {
    const engine::Vector3 centre{10.0f, 20.0f, 30.0f};
    float lowest = 0.0f;
    float highest = 0.0f;
    for (int draw = 0; draw < 3000; ++draw) {
        const engine::Vector3 offset = Flying().FindRandomPointNearPosition(centre, 150) - centre;
        for (const float axis : {offset.x, offset.y, offset.z}) {
            EXPECT_FLOAT_EQ(axis, std::round(axis));
            lowest = std::min(lowest, axis);
            highest = std::max(highest, axis);
        }
    }
    EXPECT_FLOAT_EQ(lowest, -150.0f);
    EXPECT_FLOAT_EQ(highest, 149.0f);
}

TEST_F(AircraftBotAITest, ANewTargetDrawsAnOffsetOf300OnItsLowerZSideAndNoneKeepsIt) {
    for (int draw = 0; draw < 50; ++draw) {
        Flying().OnTargetChanged(player);
        EXPECT_NEAR(Flying().targetPositionOffset.magnitude(), AircraftBotAI::TARGET_POSITION_OFFSET_MAX, 1e-2f);
        EXPECT_LE(Flying().targetPositionOffset.z, 0.0f);
    }
    const engine::Vector3 kept = Flying().targetPositionOffset;
    Flying().OnTargetChanged(nullptr);
    EXPECT_EQ(Flying().targetPositionOffset, kept);
}

}  // namespace
}  // namespace brains_test
