// The helicopter brain's steering at the corner of its path, which it follows on the turn and
// forward axes alone, and the destination that replaces one that is not a number.
#include "src/bots/brains/helicopter_bot_ai.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/transform.h"
#include "tests/bots/brains/brain_fixture.h"

namespace brains_test {
namespace {

class HelicopterBotAITest : public BrainTest {
protected:
    HelicopterBotAITest() {
        bot = SpawnBrainBot<HelicopterBotAI>(905, {0.0f, 50.0f, 0.0f});
        Brain(*bot).Init(BotBehaviours::Agressor);
    }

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
    for (const Row& row : {Row{"level ahead", {0.0f, 50.0f, 300.0f}, 0.0f, 0.0f},
                           Row{"ahead and below", {0.0f, 0.0f, 50.0f}, 0.0f, std::sqrt(0.5f)},
                           Row{"ahead to the right", {300.0f, 50.0f, 300.0f}, std::sqrt(0.5f), 0.0f},
                           Row{"behind on the left, below", {-100.0f, 40.0f, -300.0f}, -1.0f, 1.0f},
                           Row{"behind on the right, above", {100.0f, 60.0f, -300.0f}, 1.0f, -1.0f}}) {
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
        Flying().SetPositionToMove({nan, 0.0f, 0.0f});
        Flying().FindPath();
        const engine::Vector3 offset = Flying().PositionToMove() - bot->transform()->position();
        for (const float axis : {offset.x, offset.y, offset.z}) {
            EXPECT_GE(axis, -10.0f);
            EXPECT_LT(axis, 10.0f);
        }
    }
}

}  // namespace
}  // namespace brains_test
