/*
 * Covers a float range with its interpolation, random draws and text form, together with an
 * ellipse radius and clock texts. The random checks share the engine's global generator, so the
 * seed decides the draws.
 */
#include "src/core/range.h"

#include <gtest/gtest.h>

#include "platform/engine/random.h"

#include "src/core/date_time_extensions.h"
#include "src/core/kroval_math_f.h"

namespace {

using Kroval::Range::Range;

TEST(RangeTest, BoundsAndInterpolation) {
    // A default range is wide enough to take in both 1e38 and -1e38.
    const Range all;
    EXPECT_TRUE(all.IsInRange(-1e38f) && all.IsInRange(1e38f));
    EXPECT_EQ(all.Clamp(5.0f), 5.0f);
    // The factor is limited to 0..1: unclamped, 2 + 2 * 1.5 would be 5, but the result stops at 4.
    EXPECT_EQ(Range(2, 4).Lerp(1.5f), 4.0f);
    EXPECT_EQ(Range(2, 4).Lerp(-1.0f), 2.0f);
    // Reversed bounds are not swapped: 4 + (2 - 4) * 0.25 = 3.5.
    EXPECT_EQ(Range(4, 2).Lerp(0.25f), 3.5f);
    // Zero counts as positive and picks the second argument, 7; a negative sign picks the lower
    // bound, 0.
    EXPECT_EQ(Range(0, 1).GetBySignNumber(0.0f, 7.0f), 7.0f);
    EXPECT_EQ(Range(0, 1).GetBySignNumber(-0.001f, 7.0f), 0.0f);
    EXPECT_EQ(Range(0, 1).ToString(), "[0;1]");
    EXPECT_EQ(Range(-0.5f, 2.5f).ToString(), "[-0.5;2.5]");
}

TEST(RangeTest, RandomStaysInsideAndDrawsFromTheEngine) {
    const Range range(2, 4);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        const float value = range.Random();
        ASSERT_TRUE(range.IsInRange(value)) << value;
        // Values in both outer quarters, below 2.5 and above 3.5, show that the draws spread over
        // the range.
        low = low || value < 2.5f;
        high = high || value > 3.5f;
    }
    EXPECT_TRUE(low && high);
    EXPECT_EQ(Range(1, 1).Random(), 1.0f);
    // Reseeding the engine's source repeats the draws.
    engine::Random::InitState(7);
    const float first = range.Random();
    engine::Random::InitState(7);
    EXPECT_EQ(range.Random(), first);
}

TEST(RangeTest, EllipseAndTimeTexts) {
    EXPECT_FLOAT_EQ(Kroval::MathF::RadiusEllipse(2, 1, 0), 2.0f);
    EXPECT_NEAR(Kroval::MathF::RadiusEllipse(2, 1, 90), 1.0f, 1e-6);
    // At 45 degrees the radius is 2 * 1 / sqrt(0.5 + 2), about 1.2649.
    EXPECT_NEAR(Kroval::MathF::RadiusEllipse(2, 1, 45), 1.2649f, 1e-4);
    EXPECT_EQ(DateTimeExtensions::GetTimeString(DateTime::FromParts(2020, 1, 1)), "00:00:00");
    EXPECT_EQ(DateTimeExtensions::GetTimeString(DateTime::FromParts(2020, 1, 1, 9, 5, 7)), "09:05:07");
    EXPECT_EQ(DateTimeExtensions::GetTimeString(DateTime::FromParts(2020, 1, 1, 23, 59, 59)), "23:59:59");
}

}  // namespace
