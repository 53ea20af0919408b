/*
 * Checks the clamps, rounding and fallbacks in a vehicle's setters and derived values. The tests
 * write the vehicle's data record directly to fix a starting point, then go through the public
 * methods and compare the results. Speed and odometer values also depend on static ratios in
 * GameData, which are guarded by a ValueScope before a test changes them. Within a test the steps
 * build on each other, so a value set early, such as a ratio or the maximum speed, still counts
 * further down.
 */
#include <gtest/gtest.h>

#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/variables_collection_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/testing/value_scope.h"

namespace {

using kr_test::TestVehicle;
using kr_test::VehicleTest;
using T = EffectParameterType;

TEST_F(VehicleTest, StatisticSettersKeepTheirClamps) {
    TestVehicle* v = Spawn(1);
    struct Case {
        const char* what;
        std::int32_t maxArmor, armor;
        void (*apply)(VehicleController&);
        std::int32_t wantMax, wantArmor;
    };
    // Armor stays between 0 and the maximum, and lowering the maximum pulls armor down with it:
    // max -300 becomes 300 and armor falls from 500 to 300. Raising the maximum to 800 leaves
    // armor at 500. Float parameters round halves to the even number, so 12.5 gives 12 and 13.5
    // gives 14.
    const Case cases[] = {
        {"armor -5", 100, 50, [](VehicleController& c) { c.SetArmor(-5); }, 100, 0},
        {"armor above max", 100, 50, [](VehicleController& c) { c.SetArmor(101); }, 100, 100},
        {"max -300", 500, 500, [](VehicleController& c) { c.SetMaxArmor(-300); }, 300, 300},
        {"max 800", 500, 500, [](VehicleController& c) { c.SetMaxArmor(800); }, 800, 500},
        {"parameter 12.5", 100, 50, [](VehicleController& c) { c.SetParameter(T::Armor, 12.5f); }, 100, 12},
        {"parameter 13.5", 100, 50, [](VehicleController& c) { c.SetParameter(T::Armor, 13.5f); }, 100, 14},
        {"parameter 140 clamps", 100, 50, [](VehicleController& c) { c.SetParameter(T::Armor, 140.0f); }, 100, 100},
        {"max parameter", 100, 50, [](VehicleController& c) { c.SetParameter(T::MaxArmor, -40.4f); }, 40, 40},
    };
    for (const Case& c : cases) {
        // The fields are written directly, so no setter's clamp can disturb the starting values of
        // a case.
        v->data->maxArmor = c.maxArmor;
        v->data->armor = c.armor;
        c.apply(*v);
        EXPECT_EQ(v->MaxArmor(), c.wantMax) << c.what;
        EXPECT_EQ(v->Armor(), c.wantArmor) << c.what;
    }

    // Negative input is treated in two ways: both rates of fire stop at 0, while the maximum speed
    // drops its sign and becomes 7.5.
    v->SetROF(-1.0f);
    v->SetIRCMROF(-0.5f);
    v->SetMaxSpeedPure(-7.5f);
    v->SetParameter(T::Shield, 2.5f);
    v->SetParameter(T::TakenDamageRatio, 0.75f);
    v->SetParameter(T::None, 9.0f);
    EXPECT_EQ(v->ROF(), 0.0f);
    EXPECT_EQ(v->IRCMROF(), 0.0f);
    EXPECT_EQ(v->MaxSpeedPure(), 7.5f);
    EXPECT_EQ(v->Shield(), 2);
    EXPECT_EQ(v->TakenDamageRatio(), 0.75f);

    // Armor and maximum differ here, so the result shows which of the two is read.
    v->data->maxArmor = 100;
    v->data->armor = 40;
    EXPECT_EQ(v->GetParameterForCalc(T::Armor), 100.0f) << "effects compute from the maximum";
    EXPECT_EQ(v->GetParameterForCalc(T::Speed), 7.5f);
    EXPECT_EQ(v->GetParameterForCalc(T::None), 0.0f);
}

TEST_F(VehicleTest, DerivedValues) {
    TestVehicle* v = Spawn(1);
    struct Bonus {
        std::int32_t maxArmor, experience;
    };
    // The bonus moves in steps: 1010 armor still gives the 95 of 1000, and 1040 gives 100.
    for (const Bonus b : {Bonus{1000, 95}, Bonus{1040, 100}, Bonus{1010, 95}}) {
        v->data->maxArmor = b.maxArmor;
        EXPECT_EQ(v->ExperienceBonus(), b.experience) << b.maxArmor;
    }

    v->data->speed = 10.0f;
    const kr_test::ValueScope keepSpeedRatio(GameData::speedRatio);
    const kr_test::ValueScope keepOdometerRatio(GameData::odometerRatio);
    // Speed is divided by the ratio. With 0 the vehicle's own ratio applies and 10 becomes 5; with
    // 4 it becomes 10 / 4 = 2.5.
    GameData::speedRatio = 0.0f;
    EXPECT_EQ(v->MaxSpeed(), 5.0f) << "the vehicle's own ratio stands in for the server's 0";
    GameData::speedRatio = 4.0f;
    EXPECT_EQ(v->MaxSpeed(), 2.5f);
    GameData::odometerRatio = 0.0f;
    EXPECT_EQ(v->OdometerRatio(), 1.0f);

    v->correctVelocity = {0, 0, 2};
    EXPECT_EQ(v->Velocity(), (engine::Vector3{0, 0, 2})) << "a copy moves by the stream";
    EXPECT_EQ(v->AngularVelocity(), engine::Vector3{});
    EXPECT_EQ(v->CurrentSpeed(), 2.0f);
    // The speed ratio of 4 is still in force, so the maximum is 2.5 and 2 / 2.5 gives 0.8.
    EXPECT_EQ(v->CurrentSpeedRatio(), 0.8f);
}

TEST_F(VehicleTest, TurretQualifierPrefersTheTuningValue) {
    TestVehicle* v = Spawn(1);
    // No variables collection is set yet, so this is the built-in default. The check at the end of
    // the test shows that falling back to it logs no error.
    EXPECT_EQ(v->TurretRotationSpeedQualifier(), 0.03f);
    v->vehicleSettings.variablesCD = std::make_shared<VariablesCollectionData>();
    v->vehicleSettings.variablesCD->floatsArray = {{VariablesCollectionFloatEnum::TurretRotationSpeedQualifier, 0.05f}};
    EXPECT_EQ(v->TurretRotationSpeedQualifier(), 0.05f);
    EXPECT_EQ(v->TurretRotationZoomSpeedQualifier(), 0.025f) << "zoomed without a target: half";
    v->SetTarget(Spawn(2));  // as the aiming sets them
    v->SetTargetPosition({0, 0, 100});
    // With the tuned 0.05, a fifth is 0.01, against the half of 0.025 without a target.
    EXPECT_FLOAT_EQ(v->TurretRotationZoomSpeedQualifier(), 0.01f) << "a far target: a fifth";
    v->data->speed = 10.0f;
    const kr_test::ValueScope keepSpeedRatio(GameData::speedRatio);
    GameData::speedRatio = 0.0f;
    // The zero ratio makes the maximum speed 5, as in the test of derived values, so the expected
    // result is 5 * 0.05 * 2 = 0.5.
    EXPECT_FLOAT_EQ(v->TurretRotationSpeed(), 5.0f * 0.05f * 2.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
