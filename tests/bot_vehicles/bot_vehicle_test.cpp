// What the bot controllers share: the turret turned toward the brain's target or back to straight
// ahead, and the behaviour read from the instantiation data.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "src/battle_state/instantiation_data.h"
#include "src/bot_vehicles/bot_vehicle.h"
#include "src/bot_vehicles/tank_bot_controller.h"
#include "src/bots/bot_ai.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/bot_vehicles/bot_tank_fixture.h"

namespace {

// Tests work on one bot, number 901, which the constructor makes and gives a brain after joining
// as master. Each turret test gives that brain a target, calls TurretRotation by hand and reads
// the outcome through Yaw, measured in units of Step. The last test leaves the bot alone and only
// passes object arrays to BehaviourOf.
class BotVehicleTest : public kr_test::BotTankTest {
protected:
    BotVehicleTest() {
        Join(false);
        bot = MakeBot<TankBotController>(901, {});
        bot->ReanimateBot();
        brain = bot->GetBotAI();
    }

    // DeltaAngle folds the Euler angle into a signed one, so 5 degrees to the left reads as -5 and
    // not 355.
    float Yaw() const { return engine::Mathf::DeltaAngle(0.0f, bot->Turret()->localEulerAngles().y); }
    // The most the turret turns in one frame of 0.1 s.
    float Step() const { return bot->TurretRotationSpeed() * 0.1f; }

    TankBotController* bot = nullptr;
    BotAI* brain = nullptr;
};

TEST_F(BotVehicleTest, TheTurretTurnsTowardTheTargetByAtMostItsStep) {
    Frames(1);
    bot->TurretRotation();
    EXPECT_EQ(Yaw(), 0.0f) << "no target, no turn";

    auto* target = MakeBot<TankBotController>(902, {50.0f, 0.0f, 50.0f});
    brain->SetTarget(target);
    ASSERT_GT(Step(), 0.0f);
    bot->TurretRotation();
    // The target at (50, 0, 50) lies 45 degrees to the right, and the axis is the sideways part of
    // that direction: sin 45 = 0.7071. The turret therefore turns by 0.7071 of a step.
    EXPECT_NEAR(brain->TurretAxisControl(), std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(Yaw(), Step() * std::sqrt(0.5f), 1e-3f);
    EXPECT_FALSE(bot->TurretCentering());
}

TEST_F(BotVehicleTest, CentringBringsTheTurretExactlyStraight) {
    auto* target = MakeBot<TankBotController>(902, {0.0f, 0.0f, 50.0f});
    brain->SetTarget(target);
    // With the target on the gun's line the brain's axis is 0 and centring steers.
    const auto aimAlongGun = [&] {
        target->transform()->SetPosition(bot->Turret()->position() + bot->Turret()->forward() * 50.0f);
    };
    // Scales the speed so that a step is 10 degrees: a step of 4 would have its qualifier
    // multiplied by 2.5.
    bot->turretRotationSpeedQualifier *= 10.0f / Step();
    ASSERT_NEAR(Step(), 10.0f, 1e-3f);
    bot->SetTurretCentering(true);
    // From 15 degrees the first call leaves 5. The second has less than a step to go and must land
    // on 0, not swing to -5.
    const float start = 1.5f * Step();
    bot->Turret()->SetLocalRotation(engine::Quaternion::Euler(0.0f, start, 0.0f));
    Frames(1);
    // The gun's line moves with the turret, so the target has to be put back on it before each
    // call.
    aimAlongGun();
    bot->TurretRotation();
    EXPECT_NEAR(Yaw(), start - Step(), 1e-3f);
    aimAlongGun();
    bot->TurretRotation();
    EXPECT_EQ(bot->Turret()->localRotation(), engine::Quaternion::identity());
    EXPECT_TRUE(bot->TurretCentering());
    aimAlongGun();
    bot->TurretRotation();
    EXPECT_FALSE(bot->TurretCentering()) << "straight ahead ends the centring";
}

TEST_F(BotVehicleTest, TheBehaviourComesFromABotsInstantiationData) {
    auto record = std::make_shared<TankData>();
    const auto payload = InstantiationDataBot::Create(record, BotBehaviours::Agressor, 10.0, 0, 3);
    EXPECT_EQ(BotVehicle::BehaviourOf(payload->GetObjectArray()), BotBehaviours::Agressor);
    // An array that holds no bot data falls back to the Target behaviour.
    EXPECT_EQ(BotVehicle::BehaviourOf({std::int32_t{5}}), BotBehaviours::Target);
}

}  // namespace
