// The moving parts of air vehicles: aileron deflection by the arc sine of the input (clamped to ±1),
// the idle propeller and the rotor's bounded spin.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "src/vehicles/air_sea/aileron.h"
#include "src/vehicles/air_sea/propeller.h"
#include "src/vehicles/air_sea/rotor.h"
#include "tests/testing/engine_fixture.h"

namespace {

class AirMovingPartsTest : public kr_test::EngineTest {};

TEST_F(AirMovingPartsTest, AnAileronDeflectsByTheArcSineOfItsInputAndIgnoresTheOtherSteering) {
    auto* aileron = engine::GameObject::Create("Aileron")->AddComponent<Aileron>();
    // Lets a frame pass so that the component has started before it is turned.
    Frames(1);
    struct Row {
        float input;
        bool reversed;
        float degrees;
    };
    // The arc sine is scaled so that full input gives 35 degrees: 0.5 has an arc sine of 30
    // degrees, a third of 90, hence 35 / 3 = 11.6667. Inputs of 1.5 and -3 are clamped to 1 and
    // -1.
    for (const Row row : {Row{0.5f, false, 11.6667f}, Row{0.5f, true, -11.6667f}, Row{1.5f, false, 35.0f},
                          Row{-3.0f, false, -35.0f}}) {
        aileron->reverseTurning = row.reversed;
        // Clears the stored value so that no row carries over from the one before.
        aileron->storedTurningValue = 0.0f;
        aileron->Turn(Steering::Horizontal, row.input);
        EXPECT_NEAR(engine::Quaternion::Angle(aileron->transform()->localRotation(), engine::Quaternion::identity()),
                    std::fabs(row.degrees), 1e-2f)
            << row.input;
        // The angle between two rotations has no sign, so the direction is checked on the x angle.
        // Euler angles may read from 0 to 360: 348.33 stands for -11.67.
        const float signedAngle = aileron->transform()->localEulerAngles().x;
        EXPECT_NEAR(signedAngle > 180.0f ? signedAngle - 360.0f : signedAngle, row.degrees, 1e-2f) << row.input;
    }
    const engine::Quaternion before = aileron->transform()->localRotation();
    aileron->Turn(Steering::Vertical, 0.9f);
    EXPECT_EQ(aileron->transform()->localRotation(), before) << "a pitch input leaves a turn aileron";
}

TEST_F(AirMovingPartsTest, AnIdlePropellerSpinsAt640DegreesASecond) {
    auto* propeller = engine::GameObject::Create("Propeller")->AddComponent<Propeller>();
    propeller->idleSpinning = true;
    // One frame of 0.1 s turns it by 64 degrees.
    Frames(1, 0.1f);
    EXPECT_NEAR(engine::Quaternion::Angle(propeller->transform()->rotation(), engine::Quaternion::identity()), 64.0f,
                1e-2f);
}

TEST_F(AirMovingPartsTest, ARotorSpinsBetween576And1008DegreesASecond) {
    auto* rotor = engine::GameObject::Create("Rotor")->AddComponent<Rotor>();
    struct Row {
        float share, degreesPerSecond;
    };
    // In 0.1 s the bounds give 57.6 and 100.8 degrees. Both stay under 180, beyond which the angle
    // between two rotations would shrink again.
    for (const Row row : {Row{0.0f, 576.0f}, Row{1.2f, 1008.0f}}) {
        // The same rotor serves both rows, so its rotation is set back before each.
        rotor->transform()->SetRotation(engine::Quaternion::identity());
        // Rotate is called after the frame, which gives it the 0.1 s step it turns by.
        Frames(1, 0.1f);
        rotor->Rotate(row.share);
        EXPECT_NEAR(engine::Quaternion::Angle(rotor->transform()->rotation(), engine::Quaternion::identity()),
                    row.degreesPerSecond * 0.1f, 1e-2f)
            << row.share;
    }
}

}  // namespace
