/*
 * Draws from a delay range many times with a seeded generator and checks that the values fall on
 * whole tenths, start at the minimum and stop short of the maximum. Each case names the lowest and
 * highest tenth that must turn up.
 */
#include "src/bots/delay_range.h"

#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "src/core/misc_tools.h"

namespace {

struct RangeCase {
    float min;
    float max;
    // Both ends count as reachable, in units of 0.1: a range from 2.5 to 4.8 gives 25 to 47.
    int lowestTenth;
    int highestTenth;
};

class DelayRangeDraws : public ::testing::TestWithParam<RangeCase> {};

TEST_P(DelayRangeDraws, StayWithinTheRangeInTenthSteps) {
    const RangeCase c = GetParam();
    MiscTools::random.Seed(11);
    const DelayRange range{c.min, c.max};
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const float value = range.RandWithinRange();
        const float tenths = value * 10.0f;
        const int whole = static_cast<int>(std::lround(tenths));
        ASSERT_NEAR(tenths, static_cast<float>(whole), 1e-3f) << value;
        seen.insert(whole);
    }
    EXPECT_EQ(*seen.begin(), c.lowestTenth);
    EXPECT_EQ(*seen.rbegin(), c.highestTenth);
    // The set holds distinct tenths, so its size shows that none in between is skipped: 47 - 25 +
    // 1 = 23 values.
    EXPECT_EQ(static_cast<int>(seen.size()), c.highestTenth - c.lowestTenth + 1);
}

// An empty range (3.0 to 3.0) and a reversed one (4.0 to 2.0) both give their minimum every time.
INSTANTIATE_TEST_SUITE_P(Ranges, DelayRangeDraws,
                         ::testing::Values(RangeCase{1.9f, 2.0f, 19, 19}, RangeCase{3.0f, 3.0f, 30, 30},
                                           RangeCase{2.5f, 4.8f, 25, 47}, RangeCase{0.5f, 0.8f, 5, 7},
                                           RangeCase{4.0f, 2.0f, 40, 40}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) {
                             // Test names may hold no dots, so the bounds are written in tenths:
                             // 1.9 and 2.0 become Tenths19To20.
                             return "Tenths" + std::to_string(std::lround(info.param.min * 10)) + "To" +
                                    std::to_string(std::lround(info.param.max * 10));
                         });

TEST(DelayRange, ReadsItsBounds) {
    const DelayRange range{1.5f, 2.5f};
    EXPECT_EQ(range.Min(), 1.5f);
    EXPECT_EQ(range.Max(), 2.5f);
}

}  // namespace
