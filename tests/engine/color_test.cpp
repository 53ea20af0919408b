/*
 * Checks conversions between RGB, HSV and 8-bit colours, along with blending and the named
 * constants. Float results go through a helper that compares the four channels with a tolerance,
 * while 8-bit results must match exactly.
 */
#include "platform/engine/color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

::testing::AssertionResult NearColor(Color a, Color b, float tolerance = 1e-4f) {
    for (int i = 0; i < 4; ++i) {
        // The condition is negated so that a NaN channel fails: its comparison is false, and a
        // plain greater-than test would let it through.
        if (!(std::fabs(a[i] - b[i]) <= tolerance)) {
            return ::testing::AssertionFailure()
                   << "got (" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") expected (" << b.r << ", "
                   << b.g << ", " << b.b << ", " << b.a << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(ColorTest, HsvToRgb) {
    const struct {
        float h, s, v;
        Color rgb;
    } cases[] = {
        {0.0f, 1, 1, Color::red()},          {1.0f / 3, 1, 1, Color::green()}, {2.0f / 3, 1, 1, Color::blue()},
        {1.0f / 6, 1, 1, {1, 1, 0}},         {0.5f, 0.5f, 1, {0.5f, 1, 1}},    {0.75f, 1, 0.5f, {0.25f, 0, 0.5f}},
        {0.0f, 0, 0.7f, {0.7f, 0.7f, 0.7f}}, {1.0f, 1, 1, Color::red()},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(NearColor(Color::HSVToRGB(c.h, c.s, c.v), c.rgb)) << c.h << " " << c.s << " " << c.v;
    }
    // Values above 1 are kept by default; passing false limits them to 1.
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0, 1, 2), {2, 0, 0}));
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0, 1, 2, false), Color::red()));
}

TEST(ColorTest, RgbToHsv) {
    const struct {
        Color rgb;
        float h, s, v;
    } cases[] = {
        {{0.5f, 1, 1}, 0.5f, 0.5f, 1},    {Color::magenta(), 5.0f / 6, 1, 1}, {{1, 0, 0.5f}, 11.0f / 12, 1, 1},
        {{0.2f, 0.2f, 0.2f}, 0, 0, 0.2f}, {Color::black(), 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The start values of -1 match no expected result, so an output left unwritten is noticed.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
    }
}

TEST(ColorTest, Color32Conversions) {
    // Conversion rounds: 0.5 times 255 is 127.5 and becomes 128.
    EXPECT_EQ(Color32(Color{1, 0.5f, 0, 0.2f}), (Color32{255, 128, 0, 51}));
    // Out of range and NaN channels saturate rather than wrap.
    EXPECT_EQ(Color32(Color{2, -1, std::nanf(""), 1}), (Color32{255, 0, 0, 255}));
    EXPECT_TRUE(NearColor(Color(Color32{255, 0, 51, 255}), {1, 0, 0.2f, 1}));
    // Blending cuts the fraction off instead, so the same 127.5 becomes 127. The unclamped form
    // reaches 400 below and stops at 255.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 100, 255}, 0.5f), (Color32{127, 127, 50, 127}));
    EXPECT_EQ(Color32::LerpUnclamped({0, 0, 0, 0}, {200, 200, 200, 200}, 2.0f), (Color32{255, 255, 255, 255}));
}

TEST(ColorTest, ArithmeticAndConstants) {
    EXPECT_TRUE(NearColor(Color::Lerp(Color::black(), Color::white(), 0.25f), {0.25f, 0.25f, 0.25f, 1}));
    // A factor above 1 is limited to 1 and returns the end colour.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    EXPECT_EQ((Color::white() * Color{0.5f, 0.25f, 1, 0}), (Color{0.5f, 0.25f, 1, 0}));
    // Scaling and adding affect alpha too: two halves bring it back to 1.
    EXPECT_EQ(Color::red() * 0.5f + Color::blue() * 0.5f, (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::yellow().maxColorComponent(), 1.0f);
    EXPECT_EQ(Color(), Color::clear());
    // Leaving out alpha makes the colour opaque, whereas the default colour above is fully clear.
    EXPECT_EQ(Color(1, 0, 0), Color::red());
}

}  // namespace
}  // namespace engine
