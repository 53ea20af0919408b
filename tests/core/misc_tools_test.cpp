/*
 * Checks the helpers that need no scene: rounding, random picks, time stamps, layer masks, an
 * ordered list and number formatting. The random tests share one static generator, so each seeds
 * it first and gets the same draws on each run. Where counts of draws are compared, the limits
 * leave room for chance. The number test installs a game data lookup and clears it itself.
 */
#include "src/core/misc_tools.h"

#include <array>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/engine/culture.h"
#include "platform/engine/layer_mask.h"
#include "src/core/game_state_lookup.h"
#include "src/core/upward_link.h"
#include "tests/testing/log_capture.h"

namespace {

TEST(MiscToolsTest, RoundToStep) {
    // A tie goes down: 110 is 5.5 steps of 20 and gives 100, while 111 gives 120. With down set,
    // 100 gives 80 and 101 gives 100. For INT32_MAX the next multiple of 10 would not fit in 32
    // bits, so the result is the largest one that does.
    struct Case {
        int value, step;
        bool down;
        int result;
    } cases[] = {
        {110, 20, false, 100}, {111, 20, false, 120}, {100, 20, true, 80}, {101, 20, true, 100}, {120, 20, true, 100},
        {121, 20, true, 120},  {12, 5, true, 10},     {14, 5, true, 10},   {15, 5, true, 15},    {-15, 10, false, -10},
        {-16, 10, false, -10}, {INT32_MAX, 10, false, 2147483640},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MiscTools::Round(c.value, c.step, c.down), c.result) << c.value << " step " << c.step;
    }
}

// Counts each index over many seeded draws.
template <std::size_t N>
std::array<int, N> Histogram(const std::array<std::int32_t, N>& weights, int draws) {
    // The braces set the counts to zero; without them they would start with undefined values.
    std::array<int, N> counts{};
    for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(MiscTools::GetRandomIndex(weights))];
    return counts;
}

TEST(MiscToolsTest, RandomIndexHonoursEveryWeight) {
    MiscTools::random.Seed(42);
    const auto even = Histogram<2>({1, 1}, 4000);
    EXPECT_GT(even[0], 1800);
    EXPECT_GT(even[1], 1800);  // the last weight is drawn too, not only index 0
    // An index with weight 0 is never drawn, so all 200 draws fall on the last one.
    EXPECT_EQ(Histogram<3>({0, 0, 5}, 200)[2], 200);
    EXPECT_EQ(Histogram<1>({7}, 50)[0], 50);
    // With no weight at all, index 0 is returned.
    EXPECT_EQ(Histogram<3>({0, 0, 0}, 10)[0], 10);
    const auto third = Histogram<2>({1, 2}, 6000);
    // Weight 1 out of 3 gives 6000 / 3 = 2000 expected draws.
    EXPECT_NEAR(third[0], 2000, 200);
    // An empty list also gives 0, which is no valid index into it, so a caller must check for that
    // case.
    EXPECT_EQ(MiscTools::GetRandomIndex({}), 0);
}

TEST(MiscToolsTest, RandomFromSeveral) {
    MiscTools::random.Seed(3);
    const std::array<std::int32_t, 4> zeros = {0, 0, 0, 0};
    const std::array<char, 4> values = {'a', 'b', 'c', 'd'};
    // With all weights zero the last value is picked, unlike GetRandomIndex, which returns the
    // first index.
    for (char v : MiscTools::GetRandomFromSeveral<char>(zeros, values, 5)) EXPECT_EQ(v, 'd');
    const std::array<std::int32_t, 4> middle = {0, 3, 3, 0};
    int b = 0;
    for (char v : MiscTools::GetRandomFromSeveral<char>(middle, values, 1000)) {
        ASSERT_TRUE(v == 'b' || v == 'c');
        b += v == 'b';
    }
    EXPECT_NEAR(b, 500, 80);
    EXPECT_TRUE(MiscTools::GetRandomFromSeveral<char>(middle, values, 0).empty());
}

