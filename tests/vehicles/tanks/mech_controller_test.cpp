// The walking machine: the animation's walk and turn from the axes, the upper body's turn, and the
// keypad tuning that nothing keeps positive.
#include "src/vehicles/tanks/mech_controller.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/animator.h"
#include "platform/engine/animator_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Replaces the three control axes with fields, so a test sets exact values instead of simulating
// input for them.
class ScriptedMech : public MechController {
public:
    float TurretAxisControl() override { return turret; }
    float XAxisControl() override { return x; }
    float YAxisControl() override { return y; }

    float turret = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
};

class MechControllerTest : public kr_test::EngineTest {
protected:
    MechControllerTest() {
        auto* object = engine::GameObject::Create("Mech");
        auto* upper = engine::GameObject::Create("Body");
        upper->transform()->SetParent(object->transform(), false);
        animator = object->AddComponent<engine::Animator>();
        using Parameter = engine::AnimatorControllerParameter;
        // The controller declares the two parameters the test reads back. Its single state has no
        // clip, as only the parameter values matter.
        animator->SetRuntimeAnimatorController(std::make_shared<engine::AnimatorController>(
            std::vector<Parameter>{Parameter{"Turn"}, Parameter{"Walk"}},
            std::vector<engine::AnimatorStateSettings>{{"Idle", nullptr, 1.0f}}, std::vector<engine::AnimatorTransition>{}));
        mech = object->AddComponent<ScriptedMech>();
        // The upper body and the animator are wired by hand before the first frame runs.
        mech->body = upper->transform();
        mech->animator = animator;
    }
    // Input is global, so a tap left over here would reach the next test.
    ~MechControllerTest() override { engine::Input::Reset(); }

    void Press(engine::KeyCode key, int times) {
        for (int i = 0; i < times; ++i) {
            engine::Input::InjectKeyTap(key);
            // Two frames to a tap let the key be released again, so the next one counts as a new
            // press.
            Frames(2);
        }
    }

    engine::Animator* animator = nullptr;
    ScriptedMech* mech = nullptr;
};

TEST_F(MechControllerTest, TheAxesDriveTheAnimationAndTheUpperBody) {
    mech->walkSpeed = 2.0f;
    mech->x = -0.5f;
    mech->y = 0.75f;
    mech->turret = 0.5f;
    Frames(2);  // 0.2 s at 50 degrees a second
    // Steering reaches the animator as it is, while the walk is scaled by `walkSpeed`: 0.75 * 2 =
    // 1.5.
    EXPECT_FLOAT_EQ(animator->GetFloat("Turn"), -0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Walk"), 1.5f);
    // `bodyRotationSpeed` starts at 100 and the axis halves it, so 0.2 s turns the body by 10
    // degrees.
    EXPECT_NEAR(mech->body->localEulerAngles().y, 10.0f, 1e-3f);

    mech->turret = 1e-7f;
    Frames(1);
    EXPECT_NEAR(mech->body->localEulerAngles().y, 10.0f, 1e-3f) << "below the dead zone";
}

TEST_F(MechControllerTest, TwentyKeypadMinusPressesZeroTheSpeedsAndPlusBringsThemBack) {
    // A press takes 0.05 from each of the three speeds: twenty take 1, which brings walk and turn
    // from 1 to 0 and the body from 100 to 99.
    Press(engine::KeyCode::KeypadMinus, 20);
    EXPECT_NEAR(mech->walkSpeed, 0.0f, 1e-5f);
    EXPECT_NEAR(mech->turnSpeed, 0.0f, 1e-5f);
    EXPECT_NEAR(mech->bodyRotationSpeed, 99.0f, 1e-4f);
    Press(engine::KeyCode::KeypadMinus, 1);
    EXPECT_LT(mech->walkSpeed, 0.0f) << "nothing keeps it positive";
    // From -0.05 after the extra press, two presses up give 0.05.
    Press(engine::KeyCode::KeypadPlus, 2);
    EXPECT_NEAR(mech->walkSpeed, 0.05f, 1e-5f);
}

}  // namespace
