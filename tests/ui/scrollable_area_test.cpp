/*
 * Drives a scrollable area and a scrollbar by direct calls and injected touches, and checks the
 * value from 0 to 1, the content's local position and the notices sent. The fixture shows 400
 * units of content 1400 long, so the content travels 1000 units between value 0 and value 1. Tests
 * that assign a background item or a bar afterwards must call Rebind before they use it.
 */
#include "platform/ui/scrollable_area.h"

#include <gtest/gtest.h>

#include "platform/ui/scrollbar.h"
#include "tests/ui/ui_scene.h"

namespace ui {
namespace {

class ScrollAreaTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        background = Button("background", 480, 320, 400, 400, 10.0f);
        area = background->gameObject()->AddComponent<ScrollableArea>();
        content = engine::GameObject::Create("content");
        area->contentContainer = content;
        area->SetVisibleAreaLength(400);
        area->SetContentLength(1400);
        area->OnScroll.Add([this](ScrollableArea*) { ++scrolls; });
    }
    // Subscriptions to the background are made when the area is enabled.
    void Rebind() {
        // Off and on again repeats the enabling step, now with the fields the test has just
        // assigned.
        area->SetEnabled(false);
        area->SetEnabled(true);
    }
    UIItem* background = nullptr;
    ScrollableArea* area = nullptr;
    engine::GameObject* content = nullptr;
    int scrolls = 0;
};

TEST_F(ScrollAreaTest, ValueMovesContentOverTheExtraLength) {
    area->SetValue(0.5f);
    // The travel is 1400 - 400 = 1000, so 0.5 lifts the content by 500.
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 500.0f);
    area->SetContentLength(2400);
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 1000.0f) << "same value, longer content";
    // 7 is clamped to 1, so setting 1 next is no change. The two notices come from 0.5 and the
    // clamped 7; the new content length sends none.
    area->SetValue(7.0f);
    EXPECT_FLOAT_EQ(area->Value(), 1.0f);
    area->SetValue(1.0f);
    EXPECT_EQ(scrolls, 2);
}

TEST_F(ScrollAreaTest, ShortContentDoesNotMove) {
    // 100 units of content in a window of 400 leave no travel; a plain subtraction would move it
    // by -300.
    area->SetContentLength(100);
    area->SetValue(1.0f);
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 0.0f);
    // A negative length is stored as 0.
    area->SetContentLength(-5);
    EXPECT_FLOAT_EQ(area->ContentLength(), 0.0f);
}

TEST_F(ScrollAreaTest, HorizontalContentMovesLeft) {
    area->scrollAxes = ScrollableArea::Axes::XAxis;
    area->SetValue(1.0f);
    EXPECT_FLOAT_EQ(content->transform()->localPosition().x, -1000.0f);
}

TEST_F(ScrollAreaTest, SwipeOnTheBackgroundScrolls) {
    area->backgroundUIItem = background;
    Rebind();
    Touch(0, {480, 300});
    // A finger that rests is not yet a swipe; it takes movement to start one.
    EXPECT_FALSE(area->IsSwipeScrollingInProgress());
    Move(0, {480, 550});
    EXPECT_TRUE(area->IsSwipeScrollingInProgress());
    EXPECT_FLOAT_EQ(area->Value(), 0.25f) << "250 units up over 1000 of travel";
    Lift(0);
    EXPECT_FALSE(area->IsSwipeScrollingInProgress());
}

TEST_F(ScrollAreaTest, ScrollBarAndAreaFollowEachOther) {
    Scrollbar* bar = engine::GameObject::Create("bar")->AddComponent<Scrollbar>();
    area->scrollBar = bar;
    Rebind();
    area->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.3f);
    bar->SetValue(0.8f);
    EXPECT_FLOAT_EQ(area->Value(), 0.8f);
}

TEST_F(ScrollAreaTest, DraggingTheBarItemSetsItsValue) {
    UIItem* barItem = Button("barItem", 480, 100, 200, 20);
    Scrollbar* bar = barItem->gameObject()->AddComponent<Scrollbar>();
    bar->barUIItem = barItem;
    float reported = -1.0f;
    bar->OnScroll.Add([&](Scrollbar* b) { reported = b->Value(); });
    // The item is 200 wide around x = 480, so it starts at 380, and (430 - 380) / 200 = 0.25.
    // Touching down is enough to set the value, without a move.
    Touch(0, {430, 100});
    EXPECT_FLOAT_EQ(reported, 0.25f);
    Move(0, {900, 100});
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f) << "held beyond the end: clamped";
}

}  // namespace
}  // namespace ui
