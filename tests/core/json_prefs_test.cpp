/*
 * Tests JsonPrefs, a reader over parsed JSON that returns typed values by key with a fallback. A
 * key is a path split at slashes, with numbers as list indices, and it is resolved from the group
 * opened last by BeginGroup. Missing keys and values that do not convert give the fallback, while
 * a null counts as present. Malformed text leaves a reader that acts as empty and reports through
 * the log, so those tests capture it.
 */
#include "src/core/json_prefs.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/testing/log_capture.h"

namespace {

using engine::LogLevel;

// Has the shape ValuePrice is used with here: a nested Currency enum with registered names and a
// constructor taking value and currency.
struct Price {
    enum class Currency : std::int32_t { Silver = 0, Gold = 1 };
    KR_ENUM_NAMES_IN_CLASS(Currency, Silver, Gold)
    Price(std::int32_t v, Currency c) : value(v), currency(c) {}
    std::int32_t value;
    Currency currency;
};

JsonPrefs Reader(const char* text) { return JsonPrefs(std::string_view(text)); }

TEST(JsonPrefsTest, NullIsPresentAndGivesZeros) {
    const JsonPrefs prefs = Reader(R"({"a":null})");
    const Json list = Json::array({1});
    EXPECT_TRUE(prefs.Contains("a"));
    EXPECT_FALSE(prefs.Contains("b"));
    // The fallback of 5 is for a missing key. A null is found and converts to zero, false or empty
    // text.
    EXPECT_EQ(prefs.ValueInt("a", 5), 0);
    EXPECT_FALSE(prefs.ValueBool("a", true));
    EXPECT_EQ(prefs.ValueString("a", "x"), "");
    EXPECT_TRUE(prefs.ValueObjectList("a").empty());
    // For a list, null does give the fallback. The addresses are compared, so the result is the
    // caller's own list, which must live as long as the result is used.
    EXPECT_EQ(prefs.ValueObjectList("a", &list), &list);
    EXPECT_EQ(prefs.ValueString("missing"), "");
    EXPECT_EQ(prefs.ValueInt("missing", 5), 5);
}

TEST(JsonPrefsTest, ConversionTable) {
    const JsonPrefs prefs = Reader(R"({"t12":"12","t12.0":"12.0","t1e3":"1e3","hex":"0x10","d25":2.5,"big":3000000000,
        "TRUE":"TRUE","one":"1","zero":0,"comma5":",5","mixed":"1.234,5","yes":true,"d":0.1,"tiny":0.00001,
        "neg":-7,"inf":"Infinity","nan":"NaN","obj":{}})");
    EXPECT_EQ(prefs.ValueInt("t12", -1), 12);
    // Text becomes an integer just when it is plain digits; a decimal point, an exponent or a hex
    // prefix gives the fallback. A JSON number is more lenient, and 2.5 gives 2.
    EXPECT_EQ(prefs.ValueInt("t12.0", -1), -1);
    EXPECT_EQ(prefs.ValueInt("t1e3", -1), -1);
    EXPECT_EQ(prefs.ValueInt("hex", -1), -1);
    EXPECT_EQ(prefs.ValueInt("d25", -1), 2);
    // 3000000000 is above the 32-bit limit of 2147483647, so the fallback comes back instead of a
    // wrapped number.
    EXPECT_EQ(prefs.ValueInt("big", -1), -1);
    EXPECT_EQ(prefs.ValueLong("big", -1), 3000000000LL);
    EXPECT_EQ(prefs.ValueInt("yes", -1), 1);
    EXPECT_EQ(prefs.ValueInt("obj", -1), -1);
    EXPECT_TRUE(prefs.ValueBool("TRUE", false));
    // The text "1" is not a boolean. Asking with both fallbacks proves it, since each comes back
    // unchanged; the number 0 does convert.
    EXPECT_TRUE(prefs.ValueBool("one", true));
    EXPECT_FALSE(prefs.ValueBool("one", false));
    EXPECT_FALSE(prefs.ValueBool("zero", true));
    // A lone comma is taken as the decimal point, so ",5" is 0.5. With a point and a comma
    // together the text is refused.
    EXPECT_DOUBLE_EQ(prefs.ValueDouble("comma5", -1), 0.5);
    EXPECT_DOUBLE_EQ(prefs.ValueDouble("mixed", -1), -1);
    EXPECT_DOUBLE_EQ(prefs.ValueDouble("t1e3", -1), 1000);
    EXPECT_TRUE(std::isinf(prefs.ValueDouble("inf", 0)));
    EXPECT_TRUE(std::isnan(prefs.ValueFloat("nan", 0)));
    EXPECT_FLOAT_EQ(prefs.ValueFloat("big", 0), 3e9f);
    EXPECT_EQ(prefs.ValueString("yes"), "True");
    EXPECT_EQ(prefs.ValueString("neg"), "-7");
    EXPECT_EQ(prefs.ValueString("d"), "0.1");
    // Small numbers turn to exponent form with at least two exponent digits.
    EXPECT_EQ(prefs.ValueString("tiny"), "1E-05");
    EXPECT_EQ(prefs.ValueString("obj", "x"), "x");
}

