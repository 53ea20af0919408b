/*
 * Checks text-to-number parsing, rounding to integers and number formatting against tables of
 * exact cases. Real parsing reports a result code and writes through a reference, while the
 * integer functions return an empty optional on failure. Most checks sit at a boundary of a type
 * or of the grammar, where a small change in the code would show first.
 */
#include "src/core/number_text.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(NumberTextTest, RealGrammar) {
    // Group commas may stand in the whole part, as in 1,234.5, but not at the start, doubled or
    // after the point. Too small a number becomes 0 with Ok, while too large a one is OutOfRange.
    struct Case {
        const char* text;
        NumberParse result;
        double value;
    } cases[] = {
        {" 1.5 ", NumberParse::Ok, 1.5},     {"-2", NumberParse::Ok, -2.0},       {"+.5", NumberParse::Ok, 0.5},
        {"5.", NumberParse::Ok, 5.0},         {"1,234.5", NumberParse::Ok, 1234.5}, {"1e3", NumberParse::Ok, 1000.0},
        {"2.5E-1", NumberParse::Ok, 0.25},    {"1e-400", NumberParse::Ok, 0.0},    {",5", NumberParse::Malformed, 0},
        {"1.234,5", NumberParse::Malformed, 0}, {"1,,2", NumberParse::Malformed, 0}, {"0x10", NumberParse::Malformed, 0},
        {"", NumberParse::Malformed, 0},      {".", NumberParse::Malformed, 0},     {"1e", NumberParse::Malformed, 0},
        {"infinity", NumberParse::Malformed, 0}, {"1e400", NumberParse::OutOfRange, 0},
    };
    for (const auto& c : cases) {
        double value = -99.0;
        EXPECT_EQ(NumberText::ParseDouble(c.text, value), c.result) << c.text;
        // The output is compared on success alone; what a failed parse leaves in it is not pinned
        // down here.
        if (c.result == NumberParse::Ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
    double value = 0;
    // The names of special values depend on case: this spelling parses, while "infinity" in the
    // table is malformed.
    ASSERT_EQ(NumberText::ParseDouble("-Infinity", value), NumberParse::Ok);
    EXPECT_TRUE(std::isinf(value) && value < 0);
    ASSERT_EQ(NumberText::ParseDouble("NaN", value), NumberParse::Ok);
    EXPECT_TRUE(std::isnan(value));
    float single = 0;
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the narrowing needs its
    // own range check.
    EXPECT_EQ(NumberText::ParseFloat("1e39", single), NumberParse::OutOfRange);
}

TEST(NumberTextTest, IntegerGrammarAndRange) {
    EXPECT_EQ(NumberText::ParseInteger<std::int32_t>(" -12 "), -12);
    EXPECT_EQ(NumberText::ParseInteger<std::int32_t>("-2147483648"), INT32_MIN);
    // One above INT32_MAX, which is 2147483647; the line before takes the lowest value, whose
    // magnitude is the same.
    EXPECT_EQ(NumberText::ParseInteger<std::int32_t>("2147483648"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInteger<std::int64_t>("3000000000"), 3000000000LL);
    EXPECT_EQ(NumberText::ParseInteger<std::uint64_t>("-1"), std::nullopt);
    for (const char* bad : {"12.0", "1e3", "0x10", "", "+", "1 2"}) {
        EXPECT_EQ(NumberText::ParseInteger<std::int32_t>(bad), std::nullopt) << bad;
    }
}

TEST(NumberTextTest, HalvesRoundToEven) {
    // A tie goes to the even neighbour: 2.5 lies between 2 and 3 and gives 2, while 3.5 gives 4.
    // Rounding halves away from zero would give 3 here.
    EXPECT_EQ(NumberText::RoundToInteger<std::int32_t>(2.5), 2);
    EXPECT_EQ(NumberText::RoundToInteger<std::int32_t>(3.5), 4);
    EXPECT_EQ(NumberText::RoundToInteger<std::int32_t>(-2.5), -2);
    EXPECT_EQ(NumberText::RoundToInteger<std::int32_t>(7.5), 8);
    EXPECT_EQ(NumberText::RoundToInteger<std::int32_t>(2147483648.0), std::nullopt);
    EXPECT_EQ(NumberText::RoundToInteger<std::int64_t>(std::nan("")), std::nullopt);
    EXPECT_EQ(NumberText::RoundToInteger<std::uint64_t>(-1.0), std::nullopt);
}

TEST(NumberTextTest, GeneralFormatOfFifteenDigits) {
    // Fifteen significant digits are kept. 123456789012345 has fifteen and prints plainly, while
    // 1e15 needs sixteen and switches to an exponent. On the small side 0.0001 is still plain and
    // 0.00001 becomes 1E-05, with at least two exponent digits.
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},       {1.0 / 3.0, "0.333333333333333"}, {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},    {1.5e20, "1.5E+20"},             {0.0001, "0.0001"},
        {0.00001, "1E-05"}, {-2.5, "-2.5"},                 {0.0, "0"},
        {100.0, "100"},     {1.0 / 0.0, "Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::FormatDouble(c.value), c.text) << c.text;
    EXPECT_EQ(NumberText::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(NumberText::FormatFloat(-3.25f), "-3.25");
    // A plain cast of 0.1f gives about 0.10000000149, so the exact comparison fails unless the
    // conversion goes by the float's short decimal value.
    EXPECT_EQ(NumberText::FloatAsDouble(0.1f), 0.1);
}

}  // namespace
