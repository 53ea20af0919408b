// The bot ship: it keeps its mass when the master takes it over, its brain is the ship's, with no
// target its turret stays where it is, and a copy without a brain goes quietly.
#include "src/bot_vehicles/ship_bot_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "src/bots/brains/ship_bot_ai.h"
#include "tests/bot_vehicles/bot_tank_fixture.h"

namespace {

class ShipBotControllerTest : public kr_test::BotTankTest {
protected:
    ShipBotController* Ship(std::int32_t playerId) {
        ShipBotController* ship = MakeBot<ShipBotController>(playerId, {});
        ship->SetTurret(ship->transform()->Find("Body/Turret"));
        return ship;
    }
};

TEST_F(ShipBotControllerTest, ATakenOverShipKeepsItsMassAndSailsWithTheShipBrain) {
    Join(false);
    ShipBotController* ship = Ship(901);
    ship->rb->SetMass(1234.0f);
    ship->ReanimateBot();
    EXPECT_FLOAT_EQ(ship->rb->mass(), 1234.0f);
    EXPECT_NE(dynamic_cast<ShipBotAI*>(ship->GetBotAI()), nullptr);
    ship->ReanimateBot();
    EXPECT_FLOAT_EQ(ship->rb->mass(), 1234.0f) << "a second take-over neither";
}

TEST_F(ShipBotControllerTest, WithoutATargetTheTurretAxisKeepsItsValueAndTheTurretStays) {
    Join(false);
    ShipBotController* ship = Ship(901);
    ship->ReanimateBot();
    ship->GetBotAI()->SetTurretAxisControl(0.4f);
    ship->Turret()->SetLocalEulerAngles({0.0f, 20.0f, 0.0f});
    ship->TurretRotation();
    EXPECT_FLOAT_EQ(ship->TurretAxisControl(), 0.4f);
    EXPECT_NEAR(ship->Turret()->localEulerAngles().y, 20.0f, 1e-4f);
}

TEST_F(ShipBotControllerTest, ACopyWithoutABrainIdlesAndGoesQuietly) {
    Join(true);
    ShipBotController* copy = Ship(901);
    ASSERT_EQ(copy->GetBotAI(), nullptr);
    Frames(3);
    engine::Object::DestroyImmediate(copy->gameObject());
    Run(0.1);
}

}  // namespace
