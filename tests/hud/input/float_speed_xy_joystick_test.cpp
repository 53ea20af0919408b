/*
 * Drives the floating joystick with simulated touches and reads the axes and buttons it reports.
 * Make stores the turret settings, creates the settings window that takes them in and builds the
 * joystick inside its manager; the tests then send touches and run frames between them. Where an
 * axis follows the position, it is the drag's distance over the travel, limited to 1, and the
 * travel is 480 x sensitivity wide and 336 x sensitivity high. Dead zones and covering windows
 * decide whether a drag counts.
 */
#include "src/hud/input/float_speed_xy_joystick.h"

#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "src/gui/widgets/state_event_sender.h"
#include "src/hud/input/i_dead_zone.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/gui/widgets/activation_script.h"
#include "src/hud/indicators/module_turret_rotation_indicator.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/table/battle_chat_commands.h"
#include "src/hud/table/battle_settings.h"
#include "tests/hud/touch_hud.h"

namespace {

struct FixedZone : IDeadZone {
    engine::Rect rect;
    engine::Rect GetDeadZone() const override { return rect; }
};

class FloatingJoystickTest : public kr_test::TouchHud {
protected:
    // A battle settings window with these stored turret values, then the joystick in the manager.
    void Make(float sensitivity = 0.5f, int controlType = 0) {
        // The values are stored before the window is made, so that they are there when the
        // settings read them.
        prefs.SetFloat("TurretRotationSensitivity", sensitivity);
        prefs.SetInt("TurretControlType", controlType);
        engine::GameObject* window = engine::GameObject::Create("BattleSettings");
        engine::GameObject* content = engine::GameObject::Create("wrapper");
        content->transform()->SetParent(window->transform(), false);
        window->SetActive(false);
        window->AddComponent<BattleSettings>()->wrapper = content;
        window->SetActive(true);

        engine::GameObject* controls = engine::GameObject::Create("Controls");
        // Inactive until ScreenJoystick is set, so that the manager does not start without its
        // joystick.
        controls->SetActive(false);
        manager_ = controls->AddComponent<JoystickManager>();
        engine::GameObject* object = engine::GameObject::Create("ScreenJoystick");
        object->transform()->SetParent(controls->transform(), false);
        joystick = object->AddComponent<FloatSpeedXYJoystick>();
        oneAxis = engine::GameObject::Create("OneAxis");
        joystick->oneAxis = oneAxis;
        joystick->frontButtonOneAxis = oneAxis->AddComponent<ui::Sprite>();
        manager_->ScreenJoystick = joystick;
        controls->SetActive(true);
        Frame();
    }

    // A drag from the centre by (dx, dy) pixels, one frame for the touch-down and one for the move.
    void Drag(float dx, float dy) {
        // The touch-down gets a frame of its own, since it fixes the point the move is measured
        // from. The finger stays down afterwards; a test that wants to end the drag calls Lift.
        Touch(0, kCentre);
        Frame();
        Move(0, {kCentre.x + dx, kCentre.y + dy});
        Frame();
    }

    float KnobX() const { return joystick->frontButtonOneAxis->transform()->position().x; }

