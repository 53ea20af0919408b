/*
 * Checks quaternion rotations against hand-worked values, in degrees and in a left-handed space
 * where a yaw of 90 turns forward to the right. Euler serves as the yardstick: its own values are
 * checked component by component first, and later tests compare other ways of building a rotation
 * with it. Two quaternions of opposite sign stand for the same rotation, and several tests cover
 * how each method treats that.
 */
#include "platform/engine/quaternion.h"

#include <gtest/gtest.h>

#include "tests/testing/maths_near.h"

namespace engine {
namespace {

using kr_test::Near;

// Both the sine and the cosine of 45 degrees. A quaternion stores half the angle, so a 90 degree
// turn has this value in w and on its axis.
constexpr float kHalfSqrt2 = 0.70710678f;

TEST(QuaternionTest, EulerHandValues) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0), {0, kHalfSqrt2, 0, kHalfSqrt2}));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0), {kHalfSqrt2, 0, 0, kHalfSqrt2}));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90), {0, 0, kHalfSqrt2, kHalfSqrt2}));
    // Positive pitch tips the nose down; positive yaw turns forward to the right.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
    // Z applies first, then Y: up rolls to left, then yaws to forward (Y first would give left).
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 90) * Vector3::up(), Vector3::forward()));
}

// Angles read back lie in 0..360, so -30 becomes 330 and 450 becomes 90. Pitch beyond 90 comes
// back as another triple for the same rotation, so the input itself is not always returned.
TEST(QuaternionTest, EulerRoundTrip) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, 450, 0}, {0, 90, 0}},
        {{10, -20, -170}, {10, 340, 190}},
        // Beyond 90 degrees of pitch the same rotation reads back the other way round.
        {{100, 0, 0}, {80, 180, 180}},
        // Straight down: roll folds into yaw (yaw 30 with roll 20 is yaw 10).
        {{90, 30, 20}, {90, 10, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.in);
        EXPECT_TRUE(Near(q.eulerAngles(), c.out, 2e-2f)) << c.in.x << " " << c.in.y << " " << c.in.z;
        // Where the angles differ from the input, turning them back into a quaternion still has to
        // give the same rotation.
        EXPECT_TRUE(Near(Quaternion::Euler(q.eulerAngles()), q, 1e-3f));
    }
}

TEST(QuaternionTest, AngleAxisBothWays) {
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
    // The axis need not have unit length: (0,5,0) acts like up.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, {0, 5, 0}), Quaternion::Euler(0, 90, 0)));
    // A zero axis has no direction to turn about, so the result is no rotation at all.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(120, {1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, {kHalfSqrt2, kHalfSqrt2, 0}));
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_FLOAT_EQ(angle, 0.0f);
    // With no rotation any axis would do; the method settles on right, so callers still get a unit
    // vector.
    EXPECT_EQ(axis, Vector3::right());
}

// The rotation takes Z onto forward and then rolls to bring Y as near to up as it can. Neither
// input has to be normalised, and a zero forward gives the identity.
TEST(QuaternionTest, LookRotation) {
    struct Case {
        Vector3 forward, up;
        Quaternion expected;
    };
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), Quaternion::identity()},
        {Vector3::right(), Vector3::up(), Quaternion::Euler(0, 90, 0)},
        {Vector3::back(), Vector3::up(), Quaternion::Euler(0, 180, 0)},
        {{1, 0, 1}, Vector3::up(), Quaternion::Euler(0, 45, 0)},
        {{0, -1, 1}, Vector3::up(), Quaternion::Euler(45, 0, 0)},
        {Vector3::forward(), Vector3::right(), Quaternion::Euler(0, 0, -90)},
        // Up parallel to forward: the shortest turn from Z.
        {Vector3::down(), Vector3::up(), Quaternion::Euler(90, 0, 0)},
        {Vector3::zero(), Vector3::up(), Quaternion::identity()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::LookRotation(c.forward, c.up), c.expected));
    }
    const Quaternion q = Quaternion::LookRotation({2, 3, -1}, {0, 1, 0.2f});
    // Here up is not at right angles to forward. Forward wins: it is met exactly, and up only
    // settles the roll.
    EXPECT_TRUE(Near(q * Vector3::forward(), Vector3{2, 3, -1}.normalized()));
}

