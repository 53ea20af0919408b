/*
 * Drives the throttle slider through simulated touches, its buttons and the vehicle's keyboard
 * axis, then reads back the thumb height, the percent label and the filler. The fixture builds the
 * widget tree while inactive, activates it, and only then joins the battle and announces the own
 * plane, whose speed range the filler depends on. Input takes effect when frames run, so each test
 * changes something, steps frames and then checks. The throttle value and the thumb position are
 * static members of ThrottleLevel, which is why tests reach them through the class.
 */
#include "src/hud/controls/throttle_level.h"

#include <gtest/gtest.h>

#include "platform/engine/transform.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/hud/hud_tree.h"
#include "tests/hud/touch_hud.h"
#include "tests/vehicles/support/test_flight.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::At;

// A 400-unit travel whose bottom is at screen height 120 and top at 520; the thumb (40 x 40)
// starts at the bottom. The own flying vehicle flies between 20 and 100.
class ThrottleLevelTest : public kr_test::TouchHudOver<kr_test::VehicleTest> {
protected:
    static constexpr engine::Vector2 kBottom{480.0f, 120.0f};

    ThrottleLevelTest() {
        engine::GameObject* object = At(spriteCamera->gameObject(), "Throttle");
        // Inactive while the parts are attached, so the widget is activated only once its wrapper,
        // background, thumb, filler and label are assigned.
        object->SetActive(false);
        throttle = object->AddComponent<ThrottleLevel>();
        throttle->wrapper = At(object, "Wrapper");
        throttle->wrapper->SetActive(false);
        auto* background = At(object, "Wrapper/Background")->AddComponent<ui::SlicedSprite>();
        // Moves the 400-unit background down by half its height, which centres the travel on the
        // object. The thumb's local y then runs from 0 at the bottom to 400 at the top.
        background->transform()->SetLocalPosition({0.0f, -200.0f, 0.0f});
        background->SetDimensions({40.0f, 400.0f});
        throttle->sprBackground = background;
        thumb = At(object, "Wrapper/Background/Thumb");
        thumb->AddComponent<ui::HitBox>()->size = {40.0f, 40.0f, 0.0f};
        thumb->AddComponent<ui::UIItem>();
        throttle->thumb = thumb;
        engine::GameObject* filler = At(object, "Wrapper/Background/Filler");
        fillerSprite = filler->AddComponent<ui::SlicedSprite>();
        fillerSprite->SetDimensions({20.0f, 0.0f});
        throttle->filler = filler;
        throttle->lblThrottlePercent = At(object, "Wrapper/Percent")->AddComponent<ui::TextMesh>();
        object->SetActive(true);

        Join(false);
        plane = engine::GameObject::Create("Plane")->AddComponent<kr_test::TestFlight>();
        SetUpPlayerVehicle(*plane, battle->myPlayerId);
        plane->data->speed = 100.0f;
        plane->minSpeed = 20.0f;
        battle->myVehicle = plane;
        Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
        Frame();
    }
    // Local height in the travel, not a screen height: the matching screen y is this value plus
    // 120.
    float ThumbY() const { return thumb->transform()->localPosition().y; }
    std::string Percent() const { return throttle->lblThrottlePercent->text(); }

    ThrottleLevel* throttle = nullptr;
    engine::GameObject* thumb = nullptr;
    ui::SlicedSprite* fillerSprite = nullptr;
    kr_test::TestFlight* plane = nullptr;
};

TEST_F(ThrottleLevelTest, TheLabelReadsOnePercentAtTheBottomAndTheThumbStaysInItsTravel) {
    EXPECT_TRUE(throttle->wrapper->activeSelf());
    EXPECT_EQ(Percent(), "1%");
    // The value is exactly 0 here although the label reads 1%, so the label has a floor that the
    // value does not share.
    EXPECT_FLOAT_EQ(ThrottleLevel::Value(), 0.0f);
    Touch(0, kBottom);
    Frame();
    // Screen height 320 is 200 above the bottom at 120, half of the 400-unit travel, hence a value
    // of 0.5.
    Move(0, {480.0f, 320.0f});
    Frame();
    Frame();
    EXPECT_NEAR(ThumbY(), 200.0f, 0.01f);
    EXPECT_NEAR(ThrottleLevel::Value(), 0.5f, 1e-4f);
    // 900 would put the thumb 780 above the bottom, well past the end of its travel.
    Move(0, {480.0f, 900.0f});
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(ThumbY(), 400.0f) << "clamped at the top";
    EXPECT_EQ(Percent(), "100%");
    Lift(0);
    // Written after the lift so that no touch moves the thumb again. 200.4 / 400 is 0.501, or 50.1
    // percent; rounding to nearest would give 50, so 51 shows that the label rounds up.
    ThrottleLevel::thumbPosition.y = 200.4f;
    Frame();
    EXPECT_EQ(Percent(), "51%") << "0.501 rounds up";
}