    JoystickManager* manager_ = nullptr;
    FloatSpeedXYJoystick* joystick = nullptr;
    engine::GameObject* oneAxis = nullptr;
};

TEST_F(FloatingJoystickTest, HalfTheTravelGivesAHalfAndBeyondItOneWithTheKnobAtTheEdge) {
    Make();
    Drag(120.0f, 30.0f);
    EXPECT_FLOAT_EQ(Axis("Screen Axis X"), 0.5f) << "travel 120 x 4 x 0.5";
    EXPECT_FLOAT_EQ(Axis("Screen Axis Y"), 0.0f) << "floatingX moves one axis";
    EXPECT_TRUE(oneAxis->activeSelf());
    EXPECT_FLOAT_EQ(KnobX(), 120.0f);

    Move(0, {kCentre.x + 400.0f, kCentre.y});
    Frame();
    EXPECT_FLOAT_EQ(Axis("Screen Axis X"), 1.0f);
    EXPECT_FLOAT_EQ(KnobX(), 240.0f) << "the knob stops at the edge of the travel";

    Lift(0);
    Frame();
    EXPECT_FLOAT_EQ(Axis("Screen Axis X"), 0.0f);
}

TEST_F(FloatingJoystickTest, TheTravelFollowsTheSensitivityClampedToAQuarterAndOne) {
    // The travel is 480 and 336 times the sensitivity, so 0.1, raised to 0.25, gives 120 by 84.
    // Half the width and the full height downwards must then give 0.5 and -1 at every size.
    const struct {
        float sensitivity;
        float width;
        float height;
    } cases[] = {{0.1f, 120.0f, 84.0f}, {0.25f, 120.0f, 84.0f}, {1.0f, 480.0f, 336.0f},
                 {3.0f, 240.0f, 168.0f}};  // a stored value beyond 1 is damaged: the default 0.5
    for (const auto& c : cases) {
        Make(c.sensitivity, 2);
        Drag(c.width / 2.0f, -c.height);
        EXPECT_FLOAT_EQ(joystick->WorkZoneX(), c.width) << c.sensitivity;
        EXPECT_FLOAT_EQ(joystick->WorkZoneY(), c.height) << c.sensitivity;
        EXPECT_FLOAT_EQ(Axis("Screen Axis X"), 0.5f) << c.sensitivity;
        EXPECT_FLOAT_EQ(Axis("Screen Axis Y"), -1.0f) << c.sensitivity;
        Lift(0);
        Frame();
        // The parent takes the manager and the joystick along. Without these two lines the next
        // pass would run beside the old joystick and the old settings window.
        engine::Object::DestroyImmediate(joystick->transform()->parent()->gameObject());
        engine::Object::DestroyImmediate(BattleSettings::Instance()->gameObject());
    }
}

TEST_F(FloatingJoystickTest, ATouchBegunInADeadZoneIsIgnoredForItsWholeLifeAsIsASecondFinger) {
    Make();
    FixedZone zone;
    zone.rect = {400.0f, 280.0f, 160.0f, 80.0f};
    manager_->OnDeadZoneObjectStateChanged(&zone, true);
    Drag(100.0f, 0.0f);
    EXPECT_FLOAT_EQ(Axis("Screen Axis X"), 0.0f);
    // A touch is judged when it begins, so taking the zone away in mid-drag does not bring it to
    // life. The next touch counts again: 60 / 240 = 0.25.
    manager_->OnDeadZoneObjectStateChanged(&zone, false);
    Move(0, {kCentre.x + 200.0f, kCentre.y});
    Frame();
    EXPECT_FLOAT_EQ(Axis("Screen Axis X"), 0.0f) << "still the touch that began in the zone";
    Lift(0);
    Frame();

    Drag(60.0f, 0.0f);
    Touch(1, {100.0f, 100.0f});
    Frame();
    Move(1, {400.0f, 100.0f});
    Frame();
    EXPECT_FLOAT_EQ(Axis("Screen Axis X"), 0.25f) << "the second finger moves nothing";
}

TEST_F(FloatingJoystickTest, TheTurretIndicatorsLayoutSwitchRefreshesTheDeadZones) {
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
    Make();
    FixedZone zone;
    zone.rect = {0.0f, 0.0f, 10.0f, 10.0f};
    // The manager takes in the area on registration, so the later move goes unnoticed until
    // enabling the turret indicator makes it ask the zones again.
    manager_->OnDeadZoneObjectStateChanged(&zone, true);
    zone.rect = {400.0f, 280.0f, 160.0f, 80.0f};  // moved to the centre without a notice
    engine::GameObject* indicator = engine::GameObject::Create("TurretIndicator");
    indicator->SetActive(false);
    auto* module = indicator->AddComponent<Module_TurretRotationIndicator>();
    module->conditionHelper = indicator->AddComponent<ActivationScript>();
    indicator->SetActive(true);
    Drag(100.0f, 0.0f);
    EXPECT_FLOAT_EQ(Axis("Screen Axis X"), 0.0f) << "the zone where it is now";
    // The manager points to this local variable, so the zone is taken out before the test returns.
    manager_->OnDeadZoneObjectStateChanged(&zone, false);
}

TEST_F(FloatingJoystickTest, ACoveringWindowFreezesTheAxesUntilItCloses) {
    Make();
    engine::GameObject* panelObject = engine::GameObject::Create("ChatCommands");
    engine::GameObject* panelWrapper = engine::GameObject::Create("wrapper");
    panelWrapper->transform()->SetParent(panelObject->transform(), false);
    panelObject->SetActive(false);
    auto* commands = panelObject->AddComponent<BattleChatCommands>();
    commands->wrapper = panelWrapper->AddComponent<StateEventSender>();
    panelObject->SetActive(true);

    Drag(120.0f, 0.0f);
    for (const auto& [name, show] : {std::pair<const char*, void (*)(bool)>{"settings", &BattleSettings::SetActive},
                                     {"quick commands", [](bool on) { BattleChatCommands::Instance()->SetActive(on); }}}) {
        show(true);
        // 240 pixels would give 1, but the axis keeps 0.5 while the window is open. After closing,
        // the drag is still measured from its first start: 180 / 240 = 0.75.
        Move(0, {kCentre.x + 240.0f, kCentre.y});
        Frame();
        EXPECT_FLOAT_EQ(Axis("Screen Axis X"), 0.5f) << name;
        show(false);
        Move(0, {kCentre.x + 180.0f, kCentre.y});
        Frame();
        EXPECT_FLOAT_EQ(Axis("Screen Axis X"), 0.75f) << name << ": the drag resumes";
        // Back to 0.5, the value the next window has to freeze.
        Move(0, {kCentre.x + 120.0f, kCentre.y});
        Frame();
    }
}

TEST_F(FloatingJoystickTest, TapsEndingWithinHalfASecondMakeADoubleTapLaterOnesASingleTap) {
    Make();
    // One tap takes 0.2 s and ends in the frame of its lift. Two idle frames between taps put the
    // ends 0.2 + 0.2 = 0.4 s apart, five put them 0.7 s apart.
    const auto tap = [this] {
        Touch(0, kCentre);
        Frame(0.1f);
        Lift(0);
        Frame(0.1f);
    };
    tap();
    EXPECT_FALSE(Button("Single Tap")) << "the first tap ever reports nothing";
    EXPECT_FALSE(Button("Double Tap"));
    Frames(2, 0.1f);
    tap();
    EXPECT_TRUE(Button("Double Tap")) << "the ends are 0.4 s apart";
    EXPECT_FALSE(Button("Single Tap"));
    Frames(5, 0.1f);
    tap();
    EXPECT_TRUE(Button("Single Tap")) << "0.7 s after the previous end";
    EXPECT_FALSE(Button("Double Tap"));

    Touch(0, kCentre);
    Frame(0.1f);
    EXPECT_FALSE(Button("Single Tap")) << "a touch-down clears the flags";
    Frames(5, 0.1f);
    Lift(0);
    Frame(0.1f);
    EXPECT_FALSE(Button("Single Tap")) << "a long touch is no tap";
    EXPECT_FALSE(Button("Double Tap"));
}

TEST_F(FloatingJoystickTest, ANewDragsFirstSpeedSampleStartsAtItsOwnStart) {
    Make(0.5f, 1);
    Drag(2.4f, 0.0f);
    EXPECT_NEAR(Axis("Screen Axis X"), 0.5f, 1e-4f) << "2.4 px in 0.02 s over a travel of 240";
    Lift(0);
    Frame();

    Touch(0, {100.0f, 100.0f});
    Frame();
    // This mode measures speed. Taken from the previous drag's end near the centre, the first
    // sample would be a jump of hundreds of pixels to the left and not 2.4 to the right.
    Move(0, {102.4f, 100.0f});
    Frame();
    EXPECT_NEAR(Axis("Screen Axis X"), 0.5f, 1e-4f) << "not measured from the previous drag's end";
}

TEST_F(FloatingJoystickTest, TheVerticalModeReportsNothing) {
    Make(0.5f, 3);
    // 84 pixels are half of the 168 of travel, so a mode that reported y would give 0.5 here.
    Drag(0.0f, 84.0f);
    EXPECT_FLOAT_EQ(Axis("Screen Axis Y"), 0.0f);
    EXPECT_FLOAT_EQ(joystick->AxisY(), 0.0f);
}

TEST_F(FloatingJoystickTest, RemovedInTheMiddleOfADragItLeavesTheAxesAtZero) {
    Make();
    Drag(120.0f, 0.0f);
    ASSERT_FLOAT_EQ(Axis("Screen Axis X"), 0.5f);
    // The finger is still down, so no lift comes to zero the axis. The joystick has to release it
    // on removal, or it would stay at 0.5.
    engine::Object::DestroyImmediate(joystick->gameObject());
    Frame();
    EXPECT_FLOAT_EQ(Axis("Screen Axis X"), 0.0f);
}

}  // namespace