TEST(JsonPrefsTest, KeyPaths) {
    kr_test::LogCapture log;
    const JsonPrefs prefs = Reader(R"({"items":[{"name":"x"},{"name":"y"}]})");
    EXPECT_EQ(prefs.ValueString("items/1/name"), "y");
    // Empty parts of a path are skipped and spaces around an index are ignored, so all three
    // spellings reach the second item.
    EXPECT_EQ(prefs.ValueString("items//1/name/"), "y");
    EXPECT_EQ(prefs.ValueString("items/ 1 /name"), "y");
    // In turn: an index past the two items, a negative one, a word, a decimal, and a step into
    // plain text. These are ordinary misses and log nothing.
    for (const char* miss : {"items/2/name", "items/-1/name", "items/one/name", "items/1.0/name", "items/0/name/x"}) {
        EXPECT_FALSE(prefs.Contains(miss)) << miss;
    }
    // A path of nothing but a slash has no parts left and names the root. An empty key is
    // different: it logs an error, so the zero count is checked before it.
    EXPECT_EQ(prefs.Value("/"), prefs.GetDataAsDictionary());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(prefs.ValueInt("", 4), 4);
    EXPECT_FALSE(prefs.Contains(""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "JsonPrefs: Can't read empty or null key!"));
}

// Each read starts its search where the last one ended; every order and a miss between must still
// find each key.
TEST(JsonPrefsTest, ReadsInAnyOrderFindEveryKey) {
    const JsonPrefs prefs = Reader(R"({"a":1,"b":2,"c":3,"d":{"a":4}})");
    // The last order reads the nested "a" just before the top one, which must give 1 and not 4.
    // "x" is in no object and gives -1.
    const std::vector<std::string> orders[] = {{"a", "b", "c"}, {"c", "b", "a"}, {"b", "x", "a", "c"},
                                               {"c", "c", "a", "a"}, {"d/a", "a", "x", "b"}};
    for (const auto& order : orders) {
        for (const std::string& key : order) {
            const int expected = key == "a" ? 1 : key == "b" ? 2 : key == "c" ? 3 : key == "d/a" ? 4 : -1;
            EXPECT_EQ(prefs.ValueInt(key, -1), expected) << key;
        }
    }
    JsonPrefs grouped = Reader(R"({"g":{"x":5,"y":6},"h":{"y":7}})");
    grouped.BeginGroup("g");
    EXPECT_EQ(grouped.ValueInt("y", -1), 6);
    grouped.EndGroup();
    // "y" is second in g but first in h, so a position remembered from g must not be trusted here,
    // and "x" from g must not be found.
    grouped.BeginGroup("h");
    EXPECT_EQ(grouped.ValueInt("y", -1), 7);
    EXPECT_EQ(grouped.ValueInt("x", -1), -1);
}