TEST_F(ThrottleLevelTest, TheHigherButtonMovesByTheFixedStepWhateverTheFrameRate) {
    throttle->OnBtnHigherPressed();
    // The two frame lengths differ by a factor of four, yet the expected step uses the fixed delta
    // time and not dt. A step scaled by frame time would fail at least one of them.
    for (const float dt : {1.0f / 30.0f, 1.0f / 120.0f}) {
        const float before = ThumbY();
        Frame(dt);
        EXPECT_NEAR(ThumbY() - before, ThrottleLevel::THUMB_SLIDING_SPEED * engine::Time::fixedDeltaTime(), 1e-3f) << dt;
    }
    throttle->OnBtnRelease();
    const float held = ThumbY();
    Frame();
    EXPECT_FLOAT_EQ(ThumbY(), held);
}

TEST_F(ThrottleLevelTest, TheFillerShowsTheSpeedBetweenMinimumAndMaximumAndIsFullAbove) {
    const struct {
        float speed;
        // The height is (speed - 20) / (100 - 20) of 400. At 60 that is 0.5, or 200 units; at 130
        // the ratio would be 1.375 and is held at 1.
        float height;
    } cases[] = {{20.0f, 0.0f}, {60.0f, 200.0f}, {100.0f, 400.0f}, {130.0f, 400.0f}};
    for (const auto& c : cases) {
        plane->currentSpeed = c.speed;
        Frame();
        EXPECT_NEAR(fillerSprite->dimensions.y, c.height, 0.01f) << c.speed;
    }
}

TEST_F(ThrottleLevelTest, TheKeyboardAxisMovesTheThumbOnlyWhileTheWidgetIsOn) {
    plane->throttleAxis = 1.0f;
    Frame(0.1f);
    Frame(0.1f);
    // Two frames of 0.1 s have run, but the expected height is 10 units, one frame's worth at 2 *
    // 50 units a second.
    EXPECT_NEAR(ThumbY(), 2.0f * 50.0f * 0.1f, 0.01f) << "multiplier 2, 50 units a second";
    throttle->SetIsOn(false);
    const float stopped = ThumbY();
    // The axis is still at 1, so a widget that was still on would keep climbing during this
    // second.
    For(1.0f);
    // Aims at the thumb's present screen position, so the touch would pick it up if the widget
    // were on.
    Touch(0, {480.0f, 120.0f + stopped});
    Move(0, {480.0f, 500.0f});
    For(0.2f);
    EXPECT_FLOAT_EQ(ThumbY(), stopped);
}

TEST_F(ThrottleLevelTest, DeathIgnoresTouchesAndTheRespawnStartsAtTheBottom) {
    throttle->OnBtnHigherPressed();
    Frames(30, 0.02f);
    throttle->OnBtnRelease();
    // Thirty frames have to add up to 120 units, 4 a frame. The assertion also makes sure the
    // thumb is off the bottom, without which the reset after the respawn would prove nothing.
    ASSERT_FLOAT_EQ(ThumbY(), 120.0f);
    const float dead = ThumbY();
    // The first number is the id of the player who died, here the own one.
    EventInfo_III killed(plane->data->playerId, 0, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &killed);
    Touch(0, {480.0f, 120.0f + dead});
    Frame();
    Move(0, {480.0f, 500.0f});
    Frame();
    EXPECT_FLOAT_EQ(ThumbY(), dead) << "the thumb takes no touch";
    // The finger is lifted before the respawn, so no touch is left to move the thumb away from the
    // bottom.
    Lift(0);
    Frame();

    Dispatcher::SendLocalEvent(EventId::MyTankRespawned);
    Frame();
    EXPECT_FLOAT_EQ(ThumbY(), 0.0f);
    EXPECT_EQ(Percent(), "1%");
}

}  // namespace
