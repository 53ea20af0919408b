/*
 * Tests the helpers that read typed values out of a JSON object, length-prefixed text out of
 * network bytes, and random items or defaults out of collections. Failed reads return false or no
 * value. For `Extract`, the last argument marks a value as necessary, and without it a failure
 * logs nothing.
 */
#include "src/core/collection_extensions.h"

#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/json_text.h"
#include "tests/testing/log_capture.h"

namespace {

using engine::LogLevel;

enum class SampleCurrency : std::int32_t { Silver = 0, Gold = 1 };
KR_ENUM_NAMES(SampleCurrency, Silver, Gold)

class ExtractTest : public ::testing::Test {
protected:
    Json dict = *JsonText::Parse(R"({"i7":7,"big":3000000000,"d75":7.5,"d65":6.5,"t42":"42","null":null,
        "gold":"GOLD","one":1,"bronze":"bronze","obj":{"x":1},"list":[1],"yes":true,"neg":-1})");
    kr_test::LogCapture log;
};

TEST_F(ExtractTest, NumbersConvert) {
    std::int32_t i = -1;
    EXPECT_TRUE(CollectionExtensions::Extract(dict, "i7", i, true));
    EXPECT_EQ(i, 7);
    // Halves go to the even neighbour: 7.5 becomes 8, 6.5 becomes 6.
    EXPECT_TRUE(CollectionExtensions::Extract(dict, "d75", i, true));
    EXPECT_EQ(i, 8);
    EXPECT_TRUE(CollectionExtensions::Extract(dict, "d65", i, true));
    EXPECT_EQ(i, 6);
    EXPECT_TRUE(CollectionExtensions::Extract(dict, "t42", i, true));
    EXPECT_EQ(i, 42);
    EXPECT_TRUE(CollectionExtensions::Extract(dict, "yes", i, true));
    EXPECT_EQ(i, 1);
    float f = 0;
    EXPECT_TRUE(CollectionExtensions::Extract(dict, "i7", f, true));
    EXPECT_EQ(f, 7.0f);
    std::string s;
    EXPECT_TRUE(CollectionExtensions::Extract(dict, "i7", s, true));
    EXPECT_EQ(s, "7");
    std::uint64_t u = 5;
    // -1 has no unsigned counterpart, so it is refused instead of wrapping to a huge number, and
    // `u` keeps its 5.
    EXPECT_FALSE(CollectionExtensions::Extract(dict, "neg", u, false));
    EXPECT_EQ(u, 5u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ExtractTest, FailuresKeepOutputAndLogOnlyWhenNecessary) {
    std::int32_t i = 3;
    // 3,000,000,000 is above the Int32 maximum of 2,147,483,647; it is refused, not truncated.
    EXPECT_FALSE(CollectionExtensions::Extract(dict, "big", i, false));
    EXPECT_FALSE(CollectionExtensions::Extract(dict, "null", i, false));
    EXPECT_FALSE(CollectionExtensions::Extract(dict, "missing", i, false));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FALSE(CollectionExtensions::Extract(dict, "big", i, true));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Dictionary parsing error. Value with key 'big' is Int64, Int32 expected."));
    EXPECT_FALSE(CollectionExtensions::Extract(dict, "missing", i, true));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Dictionary parsing error. No value with key 'missing'"));
    EXPECT_EQ(i, 3);
    JsonListNode list;
    EXPECT_FALSE(CollectionExtensions::Extract(dict, "obj", list, false));
    EXPECT_TRUE(CollectionExtensions::Extract(dict, "list", list, false));
    // The node points into `dict` and copies nothing, so it is usable only as long as `dict`
    // lives.
    EXPECT_EQ(list.node, &dict["list"]);
}

TEST_F(ExtractTest, NullIntoTextAndNodes) {
    std::string s = "x";
    // For text a null is a value and empties the string, while the integer extraction above
    // refuses it.
    EXPECT_TRUE(CollectionExtensions::Extract(dict, "null", s, true));
    EXPECT_EQ(s, "");
    const JsonObjectNode fallback{&dict["obj"]};
    // A key that is present with null gives an empty node; the fallback is used only when the key
    // is absent.
    EXPECT_EQ(CollectionExtensions::ExtractOrDefault(dict, "null", fallback).node, nullptr);
    EXPECT_EQ(CollectionExtensions::ExtractOrDefault(dict, "missing", fallback).node, fallback.node);
}

TEST_F(ExtractTest, Enumerations) {
    SampleCurrency c = SampleCurrency::Silver;
    // Names match regardless of case: "GOLD" finds `Gold`. A number is taken as the enumerator's
    // value.
    EXPECT_TRUE(CollectionExtensions::Extract(dict, "gold", c, true));
    EXPECT_EQ(c, SampleCurrency::Gold);
    c = SampleCurrency::Silver;
    EXPECT_TRUE(CollectionExtensions::Extract(dict, "one", c, true));
    EXPECT_EQ(c, SampleCurrency::Gold);
    // An unknown name and a null fail without a log line even though the value is marked
    // necessary.
    EXPECT_FALSE(CollectionExtensions::Extract(dict, "bronze", c, true));
    EXPECT_FALSE(CollectionExtensions::Extract(dict, "null", c, true));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(StringFromNetBytesTest, ReadsAndAdvances) {
    const std::vector<std::uint8_t> abc = {0, 0, 0, 3, 'a', 'b', 'c', 0, 0, 0, 0};
    std::int32_t index = 0;
    EXPECT_EQ(CollectionExtensions::StringFromNetBytes(abc, index), "abc");
    // Four length bytes, highest first, and three of text move the index from 0 to 7. The zero
    // length after them yields an empty string and moves it by 4 to 11.
    EXPECT_EQ(index, 7);
    EXPECT_EQ(CollectionExtensions::StringFromNetBytes(abc, index), "");
    EXPECT_EQ(index, 11);
    // 0xC3 opens a two-byte UTF-8 sequence that 0x28 cannot continue. The first byte becomes
    // U+FFFD, the second stays as "(".
    const std::vector<std::uint8_t> bad = {0, 0, 0, 2, 0xC3, 0x28};
    index = 0;
    EXPECT_EQ(CollectionExtensions::StringFromNetBytes(bad, index), "\xEF\xBF\xBD(");
}

TEST(StringFromNetBytesTest, NeverReadsPastTheEnd) {
    kr_test::LogCapture log;
    const std::vector<std::uint8_t> text = {0, 0, 0, 3, 'a', 'b', 'c'};
    // Every truncation, and a length claiming more than is there.
    for (std::size_t size = 0; size < text.size(); ++size) {
        // Sizes 0 to 3 cut the length itself; 4 to 6 leave a length of 3 with fewer bytes behind
        // it. The result is no value, distinct from a valid empty string.
        const std::vector<std::uint8_t> cut(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
        std::int32_t index = 0;
        EXPECT_EQ(CollectionExtensions::StringFromNetBytes(cut, index), std::nullopt) << size;
    }
    // As signed 32-bit lengths these are -1 and 2,147,483,647. Adding the second to the index 4
    // would overflow 32 bits.
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}, std::vector<std::uint8_t>{0x7F, 0xFF, 0xFF, 0xFF, 'a'}}) {
        std::int32_t index = 0;
        EXPECT_EQ(CollectionExtensions::StringFromNetBytes(bytes, index), std::nullopt);
    }
    // The starting index itself may lie beyond either end of the bytes.
    std::int32_t far = 1000;
    EXPECT_EQ(CollectionExtensions::StringFromNetBytes(text, far), std::nullopt);
    std::int32_t negative = -1;
    EXPECT_EQ(CollectionExtensions::StringFromNetBytes(text, negative), std::nullopt);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Exception: "));
}

TEST(CollectionExtensionsTest, RandomPicksAndLookups) {
    // A fixed seed makes the picks below the same in every run.
    MiscTools::random.Seed(7);
    const std::vector<int> empty;
    // On an empty collection one variant returns the default and the other throws. The index
    // variant returns 0, which is then no usable index.
    EXPECT_EQ(CollectionExtensions::GetRandomItemOrDefault<int>(empty), 0);
    EXPECT_THROW(CollectionExtensions::GetRandomItem<int>(empty), std::out_of_range);
    EXPECT_EQ(CollectionExtensions::GetRandomItemIndex(0), 0);
    const std::vector<int> items = {4, 5, 6};
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[CollectionExtensions::GetRandomItem<int>(items)];
    EXPECT_EQ(seen.size(), 3u);
    const std::map<std::string, int> map = {{"a", 1}};
    EXPECT_EQ(CollectionExtensions::GetValueOrDefault(map, "a"), 1);
    EXPECT_EQ(CollectionExtensions::GetValueOrDefault(map, "b"), 0);
}

}  // namespace
