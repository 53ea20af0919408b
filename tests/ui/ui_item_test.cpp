/*
 * Checks how the interface manager turns injected touches and mouse states into notices for items.
 * A pointer goes to the topmost enabled item under it, which hears Down, then Up when the pointer
 * leaves or lifts, Click if it lifts over the item, and Release when the hold ends. The fixture
 * logs the notices of two overlapping buttons, so the expected lists check the order as well as
 * the absence of notices.
 */
#include "platform/ui/ui_item.h"

#include <gmock/gmock.h>

#include "tests/ui/ui_scene.h"

namespace ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UIItemTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        // Two overlapping buttons; "front" is nearer the camera (smaller z).
        back = Button("back", 480, 320, 200, 100, 5.0f);
        // The back button spans x 380 to 580 and the front one 470 to 570: a touch at 530 lies
        // over both, one at 400 over the back button alone.
        front = Button("front", 520, 320, 100, 100, 1.0f);
        log.Watch(back);
        log.Watch(front);
    }
    UIItem* back = nullptr;
    UIItem* front = nullptr;
    NoticeLog log;
};

TEST_F(UIItemTest, TouchClicksOnlyTheTopmostItem) {
    Tap({530, 320});
    EXPECT_THAT(log.lines, ElementsAre("front:Down", "front:Up", "front:Click", "front:Release"));
    log.lines.clear();
    Tap({400, 320});
    EXPECT_THAT(log.lines, ElementsAre("back:Down", "back:Up", "back:Click", "back:Release"));
}

TEST_F(UIItemTest, HigherCameraDepthWinsOverNearerBox) {
    engine::GameObject* hud = engine::GameObject::Create("HudCamera");
    hud->AddComponent<UICamera>()->depth = 1.0f;
    // At z = 50 this button is farther away than both others, so only its camera's depth can put
    // it first.
    UIItem* over = Button("over", 530, 320, 40, 40, 50.0f, hud);
    log.Watch(over);
    Tap({530, 320});
    EXPECT_THAT(log.lines, ElementsAre("over:Down", "over:Up", "over:Click", "over:Release"));
}

TEST_F(UIItemTest, DragOutAndReleaseGivesNoClick) {
    Touch(0, {530, 320});
    EXPECT_TRUE(front->IsPressed());
    EXPECT_EQ(front->Touch().position, engine::Vector2(530, 320));
    // Leaving the box ends the press but not the hold. Up is sent at this point, so the lift adds
    // only Release.
    Move(0, {900, 600});
    EXPECT_FALSE(front->IsPressed());
    EXPECT_TRUE(front->IsHeld());
    Lift(0);
    EXPECT_THAT(log.lines, ElementsAre("front:Down", "front:Up", "front:Release"));
}

TEST_F(UIItemTest, DraggingBackOverPressesAgain) {
    Touch(0, {530, 320});
    Move(0, {900, 600});
    // The hold is still on, so coming back sends a second Down, and lifting over the item now
    // clicks.
    Move(0, {540, 330});
    EXPECT_TRUE(front->IsPressed());
    Lift(0);
    EXPECT_THAT(log.lines,
                ElementsAre("front:Down", "front:Up", "front:Down", "front:Up", "front:Click", "front:Release"));
}

TEST_F(UIItemTest, CancelledTouchReleasesWithoutClick) {
    Touch(0, {530, 320});
    // The finger is still over the item, so a normal lift here would have clicked.
    engine::Input::InjectTouchCancel(0);
    Frame();
    EXPECT_THAT(log.lines, ElementsAre("front:Down", "front:Up", "front:Release"));
}

TEST_F(UIItemTest, DisabledItemReceivesNothing) {
    front->SetEnabled(false);
    Tap({530, 320});
    EXPECT_THAT(log.lines, ElementsAre("back:Down", "back:Up", "back:Click", "back:Release"))
        << "the touch falls through to the item below";
    log.lines.clear();
    // With the front item disabled and the back object inactive, nothing is left to take the
    // touch.
    back->gameObject()->SetActive(false);
    Tap({530, 320});
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(UIItemTest, DisabledHitBoxTakesNoTouch) {
    // The item itself stays enabled; without its box it cannot be hit, and the touch goes to the
    // one behind.
    front->hitBox()->SetEnabled(false);
    Tap({530, 320});
    EXPECT_EQ(log.lines.front(), "back:Down");
}

TEST_F(UIItemTest, ItemDisabledWhilePressedHearsNoMore) {
    Touch(0, {530, 320});
    // Disabling drops the press silently: neither Up nor Release follows, even when the finger
    // lifts.
    front->SetEnabled(false);
    Lift(0);
    EXPECT_THAT(log.lines, ElementsAre("front:Down"));
    EXPECT_FALSE(front->IsPressed());
}

TEST_F(UIItemTest, ItemDestroyedWhilePressedIsForgotten) {
    Touch(0, {530, 320});
    engine::Object::Destroy(front->gameObject());
    // This frame runs with the finger down and the item destroyed, when a pointer still kept to it
    // would dangle.
    Frame();
    Lift(0);
    EXPECT_THAT(log.lines, ElementsAre("front:Down"));
}

TEST_F(UIItemTest, MultiTouchPressesTwoItemsAtOnce) {
    Touch(0, {530, 320});
    // Each finger holds its own item, so lifting finger 1 leaves the front button pressed.
    Touch(1, {400, 320});
    EXPECT_TRUE(front->IsPressed());
    EXPECT_TRUE(back->IsPressed());
    EXPECT_EQ(back->Touch().fingerId, 1);
    Lift(1);
    EXPECT_TRUE(front->IsPressed());
    EXPECT_FALSE(back->IsPressed());
}

TEST_F(UIItemTest, WithoutMultiTouchOnlyTheFirstTouchCountsAndHoverIsReported) {
    // The switch is static and not part of the fixture, so the test turns it on again at its end
    // for the tests that follow.
    UIManager::SetUseMultiTouch(false);
    Touch(0, {530, 320});
    Touch(1, {400, 320});
    EXPECT_FALSE(back->IsPressed());
    EXPECT_THAT(log.lines, ElementsAre("front:Over", "front:Down"));
    UIManager::SetUseMultiTouch(true);
}

TEST_F(UIItemTest, MouseHoverAndClick) {
    UIManager::SetUseMultiTouch(false);
    engine::Input::InjectMousePosition({400, 320});
    // Each mouse change gets its own frame, so the move between the buttons shows as Out of one
    // and then Over the other.
    Frame();
    engine::Input::InjectMousePosition({530, 320});
    Frame();
    engine::Input::InjectMouseButton(0, true);
    Frame();
    engine::Input::InjectMouseButton(0, false);
    Frame();
    engine::Input::InjectMousePosition({10, 10});
    Frame();
    EXPECT_THAT(log.lines, ElementsAre("back:Over", "back:Out", "front:Over", "front:Down", "front:Up", "front:Click",
                                       "front:Release", "front:Out"));
    UIManager::SetUseMultiTouch(true);
}

TEST_F(UIItemTest, ItemAtFollowsTheScreenThroughTheCamera) {
    EXPECT_EQ(UIManager::ItemAt({530, 320}), front);
    EXPECT_EQ(UIManager::ItemAt({10, 10}), nullptr);
    // Twice the pixels on the same native height: the button now sits at twice the screen point.
    engine::Screen::SetResolution(1920, 1280, true);
    // Both coordinates of (530, 320) are doubled.
    EXPECT_EQ(UIManager::ItemAt({1060, 640}), front);
}

}  // namespace
}  // namespace ui