TEST(MiscToolsTest, ShuffleKeepsElements) {
    MiscTools::random.Seed(1);
    std::vector<int> list = {1, 2, 3, 4, 5};
    MiscTools::Shuffle(list);
    // Sorting a copy shows that no element was lost or doubled, whatever order the shuffle gave.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
    std::vector<int> one = {9};
    MiscTools::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(MiscToolsTest, TryBounds) {
    MiscTools::random.Seed(5);
    for (int i = 0; i < 100; ++i) {
        // A chance of 1 must succeed on each draw and a negative one must fail on each.
        EXPECT_TRUE(MiscTools::Try(1.0f));
        EXPECT_FALSE(MiscTools::Try(-0.1f));
    }
}

TEST(MiscToolsTest, TimeStampsCountFrom1971) {
    using K = DateTimeKind;
    EXPECT_EQ(MiscTools::ConvertToUnixTimestamp(DateTime::FromParts(1971, 1, 1, 0, 0, 0, 0, K::Utc)), 0.0);
    // The count starts a year later than usual Unix time, so 1970 lies 365 days of 86,400 s before
    // zero.
    EXPECT_EQ(MiscTools::ConvertToUnixTimestamp(DateTime::FromParts(1970, 1, 1, 0, 0, 0, 0, K::Utc)), -31536000.0);
    // Usual Unix time is 946,684,800 here; less 31,536,000 that is 915,148,800. The 900 ms are
    // dropped, although the opposite conversion below keeps its half second.
    EXPECT_EQ(MiscTools::ConvertToUnixTimestamp(DateTime::FromParts(2000, 1, 1, 0, 0, 0, 900, K::Utc)), 915148800.0);
    EXPECT_EQ(MiscTools::TimestampToDate(0, true), DateTime::FromParts(1971, 1, 1, 0, 0, 0, 0, K::Utc));
    EXPECT_EQ(MiscTools::ConvertFromUnixTimestamp(1.5), DateTime::FromParts(1971, 1, 1, 0, 0, 1, 500));
}

TEST(MiscToolsTest, LayersAndTexts) {
    // The layer number wraps at 32, so 33 tests bit 1, the one that is set.
    EXPECT_TRUE(MiscTools::CheckIfLayerInMask(0b10, 33));
    EXPECT_FALSE(MiscTools::CheckIfLayerInMask(0b10, 0));
    EXPECT_EQ(MiscTools::ExcludeLayerFromMask(0b111, 1), 0b101);
    EXPECT_EQ(MiscTools::FindFirstInString("", [](char) { return true; }), -1);
    EXPECT_EQ(MiscTools::FindFirstInString("ab1", [](char c) { return c == '1'; }), 2);
    EXPECT_EQ(MiscTools::Base64Encode("abc"), "YWJj");
    EXPECT_EQ(MiscTools::CheckIfNull(nullptr, "x"), "x is NULL");
    EXPECT_EQ(MiscTools::InvertSign(2.0f), -2.0f);
}

TEST(MiscToolsTest, OrderedLinkedListKeepsEqualsInArrivalOrder) {
    struct Item {
        int key;
        char tag;
        // Ordering looks at the key alone and equality at the tag too, so items with equal keys
        // can still be told apart.
        bool operator<(const Item& other) const { return key < other.key; }
        bool operator==(const Item& other) const { return key == other.key && tag == other.tag; }
    };
    MiscTools::OrderedLinkedList<Item> list;
    for (Item item : {Item{3, 'a'}, Item{1, 'b'}, Item{2, 'c'}, Item{2, 'd'}}) list.Add(item);
    std::string order;
    for (const auto& item : list) order += item.tag;
    // Keys 1, 2, 2, 3: c came before d and stays before it.
    EXPECT_EQ(order, "bcda");
    EXPECT_TRUE(list.Contains({2, 'd'}));
    list.Clear();
    EXPECT_FALSE(list.Contains({2, 'd'}));
}

TEST(MiscToolsTest, LayerMasksByName) {
    const int water = engine::LayerMask::NameToLayer("Water");
    const int player = engine::LayerMask::NameToLayer("Player");
    EXPECT_EQ(MiscTools::GetLayerMask({}), 0);
    EXPECT_EQ(MiscTools::GetLayerMask({"Water", "Player"}), (1 << water) | (1 << player));
    // A name that is no layer is number -1, whose bit is 31.
    EXPECT_EQ(MiscTools::GetLayerMask({"NoSuchLayer"}), std::int32_t(1u << 31));
    const std::array<std::string_view, 2> excluded = {"Water", "NoSuchLayer"};
    // Starting from all bits set, the unknown name clears bit 31 as well.
    EXPECT_EQ(MiscTools::ExcludeLayersFromMask(-1, excluded), ~((1 << water) | std::int32_t(1u << 31)));
}

TEST(MiscToolsTest, ShowMaskLayersNamesEachSetBit) {
    kr_test::LogCapture log;
    MiscTools::ShowMaskLayers("hits", (1 << 0) | (1 << 3) | (1 << engine::LayerMask::NameToLayer("Water")));
    // Layer 3 has no name: only its number shows.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "Mask 'hits': Default(0), (3), Water(4)"));
    // An empty mask still writes its line, with nothing after the colon.
    MiscTools::ShowMaskLayers("none", 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "Mask 'none': "));
}

const engine::Culture* EnglishUs() {
    // Static, so the returned pointer stays valid and the culture is created once.
    static const engine::Culture culture = engine::Culture::Create("en-US");
    return &culture;
}

TEST(MiscToolsTest, NumberDisplayFollowsTheGameDataCulture) {
    // With no lookup installed the number is written without group separators.
    EXPECT_EQ(MiscTools::GetCultureSpecificFormatOfNumber(-1500), "-1500");
    struct EnglishCulture : GameStateLookup {
        const engine::Culture* Culture() const override { return EnglishUs(); }
    } english;
    UpwardLink<GameStateLookup>::Install(&english);
    EXPECT_EQ(MiscTools::GetCultureSpecificFormatOfNumber(-1500), "-1,500");
    EXPECT_EQ(MiscTools::GetCultureSpecificFormatOfNumber(1234567), "1,234,567");
    UpwardLink<GameStateLookup>::Install(nullptr);
    // Plain digits again, so the culture is looked up for each call and not remembered.
    EXPECT_EQ(MiscTools::GetCultureSpecificFormatOfNumber(1234567), "1234567");
}

}  // namespace
