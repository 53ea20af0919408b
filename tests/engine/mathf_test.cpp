/*
 * Checks the float maths helpers against values worked out by hand. The tests lean on the edges:
 * halves, negative input, angles across the 360 degree seam, empty ranges, zero time steps and
 * infinite or NaN input. The damping helpers carry a velocity that the caller keeps between steps,
 * so those tests pass the same variable back in and check it along with the value.
 */
#include "platform/engine/mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Plain round-half-up or
// std::round would fail the 2.5 case.
TEST(MathfTest, RoundHalvesToEven) {
    const struct {
        float in;
        int out;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {-0.5f, 0},
                 {1.5f, 2}, {2.4f, 2}, {2.6f, 3},   {-2.6f, -3}, {7.0f, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        EXPECT_FLOAT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
}

// With length 3, Repeat is a sawtooth and PingPong a triangle of period 6. At 4 the first gives 4
// - 3 = 1 and the second 3 - 1 = 2. A negative time continues the pattern, so Repeat(-1) is 2.
TEST(MathfTest, RepeatAndPingPong) {
    const struct {
        float t, repeat, pingPong;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {3, 0, 3}, {4, 1, 2}, {6, 0, 0}, {7, 1, 1}, {-1, 2, 1}, {4.5f, 1.5f, 1.5f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, 3), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, 3), c.pingPong, 1e-5f) << c.t;
    }
}

TEST(MathfTest, Angles) {
    const struct {
        float current, target, delta;
    } deltas[] = {{1080, 90, 90}, {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 181, -179}, {-90, 90, 180}};
    // The difference lies above -180 and up to 180, so a half turn counts as +180 and one degree
    // more flips to -179.
    for (const auto& c : deltas) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " " << c.target;
    }
    // The result follows the short way from the start and is not wrapped: 350 plus half of 20 is
    // 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.5f), 0.0f, 1e-4f);
    // The factor is clamped to 1, so this ends at 10 - 20 = -10, which is the same direction as
    // 350.
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2.0f), -10.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // Only 20 degrees remain and the step allows 30, so the target itself is returned, as 10 and
    // not as 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f, 1e-4f);
}

TEST(MathfTest, ClampLerpAndMove) {
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 1.5f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // An empty range would divide zero by zero; the result is defined as 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    // The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, scaled by 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    // Zero counts as positive, so the result is never 0.
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(MathfTest, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The tolerance grows with the size of the numbers: half a unit is close at a million, while
    // 0.00001 is too far at 1. Near zero only a tiny absolute tolerance is left.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, SmoothDampHandValues) {
    // smoothTime 1: omega 2, x = 0.2, decay = 1 / (1 + 0.2 + 0.0192 + 0.00188) = 0.818947.
    float velocity = 0;
    // The start is 10 below the target, so the value is 10 - (10 + 2) * 0.818947, about 0.17263,
    // and the velocity is 4 * 0.818947, about 3.27579.
    float value = Mathf::SmoothDamp(0, 10, velocity, 1, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(value, 0.172634f, 1e-5f);
    EXPECT_NEAR(velocity, 3.275789f, 1e-5f);
    // Feeds back both the value and the velocity; the second step is larger because the motion has
    // already picked up speed.
    value = Mathf::SmoothDamp(value, 10, velocity, 1, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(value, 0.610558f, 1e-5f);
    EXPECT_NEAR(velocity, 5.365396f, 1e-5f);
    // maxSpeed 2 over smoothTime 1 lets the spring pull towards 2 only.
    velocity = 0;
    // The distance is limited to 2 * 1 = 2, so the same formula gives 2 - 2.4 * 0.818947 =
    // 0.034527.
    EXPECT_NEAR(Mathf::SmoothDamp(0, 10, velocity, 1, 2, 0.1f), 0.034527f, 1e-5f);
    EXPECT_NEAR(velocity, 0.655158f, 1e-5f);
}

TEST(MathfTest, SmoothDampSettlesWithoutOvershoot) {
    float value = 0;
    float velocity = 0;
    // Fifty steps of 0.02 make one second, a little over three smoothing times, so the value is
    // close to 10 but still moving.
    for (int i = 0; i < 50; ++i) value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 0.02f);
    EXPECT_NEAR(value, 9.901543f, 1e-4f);
    EXPECT_NEAR(velocity, 0.570765f, 1e-4f);
    // A step that would pass the target stops on it, at rest.
    velocity = 100;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(9.999f, 10, velocity, 0.3f, Mathf::Infinity, 0.1f), 10.0f);
    EXPECT_FLOAT_EQ(velocity, 0.0f);
    // No time passing on the target (a paused game) leaves a usable velocity, not NaN.
    velocity = 0;
    // A velocity worked out by dividing by the time step would be 0 / 0 here, and a NaN would
    // spoil each later step that gets it back.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(10, 10, velocity, 0.3f, Mathf::Infinity, 0.0f), 10.0f);
    EXPECT_FLOAT_EQ(velocity, 0.0f);
}

TEST(MathfTest, SmoothDampAngleGoesTheShortWay) {
    float velocity = 0;
    const float value = Mathf::SmoothDampAngle(350, 10, velocity, 1, Mathf::Infinity, 0.1f);
    EXPECT_NEAR(value, 350.0f + 0.345268f, 1e-4f);  // 20 degrees to go, as 0..10 above scaled by 2
    // A positive velocity shows the turn goes up through 360, not 340 degrees back down.
    EXPECT_GT(velocity, 0.0f);
}

TEST(MathfTest, PerlinNoiseIsSmoothBoundedAndRepeatable) {
    // At whole-number coordinates gradient noise is zero, which maps to the middle of the 0 to 1
    // range.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3, 7), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(1.3f, 2.7f));
    // Started the wrong way round, so the first sample replaces both.
    float low = 1, high = 0;
    for (int i = 0; i < 2000; ++i) {
        // Runs from -50 to about 57, so negative coordinates and the change of sign are covered.
        const float x = -50.0f + i * 0.0537f;
        const float n = Mathf::PerlinNoise(x, x * 0.7f);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        // A step of 0.001 may change the noise by less than 0.01, which a jump at a cell border
        // would break.
        ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 1e-3f, x * 0.7f) - n), 0.01f);
        low = Mathf::Min(low, n);
        high = Mathf::Max(high, n);
    }
    // These two checks rule out noise that stays near 0.5 and would pass the bounds above.
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
    // Huge and invalid inputs read as flat noise instead of undefined conversions.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(Mathf::Infinity, 0), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(std::nanf(""), 0.5f), 0.5f);
    EXPECT_GE(Mathf::PerlinNoise(1e30f, 0.5f), 0.0f);
}

}  // namespace
}  // namespace engine
