// The engine's torque: its rise and decay per call, the direction change and the progress.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/vehicles/parts/engine_controller.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Tests the engine's torque without a car or any passing time: each SetAcceleration call is one
// step, and the requested torque and current torque are compared afterwards.
class EngineControllerTest : public kr_test::EngineTest {
protected:
    EngineController* motor = engine::GameObject::Create("Car")->AddComponent<EngineController>();
};

TEST_F(EngineControllerTest, TheTorqueRisesByAStepAndDecaysEightTimesSlower) {
    motor->SetAcceleration(20.0f);
    EXPECT_FLOAT_EQ(motor->Torque(), 0.0125f);
    motor->SetAcceleration(20.0f);
    EXPECT_FLOAT_EQ(motor->Torque(), 0.025f);
    EXPECT_TRUE(motor->IsAccelerating());
    motor->SetAcceleration(0.0f);
    // The decay is 0.0125 / 8, which leaves 0.0234375.
    EXPECT_FLOAT_EQ(motor->Torque(), 0.025f - 0.0015625f);
    EXPECT_FALSE(motor->IsAccelerating());
    // Stop clears the request along with the torque, so no old request remains.
    motor->Stop();
    EXPECT_FLOAT_EQ(motor->Torque(), 0.0f);
    EXPECT_FLOAT_EQ(motor->RequiredTorque(), 0.0f);
}

TEST_F(EngineControllerTest, DirectionChangeAndProgressCompareTheRequestWithTheTorque) {
    struct Row {
        float torque, request;
        bool changing;
        float progress;
    };
    // Progress is torque over request: 3 / 12 = 0.25, while 20 / 12 is capped at 1. Opposite signs
    // give 0, and a zero request gives 0 without dividing. Starting from zero torque counts as a
    // change of direction, releasing the throttle does not.
    for (const Row row : {Row{5.0f, -3.0f, true, 0.0f}, Row{5.0f, 0.0f, false, 0.0f}, Row{0.0f, 2.0f, true, 0.0f},
                          Row{3.0f, 12.0f, false, 0.25f}, Row{-3.0f, 12.0f, true, 0.0f}, Row{20.0f, 12.0f, false, 1.0f}}) {
        motor->SetTorque(row.torque);
        motor->SetRequiredTorque(row.request);
        EXPECT_EQ(motor->IsChangingDirection(), row.changing) << row.torque << " " << row.request;
        EXPECT_FLOAT_EQ(motor->AccelerationProgress(), row.progress) << row.torque << " " << row.request;
    }
}

}  // namespace
