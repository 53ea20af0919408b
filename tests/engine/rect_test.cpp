/*
 * Checks that a rectangle given as x, y, width and height derives its edges and centre, tests
 * points and overlaps, and moves edges without losing the opposite ones.
 */
#include "platform/engine/rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectTest, EdgesAndCentre) {
    const Rect r{1, 2, 3, 4};
    EXPECT_FLOAT_EQ(r.xMax(), 4.0f);
    EXPECT_FLOAT_EQ(r.yMax(), 6.0f);
    // Half the size from the corner: 1 + 3/2 = 2.5 and 2 + 4/2 = 4.
    EXPECT_EQ(r.center(), (Vector2{2.5f, 4}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), r);
    // A negative width still has its minimum on the smaller side.
    EXPECT_FLOAT_EQ((Rect{4, 2, -3, 4}).xMin(), 1.0f);
}

TEST(RectTest, ContainsIncludesMinimumEdgesOnly) {
    const Rect r{1, 2, 3, 4};
    const struct {
        Vector2 p;
        bool inside;
    } cases[] = {{{1, 2}, true}, {{3.9f, 5.9f}, true}, {{4, 4}, false}, {{2, 6}, false}, {{0.9f, 3}, false}};
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << " " << c.p.y;
    // Width -3 from x = 4 covers x from 1 to 4, so x = 2 is inside.
    EXPECT_TRUE((Rect{4, 2, -3, 4}).Contains(Vector2{2, 3}));
}

TEST(RectTest, OverlapsAndEdits) {
    const Rect a{0, 0, 2, 2};
    EXPECT_TRUE(a.Overlaps({1, 1, 2, 2}));
    EXPECT_FALSE(a.Overlaps({2, 0, 1, 1}));  // touching is not overlapping
    Rect r{1, 2, 3, 4};
    // Moving one edge keeps the opposite one: xMax stays 4, so the width grows from 3 to 4.
    r.SetXMin(0);
    EXPECT_EQ(r, (Rect{0, 2, 4, 4}));
    r.SetYMax(10);
    EXPECT_EQ(r, (Rect{0, 2, 4, 8}));
    // The size stays and the corner moves: 0 - 4/2 = -2 and 0 - 8/2 = -4.
    r.SetCenter({0, 0});
    EXPECT_EQ(r, (Rect{-2, -4, 4, 8}));
}

}  // namespace
}  // namespace engine