TEST(JsonPrefsTest, Groups) {
    JsonPrefs prefs = Reader(R"({"a":{"b":{"c":3},"k":1},"list":[0,{"v":9}]})");
    // One call opens two levels, but EndGroup closes one at a time, so this path needs two of
    // them.
    prefs.BeginGroup("a/b");
    EXPECT_EQ(prefs.ValueInt("c", 0), 3);
    EXPECT_EQ(prefs.Group(), "b");
    prefs.EndGroup();
    EXPECT_EQ(prefs.Group(), "a");
    EXPECT_EQ(prefs.ValueInt("k", 0), 1);
    prefs.EndGroup();
    // A missing group is still entered. Reads inside it give the fallback even for "a/k", which
    // exists at the root, and it needs its own EndGroup.
    prefs.BeginGroup("missing");
    EXPECT_EQ(prefs.ValueInt("a/k", 7), 7);
    EXPECT_TRUE(prefs.ChildKeys().empty());
    prefs.EndGroup();
    EXPECT_EQ(prefs.ValueInt("a/k", 7), 1);
    // No group is open any more, so this extra call changes nothing.
    prefs.EndGroup();
    EXPECT_EQ(prefs.Group(), "");
    prefs.BeginGroup("list");
    prefs.BeginGroup("1");
    EXPECT_EQ(prefs.ValueInt("v", 0), 9);
    // The text is the whole document, whichever group is open.
    EXPECT_EQ(prefs.ToString(), R"({"a":{"b":{"c":3},"k":1},"list":[0,{"v":9}]})");
}

TEST(JsonPrefsTest, ChildKeysAndGroups) {
    JsonPrefs prefs = Reader(R"({"a":1,"b":{},"c":[],"d":null})");
    // Plain values and null count as keys; objects and lists count as groups even when empty. In a
    // list the indices serve as names.
    EXPECT_EQ(prefs.ChildKeys(), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(prefs.ChildGroups(), (std::vector<std::string>{"b", "c"}));
    JsonPrefs list = Reader(R"([1,[2],{"x":3}])");
    EXPECT_EQ(list.ChildKeys(), (std::vector<std::string>{"0"}));
    EXPECT_EQ(list.ChildGroups(), (std::vector<std::string>{"1", "2"}));
}

TEST(JsonPrefsTest, ValuePrice) {
    const JsonPrefs prefs = Reader(R"({"gold":{"currency":"GOLD","value":"25"},"num":{"currency":" 1 ","value":3},
        "none":{"value":1},"empty":{"currency":"","value":1},"bad":{"currency":"bronze"},"flat":5})");
    const auto gold = prefs.ValuePrice<Price>("gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->value, 25);
    EXPECT_EQ(gold->currency, Price::Currency::Gold);
    // The currency may also be given as its number in text, with spaces around it.
    EXPECT_EQ(prefs.ValuePrice<Price>("num")->currency, Price::Currency::Gold);
    EXPECT_FALSE(prefs.ValuePrice<Price>("none"));
    EXPECT_FALSE(prefs.ValuePrice<Price>("empty"));
    EXPECT_FALSE(prefs.ValuePrice<Price>("flat"));
    EXPECT_FALSE(prefs.ValuePrice<Price>("missing"));
    // A missing or empty currency means no price, but a name the enum does not know throws, so
    // callers must expect both outcomes.
    EXPECT_THROW(prefs.ValuePrice<Price>("bad"), std::invalid_argument);
}

TEST(JsonPrefsTest, MalformedTextGivesEmptyReader) {
    kr_test::LogCapture log;
    const JsonPrefs prefs = Reader(R"({"a":)");
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "JsonPrefs: Can't deserialize JSON data, error: "));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, R"(JsonPrefs: Deserialized data is null, {"a":)"));
    EXPECT_EQ(prefs.ValueInt("a", 3), 3);
    EXPECT_FALSE(prefs.Contains("a"));
    EXPECT_EQ(prefs.GetDataAsDictionary(), nullptr);
    // Drops the messages of the malformed text, so the count below covers the second reader alone.
    // The text null is valid JSON and earns the warning without an error.
    log.Clear();
    const JsonPrefs nullText = Reader("null");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "JsonPrefs: Deserialized data is null, null"));
}

}  // namespace