TEST(QuaternionTest, FromToRotation) {
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(), Vector3::right()));
    // Only the directions count, not the lengths 3 and 1.41: from Z to the diagonal between X and
    // Z is 45 degrees.
    EXPECT_TRUE(Near(Quaternion::FromToRotation({0, 0, 3}, {1, 0, 1}), Quaternion::Euler(0, 45, 0)));
    // For opposite vectors the cross product is zero and gives no axis, so one has to be picked.
    // Many half turns are right, so the test checks where the vector ends up and not the
    // quaternion. Two different directions are tried because a fixed fallback axis could be
    // parallel to one of them.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::forward(), Vector3::back()));
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::right(), Vector3::left()) * Vector3::right(), Vector3::left()));
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::up(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionTest, ProductOrderAndInverse) {
    // The right-hand rotation applies first: up pitches to forward, then yaws to right.
    const Quaternion q = Quaternion::AngleAxis(90, Vector3::up()) * Quaternion::AngleAxis(90, Vector3::right());
    EXPECT_TRUE(Near(q * Vector3::up(), Vector3::right()));
    const Quaternion r = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(Near(Quaternion::Inverse(r) * r, Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(r) * (r * Vector3{1, 2, 3}), {1, 2, 3}));
    // A scaled quaternion inverts to the true inverse, not just its conjugate.
    const Quaternion scaled{0, 0, 0, 2};
    // The inverse is the conjugate divided by the squared length: 2 / 4 = 0.5.
    EXPECT_TRUE(Near(Quaternion::Inverse(scaled), {0, 0, 0, 0.5f}));
}

TEST(QuaternionTest, AnglesBetweenRotations) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-2f);
    // The same rotation with its sign turned is 0 degrees away, not 360.
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion{-b.x, -b.y, -b.z, -b.w}), 0.0f, 1e-3f);
    // A yaw of 270 is measured the short way round, as 90.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0, 270, 0)), 90.0f, 1e-2f);
}

TEST(QuaternionTest, Interpolation) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // A third of the way is a third of the angle, 30 of 90 degrees, because Slerp turns at an even
    // rate.
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 1.0f / 3.0f), Quaternion::Euler(0, 30, 0)));
    // Slerp clamps t to 1 and stops at the target; SlerpUnclamped carries on to 2 * 90 = 180.
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(Near(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // Halfway, Lerp and Slerp agree by symmetry, so this says nothing about other values of t.
    EXPECT_TRUE(Near(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Takes the shorter arc when the target is stored with the other sign.
    EXPECT_TRUE(Near(Quaternion::Slerp(a, Quaternion{-b.x, -b.y, -b.z, -b.w}, 0.5f), Quaternion::Euler(0, 45, 0)));
    // The last argument is the largest step in degrees. With 90 to go, 30 stops a third of the way
    // and 200 stops at the target without passing it.
    EXPECT_TRUE(Near(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(Near(Quaternion::RotateTowards(a, b, 200), b));
}

TEST(QuaternionTest, NormalizeAndEquality) {
    EXPECT_TRUE(Near(Quaternion::Normalize({0, 0, 0, 3}), Quaternion::identity()));
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity());
    const Quaternion q = Quaternion::Euler(0, 90, 0);
    // Equality has a tolerance: 0.01 degrees of yaw counts as equal, a whole degree does not.
    EXPECT_TRUE(q == Quaternion::Euler(0, 90.01f, 0));
    EXPECT_TRUE(q != Quaternion::Euler(0, 91, 0));
    // The sign matters to ==, although both describe the same rotation. Angle is the one that
    // treats them as alike.
    EXPECT_TRUE(q != (Quaternion{-q.x, -q.y, -q.z, -q.w}));
}

}  // namespace
}  // namespace engine
