#include "platform/ui/font.h"

#include <gtest/gtest.h>

#include "platform/ui/inline_color.h"

namespace ui {
namespace {

struct MeasureCase {
    const char* text;
    bool inlineStyling;
    int maxChars;
    float width;
    int lines;
};

class FontMeasure : public ::testing::TestWithParam<MeasureCase> {};

// Widths from the table in docs/font_metrics.md: A 18, b 14, i 6, m 24, space 8, '-' 10, '?' 12,
// any non-ASCII character 20.
TEST_P(FontMeasure, MatchesTheAdvanceTable) {
    const MeasureCase& c = GetParam();
    const TextExtent e = Font::Default().Measure(c.text, c.inlineStyling, c.maxChars);
    EXPECT_FLOAT_EQ(e.width, c.width) << c.text;
    EXPECT_EQ(e.lines, c.lines) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, FontMeasure, ::testing::Values(
    MeasureCase{"", true, -1, 0, 0},
    MeasureCase{"Abim", true, -1, 18 + 14 + 6 + 24, 1},
    MeasureCase{"A b-?", true, -1, 18 + 8 + 14 + 10 + 12, 1},
    MeasureCase{"^CFF0000FFAbim", true, -1, 62, 1},
    MeasureCase{"Ab^C00ff00ffim^CFFFFFFFF", true, -1, 62, 1},
    // Without inline styling the code is text: ^ 12, C 18, four F 18 each, four 0 14 each.
    MeasureCase{"^CFF0000FFAbim", false, -1, 12 + 18 + 4 * 18 + 4 * 14 + 62, 1},
    // Not a whole code (seven digits and a 'G'): drawn as it stands.
    MeasureCase{"^CFF0000G", true, -1, 12 + 18 + 14 * 4 + 18 * 2 + 18, 1},
    MeasureCase{"mm\ni", true, -1, 48, 2},
    MeasureCase{"Abim", true, 2, 32, 1},
    MeasureCase{"^CFF0000FFAbim", true, 2, 32, 1},
    MeasureCase{"Abim", true, 0, 0, 0},
    MeasureCase{"\xD0\x96\xD0\x96", true, -1, 40, 1},
    MeasureCase{"\xFF" "A\xD0", true, -1, 20 + 18 + 20, 1}));

TEST(Font, FindsBuiltInFontsOnly) {
    ASSERT_NE(Font::Find("Mono"), nullptr);
    EXPECT_FLOAT_EQ(Font::Find("Mono")->Measure("iM W", true, -1).width, 64);
    EXPECT_EQ(Font::Find("Default"), &Font::Default());
    EXPECT_EQ(Font::Find("Arial"), nullptr);
}

TEST(InlineColor, ReadsAndStripsCodes) {
    InlineColor c;
    ASSERT_TRUE(ReadInlineColor("x^C7F00FF80", 1, &c));
    EXPECT_EQ(c.r, 0x7F);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 0xFF);
    EXPECT_EQ(c.a, 0x80);
    EXPECT_FALSE(ReadInlineColor("^C7F00FF8", 0)) << "cut short";
    EXPECT_FALSE(ReadInlineColor("^c7F00FF80", 0)) << "lower-case c is text";
    EXPECT_EQ(StripInlineColors("^CFF0000FFred ^C00FF00FFgreen^C12"), "red green^C12");
}

}  // namespace
}  // namespace ui
