/*
 * Checks two-dimensional vector arithmetic against values worked out by hand. Exact comparison is
 * used where the result is representable, and a tolerance where roots or interpolation round.
 */
#include "platform/engine/vector2.h"

#include <gtest/gtest.h>

#include "tests/testing/maths_near.h"

namespace engine {
namespace {

using kr_test::Near;

TEST(Vector2Test, LengthDirectionAndAngles) {
    EXPECT_FLOAT_EQ((Vector2{3, 4}).magnitude(), 5.0f);
    EXPECT_TRUE(Near((Vector2{3, 4}).normalized(), {0.6f, 0.8f}));
    // The zero vector has no direction and gives zero instead of dividing by its length.
    EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
    EXPECT_NEAR(Vector2::Angle(Vector2::right(), {-1, 1}), 135.0f, 1e-3f);
    // Anticlockwise is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::down()), -90.0f, 1e-3f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
}

TEST(Vector2Test, ArithmeticIsComponentWise) {
    EXPECT_EQ((Vector2{2, 3} * Vector2{4, 5}), (Vector2{8, 15}));
    EXPECT_EQ((Vector2{8, 15} / Vector2{4, 5}), (Vector2{2, 3}));
    EXPECT_TRUE(Near(Vector2::Lerp({0, 0}, {4, 8}, 0.5f), {2, 4}));
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {0, 10}, 4), {0, 4}));
    // The dot product with the normal is -1, so twice the normal is added: (1, -1) becomes (1, 1).
    EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, Vector2::up()), {1, 1}));
    // Only the length is cut, from 10 to 2; the direction stays.
    EXPECT_TRUE(Near(Vector2::ClampMagnitude({0, 10}, 2), {0, 2}));
}

}  // namespace
}  // namespace engine
