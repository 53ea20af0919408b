/*
 * Drives a joystick with simulated touches and checks the axis values that come out. The fixture
 * builds a ring, a knob and a manager, Pull puts a finger on the ring's centre and drags it, and
 * Axis reads what the stick wrote. Touches take effect with a Frame, so gestures are followed by
 * one before results are read. Further cases cover release, switching off, the settings window, a
 * ring without its item and the gyroscope option.
 */
#include "src/hud/input/joystick_controller.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sprite_collection.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/table/battle_settings.h"
#include "src/data/profile_info.h"
#include "tests/hud/hud_tree.h"
#include "tests/hud/touch_hud.h"
#include "tests/testing/value_scope.h"

namespace {

// Both the ring's place and the point where Pull first touches, so a finger put down here has no
// offset.
constexpr engine::Vector2 kRing{200.0f, 200.0f};

// The movement stick: a ring of 200 x 200 pixels (travel 100 each way) at (200, 200) on screen.
class StickTest : public kr_test::TouchHud {
protected:
    JoystickController* Make() {
        engine::GameObject* controls = engine::GameObject::Create("Controls");
        controls->SetActive(false);
        sticks = controls->AddComponent<JoystickManager>();
        ui::UIItem* ring = ButtonAt("Ring", kRing, 200.0f, 200.0f);
        auto collection = std::make_shared<ui::SpriteCollection>();
        collection->Add("ring", {200.0f, 200.0f, 0.0f});
        auto* ringSprite = ring->gameObject()->AddComponent<ui::Sprite>();
        ringSprite->SetSprite(collection, "ring");
        engine::GameObject* knob = engine::GameObject::Create("Knob");
        knob->transform()->SetParent(ring->transform(), false);
        engine::GameObject* object = engine::GameObject::Create("Move");
        object->transform()->SetParent(controls->transform(), false);
        object->SetActive(false);
        JoystickController* stick = object->AddComponent<JoystickController>();
        stick->boundingSprite = ringSprite;
        stick->sprJoystickLevel = knob->AddComponent<ui::Sprite>();
        stick->horizontalAxisKey = "Screen Axis X";
        stick->verticalAxisKey = "Screen Axis Y";
        // Its parent is still inactive, so stick and manager both wait for the activation below,
        // when the sprites, axis names and joystick list are all set.
        object->SetActive(true);
        sticks->joysticks = {object};
        controls->SetActive(true);
        Frame();
        return stick;
    }

    // Offsets are in screen pixels from the ring's centre. The finger stays down afterwards, so a
    // caller that needs a release lifts it.
    void Pull(float dx, float dy) {
        Touch(0, kRing);
        Frame();
        Move(0, {kRing.x + dx, kRing.y + dy});
        Frame();
    }

    JoystickManager* sticks = nullptr;
};

TEST_F(StickTest, TheKnobsOffsetPassesTheDeadZonesAndIsShortenedBeyondTheRing) {
    // An axis is the offset divided by the travel of 100, with its own dead zone. A value past the
    // zone is not rescaled: -40 gives -0.4. For (200, 200) the offset (2, 2) has length 2.83 and
    // is shortened to 1, or 0.7071 each way.
    const struct {
        float dx, dy;
        float x, y;
    } cases[] = {
        {50.0f, 0.0f, 0.5f, 0.0f},           // half right
        {0.0f, 20.0f, 0.0f, 0.0f},           // 0.2 up: inside the vertical dead zone 0.3
        {0.0f, -40.0f, 0.0f, -0.4f},         // past it
        {5.0f, 0.0f, 0.0f, 0.0f},            // inside the horizontal dead zone 0.07
        {200.0f, 200.0f, 0.7071f, 0.7071f},  // beyond the ring: length 1
    };
    JoystickController* stick = Make();
    for (const auto& c : cases) {
        Pull(c.dx, c.dy);
        EXPECT_NEAR(Axis("Screen Axis X"), c.x, 1e-3f) << c.dx << "," << c.dy;
        EXPECT_NEAR(Axis("Screen Axis Y"), c.y, 1e-3f) << c.dx << "," << c.dy;
        // Pressed follows the finger, so it holds even where the dead zones make both axes zero.
        EXPECT_TRUE(stick->JoystickPressed());
        Lift(0);
        Frame();
    }
}

TEST_F(StickTest, ReleaseWritesZeroAtTheNextUpdateAndSwitchingOffStopsTheWrites) {
    JoystickController* stick = Make();
    Pull(50.0f, 0.0f);
    ASSERT_NEAR(Axis("Screen Axis X"), 0.5f, 1e-5f);
    Lift(0);
    Frame();
    EXPECT_FALSE(stick->JoystickPressed());
    EXPECT_FLOAT_EQ(Axis("Screen Axis X"), 0.0f);
    EXPECT_EQ(stick->sprJoystickLevel->transform()->localPosition(), (engine::Vector3{0.0f, 0.0f, 1.0f}));

    Pull(50.0f, 0.0f);
    stick->SetOn(false);
    // The finger is still down. 0.25 is neither the pull's 0.5 nor the zero of a release, so
    // either write would show.
    Controller().SetAxisValue("Screen Axis X", 0.25f);
    Frame();
    EXPECT_FLOAT_EQ(Axis("Screen Axis X"), 0.25f) << "a stick that is off writes nothing";
    EXPECT_FALSE(stick->JoystickPressed());
}

TEST_F(StickTest, TheSettingsWindowHidesTheSticksOnTouchDevicesOnly) {
    engine::GameObject* window = engine::GameObject::Create("BattleSettings");
    window->AddComponent<BattleSettings>();
    for (const bool touch : {true, false}) {
        engine::Input::SetTouchSupported(touch);
        JoystickController* stick = Make();
        BattleSettings::SetActive(true);
        EXPECT_EQ(stick->gameObject()->activeSelf(), !touch) << touch;
        BattleSettings::SetActive(false);
        EXPECT_TRUE(stick->gameObject()->activeSelf()) << touch;
        engine::Object::DestroyImmediate(sticks->gameObject());
        // The ring sits under the sprite camera and not under the controls, so it needs its own
        // removal before Make builds another.
        engine::Object::DestroyImmediate(kr_test::At(root, "SpriteCamera/Ring"));
    }
}

TEST_F(StickTest, ARingWithoutAnItemSwitchesTheStickOff) {
    engine::GameObject* object = engine::GameObject::Create("Move");
    object->SetActive(false);
    object->AddComponent<JoystickController>()->boundingSprite = object->AddComponent<ui::Sprite>();
    object->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No UIItem or no sprite specified in joystick. Disabled."));
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(StickTest, WithTheGyroscopeTheSticksStartHidden) {
    const kr_test::ValueScope keepControl(ProfileInfo::controlOption);
    // Set before Make, because the sticks take their starting visibility while it activates them
    // and runs a frame.
    ProfileInfo::controlOption = JoystickManager::kGyroscopeControlOption;
    EXPECT_FALSE(Make()->Visible());
}

}  // namespace
