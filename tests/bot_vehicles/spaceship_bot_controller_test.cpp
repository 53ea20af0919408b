// The bot spaceship on the master: out of the playable box and flying away it is sent to the map's
// centre at the next check, one check period after it comes into play; while it is down it does no
// frame work.
#include "src/bot_vehicles/spaceship_bot_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/bots/bot_ai.h"
#include "src/fx/scenery/map.h"
#include "tests/bot_vehicles/bot_tank_fixture.h"
#include "tests/testing/maths_near.h"

namespace {

const engine::Vector3 kCentre{0.0f, 50.0f, 0.0f};
const engine::Vector3 kElsewhere{7.0f, 7.0f, 7.0f};

class SpaceshipBotControllerTest : public kr_test::BotTankTest {
protected:
    SpaceshipBotControllerTest() {
        Join(false);
        Box("Playable", kCentre, {4000.0f, 4000.0f, 4000.0f}, "Default")->SetTag("outOfMapCol");
        engine::GameObject::Create("Map")->AddComponent<Map>();
        Frames(1);
    }

    SpaceshipBotController* Bot(engine::Vector3 at, float heading) {
        auto* bot = MakeBot<SpaceshipBotController>(901, at);
        bot->transform()->SetEulerAngles({0.0f, heading, 0.0f});
        bot->ReanimateBot();
        bot->GetBotAI()->SetPositionToMove(kElsewhere);
        return bot;
    }
};

TEST_F(SpaceshipBotControllerTest, OutsideAndFlyingAwayItsBrainIsSentToTheCentreAtTheNextCheck) {
    ASSERT_TRUE(kr_test::Near(Map::MapCenterPos(), kCentre));
    const struct {
        engine::Vector3 at;
        float heading;
        bool sentToCentre;
    } cases[] = {
        {{3000.0f, 50.0f, 0.0f}, 90.0f, true},    // outside, heading out along +x
        {{3000.0f, 50.0f, 0.0f}, -90.0f, false},  // outside, heading back
        {{0.0f, 50.0f, 0.0f}, 90.0f, false},    // inside, heading out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.x + c.heading);
        SpaceshipBotController* bot = Bot(c.at, c.heading);
        runtime.RunFor(bot->checkOutOfMapDelay - 0.1f, 0.05f);
        EXPECT_TRUE(kr_test::Near(bot->GetBotAI()->PositionToMove(), kElsewhere)) << "checked before a period";
        runtime.RunFor(0.2f, 0.05f);
        EXPECT_TRUE(kr_test::Near(bot->GetBotAI()->PositionToMove(), c.sentToCentre ? kCentre : kElsewhere));
        engine::Object::DestroyImmediate(bot->gameObject());
    }
}

TEST_F(SpaceshipBotControllerTest, ADownBotDoesNoFrameWork) {
    SpaceshipBotController* bot = Bot({0.0f, 50.0f, 0.0f}, 0.0f);
    bot->currentSpeed = 0.0f;
    bot->accelerationDirection = 0.0f;
    bot->SetIsAvailable(false);
    Frames(10);
    EXPECT_FLOAT_EQ(bot->currentSpeed, 0.0f);
    EXPECT_FLOAT_EQ(bot->accelerationDirection, 0.0f);
}

}  // namespace
