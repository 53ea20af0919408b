/*
 * Checks the JSON parser and writer against exact text and against each other. Parsing gives a
 * tree or nothing, with an optional message; writing gives compact ASCII text. The number rules
 * link the two halves: the parser tells reals from integers by the decimal point, so the writer
 * must always put a point into a real for it to read back as the same value.
 */
#include "platform/engine/json_text.h"
#include "platform/engine/json.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonTextTest, RepeatedKeyKeepsFirstPlaceTakesLastValue) {
    const auto tree = JsonText::Parse(R"({"a":1,"b":2,"a":3})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(JsonText::Write(*tree), R"({"a":3,"b":2})");
}

TEST(JsonTextTest, NumberKinds) {
    const auto tree = JsonText::Parse(
        R"([7, -7, 1.5, 1e3, 1.5e2, 9223372036854775807, 9223372036854775808, 99999999999999999999, 1.0e999])");
    ASSERT_TRUE(tree);
    const Json& a = *tree;
    EXPECT_TRUE(a[0].is_number_integer() && a[0].get<std::int64_t>() == 7);
    EXPECT_EQ(a[1].get<std::int64_t>(), -7);
    EXPECT_TRUE(a[2].is_number_float());
    EXPECT_TRUE(a[3].is_number_integer() && a[3].get<std::int64_t>() == 0);  // exponent without a point
    EXPECT_TRUE(a[4].is_number_float() && a[4].get<double>() == 150.0);
    EXPECT_EQ(a[5].get<std::int64_t>(), INT64_MAX);
    EXPECT_EQ(a[6].get<std::int64_t>(), 0);
    EXPECT_EQ(a[7].get<std::int64_t>(), 0);
    // Too large for a double, this reads as real 0.0 and not as infinity.
    EXPECT_TRUE(a[8].is_number_float() && a[8].get<double>() == 0.0);
}

TEST(JsonTextTest, WriterEscapesOutsidePrintableAscii) {
    Json value = Json::object();
    value["t"] = "q\"\\\n\x01\x7f\xc3\xa9\xf0\x9f\x98\x80";
    // Bytes c3 a9 are U+00E9. The last four bytes are U+1F600, which lies above U+FFFF and so
    // needs the surrogate pair d83d de00.
    EXPECT_EQ(JsonText::Write(value), R"({"t":"q\"\\\n\u0001\u007f\u00e9\ud83d\ude00"})");
    // The byte ff cannot occur in UTF-8, so it is replaced by U+FFFD and the writer does not fail.
    Json broken = "a\xff";
    EXPECT_EQ(JsonText::Write(broken), R"("a\ufffd")");
}

TEST(JsonTextTest, RealsRoundTripInTheirOrdinaryForms) {
    const Json value = Json::array({0.1, 1.0 / 3.0, 1.5, -0.0, 100.0, 12345.678});
    const std::string text = JsonText::Write(value);
    // Reals use the short form that reads back to the same double. The ".0" in 100.0 keeps it a
    // real when parsed again, and -0.0 keeps its sign.
    EXPECT_EQ(text, "[0.1,0.3333333333333333,1.5,-0.0,100.0,12345.678]");
    EXPECT_EQ(JsonText::Parse(text)->at(1).get<double>(), 1.0 / 3.0);
}

TEST(JsonTextTest, RealsWithAnExponentKeepAPointAndReadBackUnchanged) {
    const Json value = {{"big", 1e16}, {"small", 1e-5}, {"huge", 5e129}, {"neg", -2.5e-300}, {"e", "1e5"}, {"t", true}};
    const std::string text = JsonText::Write(value);
    // Written as 1e+16, the first value would be read back as integer 0, as the number test above
    // shows. The string "1e5" and the word true also contain an e and must stay untouched.
    EXPECT_EQ(text, R"({"big":1.0e+16,"small":1.0e-05,"huge":5.0e+129,"neg":-2.5e-300,"e":"1e5","t":true})");
    const auto back = JsonText::Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, value);
}

TEST(JsonTextTest, NestingPastTheCapIsRefusedWithoutACrash) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Exactly kMaxDepth levels still pass; the next line adds one more to pin the limit from both
    // sides.
    EXPECT_TRUE(JsonText::Parse(nested(JsonText::kMaxDepth)));
    std::string error;
    EXPECT_FALSE(JsonText::Parse(nested(JsonText::kMaxDepth + 1), &error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos);
    // 200 KB of nesting, objects and arrays mixed, as a hostile answer body would hold.
    std::string deep;
    // Each round opens two levels, so without the cap the parser would go 100,000 levels deep.
    for (int i = 0; i < 50000; ++i) deep += R"({"a":[)";
    EXPECT_FALSE(JsonText::Parse(deep));
}

TEST(JsonTextTest, MalformedTextGivesNothingWithMessage) {
    std::string error;
    EXPECT_FALSE(JsonText::Parse(R"({"a":)", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(JsonText::Parse(""));
    // The text null is valid and gives a tree holding null, which is not the same as the empty
    // result of a failed parse.
    EXPECT_TRUE(JsonText::Parse("null")->is_null());
}

}  // namespace
