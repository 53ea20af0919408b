/*
 * Tests two value holders: one tells whether a set changed its value, the other remembers the
 * frame of its last store so that a result is computed at most once a frame. The frame tests
 * advance the engine with `Frames`.
 */
#include "src/core/cached_value.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "src/core/cached_value_frame.h"
#include "tests/testing/engine_fixture.h"

namespace {

TEST(CachedValue, ReportsTheFirstSetAndThenOnlyChanges) {
    CachedValue<float> made(0.0f);
    // A holder built from a value reports its first set even when the value is equal; a
    // default-built one does not.
    EXPECT_TRUE(made.SetAndCheckValueUpdated(0.0f)) << "first set after construction";
    EXPECT_FALSE(made.SetAndCheckValueUpdated(0.0f));
    EXPECT_TRUE(made.SetAndCheckValueUpdated(0.5f));
    EXPECT_EQ(static_cast<float>(made), 0.5f);

    CachedValue<float> plain;
    EXPECT_FALSE(plain.SetAndCheckValueUpdated(0.0f)) << "never constructed from a value";
    EXPECT_TRUE(plain.SetAndCheckValueUpdated(std::nanf("")));
    // With plain `==` a NaN differs from itself, and each set would count as a change.
    EXPECT_FALSE(plain.SetAndCheckValueUpdated(std::nanf(""))) << "NaN equals NaN";

    CachedValue<std::string> text(std::string("x"));
    EXPECT_TRUE(text.SetAndCheckValueUpdated("x"));
    EXPECT_FALSE(text.SetAndCheckValueUpdated("x"));
    EXPECT_TRUE(text.SetAndCheckValueUpdated(""));
}

class CachedValueFrameTest : public kr_test::EngineTest {};

TEST_F(CachedValueFrameTest, UpdatedOnlyInTheFrameOfTheStore) {
    // Moves past frame 0, since an untouched cache also has 0 as its last frame.
    Frames(3);
    CachedValueFrame<float> cache;
    EXPECT_FALSE(cache.IsUpdated());
    EXPECT_EQ(cache.lastFrameUpdated, 0);
    EXPECT_EQ(cache.GetUpdatedValue(2.5f), 2.5f);
    EXPECT_TRUE(cache.IsUpdated());
    Frames(1);
    EXPECT_FALSE(cache.IsUpdated());
    cache.SetLastValue(4.0f);
    EXPECT_FALSE(cache.IsUpdated()) << "writing the value keeps the frame";
    EXPECT_EQ(static_cast<float>(cache), 4.0f);
    CachedValueFrame<bool> converted = true;
    EXPECT_TRUE(converted.IsUpdated());
}

TEST_F(CachedValueFrameTest, ComputesAtMostOnceAFrame) {
    CachedValueFrame<int> cache;
    int computed = 0;
    // `++computed` runs only in the branch that stores, so it counts the computations.
    auto ask = [&] { return cache.IsUpdated() ? cache.LastValue() : cache.GetUpdatedValue(++computed); };
    Frames(1);
    ask();
    ask();
    Frames(1);
    ask();
    EXPECT_EQ(computed, 2);
    EXPECT_EQ(ask(), 2);
}

}  // namespace
