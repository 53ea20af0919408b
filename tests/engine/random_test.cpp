/*
 * Checks the random generator for fixed sequences, bounds and even spread. The state is static and
 * shared by the whole program, so each test seeds it first; without that, results would depend on
 * which tests ran before. Adding or reordering draws changes the values that follow.
 */
#include "platform/engine/random.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

TEST(RandomTest, SeededSequencesAreFixed) {
    // Golden values worked out from xorshift128 with the four-word linear seeding.
    Random::InitState(0);
    EXPECT_NEAR(Random::value(), 0.5841397f, 1e-6f);
    EXPECT_NEAR(Random::value(), 0.5840824f, 1e-6f);
    Random::InitState(42);
    const int expected[] = {13, 12, 10, 12};
    for (int e : expected) EXPECT_EQ(Random::Range(10, 15), e);
    // The full int span does not overflow.
    Random::InitState(-1);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), -2037012344);
}

TEST(RandomTest, ReseedingRepeats) {
    Random::InitState(7);
    const float a = Random::value();
    const Vector3 b = Random::onUnitSphere();
    const Quaternion c = Random::rotation();
    // Seeding again must restore the whole state, and the draws must be repeated in the same order
    // to match.
    Random::InitState(7);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::onUnitSphere(), b);
    EXPECT_EQ(Random::rotation(), c);
    Random::InitState(8);
    EXPECT_NE(Random::value(), a);
}

TEST(RandomTest, RangesKeepTheirBounds) {
    Random::InitState(1);
    bool seen[3] = {};
    for (int i = 0; i < 1000; ++i) {
        const int n = Random::Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);  // max is excluded
        seen[n] = true;
        const int reversed = Random::Range(3, 0);
        // With the bounds reversed the first is still included and the second still excluded: 3, 2
        // or 1, but not 0.
        ASSERT_GE(reversed, 1);
        ASSERT_LE(reversed, 3);
        const float f = Random::Range(-2.0f, 5.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 5.0f);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    // An empty range gives back its bound and must not divide by zero.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, ShapesStayInsideAndSpread) {
    Random::InitState(3);
    Vector3 sphereSum;
    float farthest = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 on = Random::onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-4f);
        sphereSum += on;
        const float inside = Random::insideUnitSphere().magnitude();
        ASSERT_LE(inside, 1.0f + 1e-5f);
        farthest = Mathf::Max(farthest, inside);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-5f);
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-4f);
    }
    // Even over the sphere: the mean direction stays near the centre.
    EXPECT_LT((sphereSum / 2000.0f).magnitude(), 0.1f);
    // Some points must come close to the surface: about 14% of the volume lies beyond radius 0.95.
    EXPECT_GT(farthest, 0.95f);
}

}  // namespace
}  // namespace engine
