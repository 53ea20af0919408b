/*
 * Checks extremes and counting over containers, where an empty container yields a default value
 * instead of an error. Ties, NaN and an unset predicate have defined results that callers can rely
 * on.
 */
#include "src/core/safe_linq.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(SafeLinqTest, ExtremesWithDefaultsForEmpty) {
    EXPECT_EQ(SafeLinq::Max(std::vector<int>{}), 0);
    EXPECT_EQ(SafeLinq::Max(std::vector<int>{3, 9, 9, 2}), 9);
    EXPECT_EQ(SafeLinq::Min(std::vector<int>{3, 9, 2, 2}), 2);
    // NaN ranks below every number: Max passes over it even when it comes first, and Min returns
    // it.
    EXPECT_EQ(SafeLinq::Max(std::vector<float>{std::nanf(""), 1.0f}), 1.0f);
    EXPECT_TRUE(std::isnan(SafeLinq::Min(std::vector<float>{1.0f, std::nanf("")})));
    // The first of equal extremes wins.
    struct Item {
        int key;
        char tag;
        // Compares the key alone, so the tag reveals which of the two items with key 9 was picked.
        bool operator<(const Item& other) const { return key < other.key; }
    };
    EXPECT_EQ(SafeLinq::Max(std::vector<Item>{{1, 'a'}, {9, 'b'}, {9, 'c'}}).tag, 'b');
    const std::map<int, std::string> map = {{2, "two"}, {5, "five"}};
    // Map entries compare as pairs, key first, so the largest key decides and its text comes
    // along.
    EXPECT_EQ(SafeLinq::Max(map).second, "five");
    EXPECT_EQ(SafeLinq::Min(map).first, 2);
    EXPECT_EQ(SafeLinq::Max(std::map<int, std::string>{}).second, "");
}

TEST(SafeLinqTest, CountChecksItsPredicate) {
    const std::vector<int> values = {1, 2, 3, 4};
    EXPECT_EQ(SafeLinq::Count(values, std::function<bool(const int&)>([](const int& v) { return v % 2 == 0; })), 2);
    try {
        // An empty std::function is refused as an invalid argument that names the predicate,
        // instead of failing when called.
        SafeLinq::Count(values, std::function<bool(const int&)>());
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("predicate"), std::string::npos);
    }
}

}  // namespace
