/*
 * Tests tables of JsonField rows, which bind a key to a variable for both reading and writing.
 * ReadFields walks a table in order and fills the variables from a JsonPrefs; WriteFields walks it
 * to fill a Json object. A row refers to its variable and does not own it, so the variable must
 * outlive the table. The rows differ in what a missing key gives: a fixed fallback, the current
 * value or another member.
 */
#include "src/core/json_field.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/engine/json_text.h"
#include "src/core/json_prefs.h"

namespace {

// The plain members start away from zero and from the fallbacks used below, so a kept value, a
// fallback and a zero can be told apart.
struct Record {
    bool flag = true;
    std::int32_t count = 7;
    std::int64_t stamp = 5;
    float ratio = 2.5f;
    double fuel = 1.5;
    std::string name = "held";
    Json groups = Json::object();
    Json levels = Json::array();
};

// At namespace scope so that a lambda without captures can count its calls.
inline std::int32_t customReads = 0;

JsonPrefs FieldReader(const char* text) { return JsonPrefs(std::string_view(text)); }

TEST(JsonFieldTest, MissingKeysTakeTheirFallbackTheCurrentValueOrAnotherMember) {
    Record record;
    const JsonField rows[] = {
        {"flag", record.flag, false},
        JsonField::Current("count", record.count),
        {"stamp", record.stamp, 9},
        JsonField::Current("ratio", record.ratio),
        {"fuel", record.fuel, -1.0},
        {"name", record.name, "none"},
    };
    ReadFields(FieldReader("{}"), rows);
    EXPECT_FALSE(record.flag);
    EXPECT_EQ(record.count, 7);
    EXPECT_EQ(record.stamp, 9);
    EXPECT_FLOAT_EQ(record.ratio, 2.5f);
    EXPECT_DOUBLE_EQ(record.fuel, -1.0);
    EXPECT_EQ(record.name, "none");

    // The other member is read when the row is, not when the table is built.
    std::int32_t follower = 0;
    // Starts at 1 and is read as 3. A follower of 3 shows that the fallback is looked up late,
    // which also means the leader's row has to stand before the follower's.
    std::int32_t leader = 1;
    const JsonField chained[] = {
        {"leader", leader, 0},
        JsonField::FallbackTo("follower", follower, leader),
    };
    ReadFields(FieldReader(R"({"leader": 3})"), chained);
    EXPECT_EQ(follower, 3);
}

TEST(JsonFieldTest, PresentKeysConvertAndPathsReachIntoObjects) {
    Record record;
    const JsonField rows[] = {
        {"a/flag", record.flag, false},
        JsonField::Current("a/count", record.count),
        {"stamp", record.stamp, 0},
        {"name", record.name, ""},
        JsonField::Object("groups", record.groups),
        JsonField::List("levels", record.levels),
    };
    // Text converts to the type of the variable, so "TRUE" and "12" work. The stamp is beyond 32
    // bits and must survive whole. A null name counts as present and gives empty text, and text
    // where a list is expected leaves an empty array.
    ReadFields(FieldReader(R"({"a": {"flag": "TRUE", "count": "12"}, "stamp": 3000000000, "name": null,
        "groups": {"vk": 1}, "levels": "no list"})"),
               rows);
    EXPECT_TRUE(record.flag);
    EXPECT_EQ(record.count, 12);
    EXPECT_EQ(record.stamp, 3000000000);
    EXPECT_EQ(record.name, "");
    EXPECT_EQ(record.groups, Json::parse(R"({"vk": 1})"));
    EXPECT_EQ(record.levels, Json::array());
}

TEST(JsonFieldTest, UnsignedRowsDropTheSignAndTheLowestIntegerStopsAtTheHighest) {
    struct Case {
        const char* text;
        std::int32_t whole;
        float real;
    };
    // Negating -2147483648 would overflow 32 bits, as the highest value is 2147483647, so the
    // result stops there.
    const Case cases[] = {
        {R"({"whole": -30, "real": -5.5})", 30, 5.5f},
        {R"({"whole": 30, "real": 5.5})", 30, 5.5f},
        {R"({"whole": -2147483648, "real": 0})", INT_MAX, 0.0f},
    };
    for (const Case& item : cases) {
        // The rows refer to these two variables, so the table is built anew for each case.
        std::int32_t whole = 0;
        float real = 0.0f;
        const JsonField rows[] = {
            JsonField::Current("whole", whole).Unsigned(),
            JsonField::Current("real", real).Unsigned(),
        };
        ReadFields(FieldReader(item.text), rows);
        EXPECT_EQ(whole, item.whole) << item.text;
        EXPECT_FLOAT_EQ(real, item.real) << item.text;
    }
}

TEST(JsonFieldTest, WritesEveryRowInTableOrderThroughCustomWriters) {
    Record record;
    // 0.1f widened to double is about 0.100000001, yet the text must come out as 0.1.
    record.ratio = 0.1f;
    const JsonField rows[] = {
        {"name", record.name, ""},
        {"count", record.count, 0},
        JsonField::Custom("computed", nullptr, [](Json& object, std::string_view key) { object[std::string(key)] = 8; }),
        JsonField::Custom("readOnly", [](const JsonPrefs&, std::string_view) { ++customReads; }),
        {"ratio", record.ratio, 0.0f},
        {"flag", record.flag, false},
        JsonField::Object("groups", record.groups),
    };
    Json object = Json::object();
    // The keys keep the order of the table, not of the alphabet. "readOnly" has no writer and
    // leaves no key behind.
    WriteFields(object, rows);
    EXPECT_EQ(JsonText::Write(object), R"({"name":"held","count":7,"computed":8,"ratio":0.1,"flag":true,"groups":{}})");

    // Reading the same table passes over "computed", whose reader is null, and calls the one of
    // "readOnly" once.
    ReadFields(FieldReader("{}"), rows);
    EXPECT_EQ(customReads, 1);
}

TEST(JsonFieldTest, ARowThatThrowsStopsTheTableAndKeepsWhatCameBefore) {
    std::int32_t before = 0;
    std::int32_t after = 0;
    const JsonField rows[] = {
        {"before", before, 1},
        JsonField::Custom("bad", [](const JsonPrefs&, std::string_view key) { throw std::invalid_argument(std::string(key)); }),
        {"after", after, 1},
    };
    // The exception leaves ReadFields and nothing is rolled back: the row before it has stored its
    // 1, and the row after it is never reached.
    EXPECT_THROW(ReadFields(FieldReader("{}"), rows), std::invalid_argument);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
}

}  // namespace
