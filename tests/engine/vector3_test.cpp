/*
 * Checks three-dimensional vector arithmetic, above all the conventions other code relies on: the
 * handedness of the axes, the sign of angles, the treatment of vectors without a direction and the
 * tolerance of equality. Cases without an exact floating-point result go through a tolerance; the
 * others use the vector's own comparison.
 */
#include "platform/engine/vector3.h"

#include <gtest/gtest.h>

#include "tests/testing/maths_near.h"

namespace engine {
namespace {

using kr_test::Near;

TEST(Vector3Test, LeftHandedAxes) {
    // The order of the operands fixes the sign: swapping them would give left instead of right.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    // By components: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3.
    EXPECT_EQ(Vector3::Cross(Vector3{1, 2, 3}, Vector3{4, 5, 6}), (Vector3{-3, 6, -3}));
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
}

TEST(Vector3Test, LengthAndDirection) {
    EXPECT_FLOAT_EQ((Vector3{3, 0, 4}).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ((Vector3{3, 0, 4}).sqrMagnitude(), 25.0f);
    EXPECT_TRUE(Near((Vector3{3, 0, 4}).normalized(), {0.6f, 0.0f, 0.8f}));
    // Too short to have a direction: zero, not a division by almost nothing.
    EXPECT_EQ((Vector3{1e-6f, 0, 0}).normalized(), Vector3::zero());
    Vector3 v{0, -2, 0};
    v.Normalize();
    EXPECT_EQ(v, Vector3::down());
    // The difference is (0, 3, 4), whose length is 5.
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    // The length of 10 is above the bound of 5, so the vector is halved; the next one is shorter
    // than the bound and stays as it is.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({6, 0, 8}, 5), {3, 0, 4}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({1, 0, 1}, 5), {1, 0, 1}));
}

TEST(Vector3Test, Angles) {
    struct Case {
        Vector3 from, to, axis;
        float angle, signedAngle;
    };
    // Two rows have no turning direction to take a sign from. Opposite vectors have a zero cross
    // product and count as +180, and an angle to the zero vector is 0.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), Vector3::up(), 90.0f, 90.0f},
        {Vector3::forward(), Vector3::left(), Vector3::up(), 90.0f, -90.0f},
        {Vector3::forward(), {1, 0, 1}, Vector3::up(), 45.0f, 45.0f},
        {Vector3::forward(), Vector3::back(), Vector3::up(), 180.0f, 180.0f},
        {Vector3::forward(), Vector3::zero(), Vector3::up(), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f);
    }
}

TEST(Vector3Test, ProjectionsAndReflection) {
    // The axis need not have unit length: the dot product 6 divided by the squared length 4 gives
    // 1.5, and 1.5 times (0, 2, 0) is (0, 3, 0).
    EXPECT_TRUE(Near(Vector3::Project({2, 3, 4}, {0, 2, 0}), {0, 3, 0}));
    EXPECT_EQ(Vector3::Project({2, 3, 4}, Vector3::zero()), Vector3::zero());
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({2, 3, 4}, Vector3::up()), {2, 0, 4}));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
}

TEST(Vector3Test, Interpolation) {
    const Vector3 a{0, 0, 0}, b{10, 20, -10};
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.25f), {2.5f, 5.0f, -2.5f}));
    // Lerp holds its factor to the range up to 1, so 2 gives the end point; LerpUnclamped goes on
    // past it.
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 2.0f), {20, 40, -20}));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), {3, 0, 0}));
    // A step longer than the distance stops at the target instead of overshooting.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 30.0f), (Vector3{10, 0, 0}));
    // A negative step moves away from the target.
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, -2.0f), {-2, 0, 0}));
}

TEST(Vector3Test, ComponentWiseAndOperators) {
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), (Vector3{2, 6, 12}));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 3, 4}), (Vector3{1, 3, 3}));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 3, 4}), (Vector3{2, 5, 4}));
    // Dividing by 0.5 doubles, so this is (2, 4, 6) minus (2, 2, 2).
    EXPECT_EQ((Vector3{1, 2, 3} * 2.0f - Vector3{1, 1, 1} / 0.5f), (Vector3{0, 2, 4}));
    EXPECT_EQ(-Vector3::up(), Vector3::down());
    EXPECT_EQ(Vector3(Vector2{1, 2}), (Vector3{1, 2, 0}));
    EXPECT_EQ(static_cast<Vector2>(Vector3{1, 2, 3}), (Vector2{1, 2}));
    Vector3 v{1, 2, 3};
    v[2] = 7;
    EXPECT_FLOAT_EQ(v.z, 7.0f);
}

TEST(Vector3Test, EqualityIsApproximate) {
    // A difference of about one millionth still counts as equal, one ten-thousandth does not, so
    // EXPECT_EQ on vectors elsewhere carries this tolerance too.
    EXPECT_TRUE((Vector3{1, 0, 0}) == (Vector3{1.000001f, 0, 0}));
    EXPECT_TRUE((Vector3{1, 0, 0}) != (Vector3{1.0001f, 0, 0}));
}

}  // namespace
}  // namespace engine
