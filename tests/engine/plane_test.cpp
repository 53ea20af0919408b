/*
 * Checks plane distances, sides and ray hits on the plane y = 2, facing up. The stored distance is
 * minus the height along the normal.
 */
#include "platform/engine/plane.h"

#include <gtest/gtest.h>

#include "tests/testing/maths_near.h"

namespace engine {
namespace {

using kr_test::Near;

TEST(PlaneTest, DistancesAndSides) {
    const Plane p{Vector3::up(), Vector3{0, 2, 0}};
    EXPECT_FLOAT_EQ(p.distance(), -2.0f);
    // Height 5 plus the stored -2 gives 3.
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5, 5, 5}), 3.0f);
    EXPECT_TRUE(p.GetSide({5, 5, 5}));
    EXPECT_FALSE(p.SameSide({0, 3, 0}, {0, 1, 0}));
    EXPECT_EQ(p.ClosestPointOnPlane({5, 5, 5}), (Vector3{5, 2, 5}));
    EXPECT_FLOAT_EQ(p.flipped().GetDistanceToPoint({5, 5, 5}), -3.0f);
    // The normal is brought to unit length.
    EXPECT_EQ((Plane{{0, 3, 0}, 2.0f}).normal(), Vector3::up());
    // Left-handed winding: forward then right gives up.
    EXPECT_TRUE(Near((Plane{Vector3::zero(), Vector3::forward(), Vector3::right()}).normal(), Vector3::up()));
}

TEST(PlaneTest, Raycast) {
    const Plane p{Vector3::up(), Vector3{0, 2, 0}};
    float enter = 0;
    EXPECT_TRUE(p.Raycast(Ray{{0, 5, 0}, {0, -2, 0}}, enter));
    // The ray direction is normalised: from y = 5 the hit is 3 units away, not 1.5 steps of length
    // 2.
    EXPECT_FLOAT_EQ(enter, 3.0f);
    EXPECT_FALSE(p.Raycast(Ray{{0, 5, 0}, Vector3::up()}, enter));
    // A miss still writes enter: negative when the plane lies behind, 0 when parallel.
    EXPECT_FLOAT_EQ(enter, -3.0f);
    EXPECT_FALSE(p.Raycast(Ray{{0, 5, 0}, Vector3::right()}, enter));
    EXPECT_FLOAT_EQ(enter, 0.0f);
}

}  // namespace
}  // namespace engine
