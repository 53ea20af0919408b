/*
 * Checks how a layout container places its items one after another, along x or down y, and keeps
 * its own bounds around them. Adding, inserting or removing an item rearranges the rest at once
 * and reports how far the corners of the bounds moved; a destroyed item is noticed only at the
 * next Arrange.
 */
#include "platform/ui/ui_layout_container.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"
#include "platform/engine/transform.h"
#include "tests/testing/log_capture.h"

namespace ui {
namespace {

class LayoutContainerTest : public ::testing::Test {
protected:
    // A fixed-size item whose box has its origin at the top left corner.
    UILayout* Item(float w, float h) {
        UILayout* layout = engine::GameObject::Create("item")->AddComponent<UILayout>();
        // y points up, so a box hanging from its origin runs from -h to 0.
        layout->bMin = {0, -h, 0};
        layout->bMax = {w, 0, 0};
        return layout;
    }
    float X(const UILayout* l) const { return l->transform()->localPosition().x; }
    float Y(const UILayout* l) const { return l->transform()->localPosition().y; }

    engine::Runtime runtime;
    // Declared after the runtime, which has to exist before the first object is created.
    UILayoutContainer* row = engine::GameObject::Create("row")->AddComponent<UILayoutContainer>();
};

TEST_F(LayoutContainerTest, InsertRearrangesAndResizes) {
    row->spacing = 10;
    int reshapes = 0;
    engine::Vector3 lastMaxMove;
    row->OnReshape.Add([&](engine::Vector3, engine::Vector3 dMax) { ++reshapes; lastMaxMove = dMax; });
    UILayout* a = Item(100, 50);
    UILayout* b = Item(40, 50);
    row->AddLayout(a);
    row->AddLayout(b);
    EXPECT_FLOAT_EQ(X(a), 0);
    // 100 + 10 of spacing = 110. The length is 110 + 40 = 150, as spacing goes between items and
    // not after the last.
    EXPECT_FLOAT_EQ(X(b), 110);
    EXPECT_FLOAT_EQ(row->GetMeasuredLength(), 150);

    UILayout* c = Item(30, 50);
    // The new first item pushes the others by 30 + 10 = 40: a to 40, b to 150, and the end to 190.
    row->InsertLayout(0, c);
    EXPECT_FLOAT_EQ(X(c), 0);
    EXPECT_FLOAT_EQ(X(a), 40);
    EXPECT_FLOAT_EQ(X(b), 150);
    EXPECT_FLOAT_EQ(row->GetMaxBounds().x, 190);
    // One notice for each item put in; the last one reports the growth from 150 to 190.
    EXPECT_EQ(reshapes, 3);
    EXPECT_FLOAT_EQ(lastMaxMove.x, 40);
    EXPECT_EQ(c->transform()->parent(), row->transform());
}

TEST_F(LayoutContainerTest, RemoveClosesTheGap) {
    UILayout* a = Item(100, 50);
    UILayout* b = Item(40, 50);
    row->AddLayout(a);
    row->AddLayout(b);
    EXPECT_TRUE(row->RemoveLayout(a));
    // The item is no longer in the row, so a second removal reports false.
    EXPECT_FALSE(row->RemoveLayout(a));
    EXPECT_FLOAT_EQ(X(b), 0);
    EXPECT_FLOAT_EQ(row->GetMeasuredLength(), 40);
    // An empty row shrinks to zero and does not keep its last bounds.
    row->RemoveLayout(b);
    EXPECT_FLOAT_EQ(row->GetMeasuredLength(), 0);
    EXPECT_FLOAT_EQ(row->GetSize().x, 0);
}

TEST_F(LayoutContainerTest, ColumnStacksDownFromTheTop) {
    row->direction = UILayoutContainer::Direction::Vertical;
    row->spacing = 5;
    UILayout* a = Item(100, 20);
    UILayout* b = Item(100, 30);
    row->AddLayout(a);
    row->AddLayout(b);
    EXPECT_FLOAT_EQ(Y(a), 0);
    // 20 of height and 5 of spacing put b at -25; its 30 units end at -55.
    EXPECT_FLOAT_EQ(Y(b), -25);
    EXPECT_FLOAT_EQ(row->GetMinBounds().y, -55);
}

TEST_F(LayoutContainerTest, DestroyedItemDropsOutAtTheNextArrange) {
    UILayout* a = Item(100, 50);
    UILayout* b = Item(40, 50);
    row->AddLayout(a);
    row->AddLayout(b);
    engine::Object::DestroyImmediate(a->gameObject());
    row->Arrange();
    EXPECT_EQ(row->ItemCount(), 1);
    EXPECT_FLOAT_EQ(X(b), 0);
}

TEST_F(LayoutContainerTest, NullOrTwiceIsRefused) {
    kr_test::LogCapture log;
    UILayout* a = Item(10, 10);
    row->AddLayout(a);
    row->AddLayout(a);
    row->AddLayout(nullptr);
    // The first item stays in once; the repeat and the null each log an error.
    EXPECT_EQ(row->ItemCount(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace ui
