#include "src/startup/bundle_sizes.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/json_text.h"

namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

struct ListedCase {
    const char* manifest;
    std::int64_t listed;
};

// What the size manifest lists for the bundle "map": only a non-negative integer is a size.
TEST(BundleSizes, OnlyAByteCountIsASize) {
    const ListedCase cases[] = {
        {R"({"map": {"size": 48213}})", 48213},
        {R"({"map": {"size": 0}})", 0},
        {R"({"map": {"size": -3}})", 0},
        {R"({"map": {"size": 12.5}})", 0},
        {R"({"map": {"size": "12"}})", 0},
        {R"({"map": {"size": 9223372036854775807}})", kLargest},
        {R"({"map": {"size": 18446744073709551615}})", 0},
        {R"({"map": 12})", 0},
        {R"({"other": {"size": 5}})", 0},
        {R"([{"size": 5}])", 0},
    };
    for (const ListedCase& c : cases) {
        EXPECT_EQ(BundleSizes::Listed(JsonText::Read(c.manifest), "map"), c.listed) << c.manifest;
    }
}

// Two bundles listed at the largest size make an estimate held there, not a wrapped negative one.
TEST(BundleSizes, TheEstimateIsHeldAtTheLargestCount) {
    EXPECT_EQ(BundleSizes::Add(48213, 100), 48313);
    EXPECT_EQ(BundleSizes::Add(kLargest, kLargest), kLargest);
    EXPECT_EQ(BundleSizes::Add(kLargest - 1, 2), kLargest);
}

}  // namespace
