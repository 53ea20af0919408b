/*
 * Checks the axis-aligned box: its corners, growth, closest point, overlap and ray hits. A box is
 * built from its centre and full size but stores half sizes as extents, which explains most of the
 * expected numbers. Faces count as part of the box throughout.
 */
#include "platform/engine/bounds.h"

#include <gtest/gtest.h>

#include "tests/testing/maths_near.h"

namespace engine {
namespace {

using kr_test::Near;

TEST(BoundsTest, CornersAndContains) {
    const Bounds b{{1, 2, 3}, {2, 4, 6}};
    EXPECT_EQ(b.min(), Vector3::zero());
    EXPECT_EQ(b.max(), (Vector3{2, 4, 6}));
    EXPECT_EQ(b.size(), (Vector3{2, 4, 6}));
    EXPECT_TRUE(b.Contains({2, 4, 6}));  // faces are inside
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({2.01f, 1, 1}));
}

TEST(BoundsTest, EncapsulateAndExpand) {
    Bounds b{{1, 2, 3}, {2, 4, 6}};
    // The box spans 0 to 2, 0 to 4 and 0 to 6. The point stretches x to 5 and y down to -1, so the
    // centre moves to 2.5 and 1.5.
    b.Encapsulate(Vector3{5, -1, 3});
    EXPECT_TRUE(Near(b.center, {2.5f, 1.5f, 3}));
    EXPECT_TRUE(Near(b.extents, {2.5f, 2.5f, 3}));
    b.Encapsulate(Bounds{{0, 10, 0}, {2, 2, 2}});
    EXPECT_TRUE(Near(b.min(), {-1, -1, -1}));
    EXPECT_TRUE(Near(b.max(), {5, 11, 6}));
    Bounds c{Vector3::zero(), {2, 2, 2}};
    // The amount is added to the full size, so each face moves out by 1.
    c.Expand(2);
    EXPECT_EQ(c.size(), (Vector3{4, 4, 4}));
}

TEST(BoundsTest, ClosestPointAndIntersects) {
    const Bounds b{{1, 2, 3}, {2, 4, 6}};
    EXPECT_EQ(b.ClosestPoint({5, 1, -3}), (Vector3{2, 1, 0}));
    EXPECT_EQ(b.ClosestPoint({1, 1, 1}), (Vector3{1, 1, 1}));
    // The closest point is 3 away in x and 3 in z, so the square is 9 + 9 = 18.
    EXPECT_FLOAT_EQ(b.SqrDistance({5, 1, -3}), 18.0f);
    const Bounds unit{Vector3::zero(), {2, 2, 2}};
    // The boxes share only the plane x = 1, and touching counts as overlap.
    EXPECT_TRUE(unit.Intersects({{2, 0, 0}, {2, 2, 2}}));
    EXPECT_FALSE(unit.Intersects({{3.01f, 0, 0}, {2, 2, 2}}));
}

TEST(BoundsTest, IntersectRay) {
    const Bounds box{Vector3::zero(), {2, 2, 2}};
    const struct {
        Vector3 origin, direction;
        bool hit;
        float distance;
    } cases[] = {
        {{-5, 0, 0}, Vector3::right(), true, 4},
        {{-5, 2, 0}, Vector3::right(), false, 0},   // parallel, beside the box
        {{5, 0, 0}, Vector3::right(), false, 0},    // box behind the origin
        {{0, 0, 0}, Vector3::right(), true, -1},    // starts inside
        {{-5, -5, 0}, {1, 1, 0}, true, 5.656854f},  // through the edge diagonally
        {{-5, 0, 0}, {1, 1, 0}, false, 0},          // passes above
        {{-5, 1, 0}, Vector3::right(), true, 4},    // grazes the top face
        {{0, 0, 0}, Vector3::zero(), false, 0},     // no direction
    };
    for (const auto& c : cases) {
        float distance = 99;
        EXPECT_EQ(box.IntersectRay(Ray{c.origin, c.direction}, distance), c.hit) << c.origin.x << " " << c.origin.y;
        // The distance is compared only for hits; a miss promises nothing about it.
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        }
        EXPECT_EQ(box.IntersectRay(Ray{c.origin, c.direction}), c.hit);
    }
    // Comparisons with NaN are false, so a test that merely looks for reasons to reject would
    // report a hit.
    EXPECT_FALSE(box.IntersectRay(Ray{{std::nanf(""), 0, 0}, Vector3::right()}));
}

}  // namespace
}  // namespace engine
