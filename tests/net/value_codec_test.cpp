/*
 * Checks the binary form of network values from both sides: what is written must read back equal,
 * and what is damaged must be refused with a reason. A small record type, registered under the
 * code 'Z' around each test, stands for the types a game adds itself. Round trips compare values
 * and bytes, fixed byte sequences pin the format down, and truncated, malformed and random input
 * exercises the decoder's refusals.
 */
#include "platform/net/value_codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/net/custom_types.h"

namespace net {
namespace {

// A game-like custom record: an int and a text, written as i32 | u8 length | bytes.
struct Badge {
    int32_t id = 0;
    std::string label;
};

ByteArray WriteBadge(const Badge& b) {
    Writer w;
    w.WriteI32(b.id);
    // The length goes into a single byte, so a label may hold at most 255 bytes.
    w.WriteU8(static_cast<uint8_t>(b.label.size()));
    w.WriteBytes({reinterpret_cast<const uint8_t*>(b.label.data()), b.label.size()});
    return w.Take();
}

std::optional<Badge> ReadBadge(std::span<const uint8_t> bytes) {
    Reader r(bytes);
    Badge b;
    b.id = r.ReadI32();
    auto label = r.ReadBytes(r.ReadU8());
    // One check after all the reads is enough, because a read past the end is remembered by the
    // reader. Bytes left over are refused as well, so the record must fill its length exactly.
    if (!r.Ok() || !r.AtEnd()) return std::nullopt;
    b.label.assign(label.begin(), label.end());
    return b;
}

class ValueCodecTest : public ::testing::Test {
protected:
    // The registry is shared by the whole process, so each test fills it and clears it again.
    void SetUp() override { CustomTypes::Register<Badge>('Z', WriteBadge, ReadBadge); }
    void TearDown() override { CustomTypes::Clear(); }
};

// Puts tables and arrays inside each other, with an empty array, an empty table and a null among
// the items.
Value Nested() {
    Hashtable inner{{"botNetId", Value(int32_t{1001})}, {"data", Value(ObjectArray{Value("Tank"), Value(2.5)})}};
    return Value(Hashtable{{"inner", Value(inner)},
                           {"list", Value(ObjectArray{Value(ObjectArray{}), Value(Hashtable{}), Value()})}});
}

TEST_F(ValueCodecTest, EveryKindRoundTrips) {
    // Edge values matter here. The lowest 32-bit integer is written as a subtraction because
    // 2147483648 does not fit an int, and 9007199254740993 is 2^53 + 1, which would change if it
    // ever passed through a double. Empty strings and text outside ASCII are included too.
    const std::vector<Value> cases = {
        Value(),
        Value(true),
        Value(false),
        Value(uint8_t{255}),
        Value(int16_t{-12345}),
        Value(int32_t{-2147483647 - 1}),
        Value(int64_t{9007199254740993}),
        Value(3.25f),
        Value(-1.0e300),
        Value(""),
        Value("кириллица and ascii"),
        Value(engine::Vector2{1.5f, -2.0f}),
        Value(engine::Vector3{1.0f, 2.0f, 3.0f}),
        Value(engine::Quaternion{0.0f, 0.7071f, 0.0f, 0.7071f}),
        Value(ByteArray{0, 1, 255}),
        Value(IntArray{-1, 0, 7}),
        Value(StringArray{"a", "", "ccc"}),
        Value(ObjectArray{Value(int32_t{1}), Value("two"), Value(ObjectArray{Value(3.0f)})}),
        Nested(),
        CustomTypes::Make(Badge{42, "ace"}),
        Value(ObjectArray{CustomTypes::Make(Badge{-1, ""}), CustomTypes::Make(Badge{7, "x"})}),
    };
    for (const Value& value : cases) {
        SCOPED_TRACE(std::string(ValueTypeName(value.Type())));
        const ByteArray bytes = EncodeValue(value);
        std::string error;
        const std::optional<Value> back = DecodeValue(bytes, &error);
        ASSERT_TRUE(back.has_value()) << error;
        EXPECT_EQ(*back, value);
        // Encoding the decoded value must give the same bytes again, so the order of table entries
        // has to survive the trip as well.
        EXPECT_EQ(EncodeValue(*back), bytes);
    }
}

TEST_F(ValueCodecTest, CustomValueComesBackAsTheRegisteredObject) {
    const auto back = DecodeValue(EncodeValue(CustomTypes::Make(Badge{9, "nine"})));
    ASSERT_TRUE(back.has_value());
    auto badge = back->GetCustom<Badge>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->id, 9);
    EXPECT_EQ(badge->label, "nine");
}

// A round trip would still pass if writer and reader changed together; these fixed bytes would
// not.
TEST_F(ValueCodecTest, GoldenBytes) {
    // Int 5: tag 04, big-endian 00 00 00 05.
    EXPECT_EQ(EncodeValue(Value(int32_t{5})), (ByteArray{0x04, 0x00, 0x00, 0x00, 0x05}));
    // String "ab": tag 08, length 00 00 00 02, 'a' 'b'.
    EXPECT_EQ(EncodeValue(Value("ab")), (ByteArray{0x08, 0x00, 0x00, 0x00, 0x02, 0x61, 0x62}));
    // Float 1.0: tag 06, 3F 80 00 00.
    EXPECT_EQ(EncodeValue(Value(1.0f)), (ByteArray{0x06, 0x3F, 0x80, 0x00, 0x00}));
    // Hashtable {"k": true}: tag 10, count 1, key length 1, 'k', tag 01, 01.
    EXPECT_EQ(EncodeValue(Value(Hashtable{{"k", Value(true)}})),
              (ByteArray{0x10, 0, 0, 0, 1, 0, 0, 0, 1, 'k', 0x01, 0x01}));
    // Badge{1,"a"} as custom 'Z': tag 11, code 5A, length 6, 00 00 00 01, 01, 'a'.
    EXPECT_EQ(EncodeValue(CustomTypes::Make(Badge{1, "a"})),
              (ByteArray{0x11, 'Z', 0, 0, 0, 6, 0, 0, 0, 1, 1, 'a'}));
}

TEST_F(ValueCodecTest, UnregisteredCustomTravelsAsRawBytes) {
    // Tag, code 'Q', a length of 3, then three bytes. No type is registered for this code, so the
    // bytes are kept as they came and can be written out again unchanged.
    const ByteArray wire = {0x11, 'Q', 0, 0, 0, 3, 9, 8, 7};
    const auto value = DecodeValue(wire);
    ASSERT_TRUE(value.has_value());
    const CustomValue* custom = value->Get<CustomValue>();
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->code, 'Q');
    EXPECT_EQ(custom->bytes, (ByteArray{9, 8, 7}));
    EXPECT_EQ(EncodeValue(*value), wire);
}

TEST_F(ValueCodecTest, TruncationAtEveryOffsetFails) {
    const ByteArray bytes = EncodeValue(Value(ObjectArray{Nested(), CustomTypes::Make(Badge{3, "abc"}),
                                                          Value(StringArray{"xy"}), Value(IntArray{1, 2})}));
    // Tries each proper prefix, from no bytes at all to one byte short of the whole.
    for (size_t length = 0; length < bytes.size(); ++length) {
        std::string error;
        EXPECT_FALSE(DecodeValue(std::span(bytes.data(), length), &error).has_value()) << length;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(ValueCodecTest, MalformedInputIsRefusedWithAReason) {
    std::vector<uint8_t> deep;
    // Builds kMaxDepth + 2 arrays, each holding just the next one, around a single null. Every
    // level is well formed, so the depth is the only thing to refuse.
    for (int i = 0; i <= kMaxDepth + 1; ++i) deep.insert(deep.end(), {0x0F, 0, 0, 0, 1});
    deep.push_back(0x00);
    struct Case {
        const char* name;
        ByteArray bytes;
        const char* error;
    };
    // Sizes are checked against what is left of the message: the integer array claims two items, 8
    // bytes, but only 4 follow, and the string claims 256 bytes but has one. The refused record
    // has two bytes where its reader needs at least five. Each case must give its own error text.
    const std::vector<Case> cases = {
        {"unknown tag", {0x63}, "unknown value tag"},
        {"bool 2", {0x01, 0x02}, "bool that is neither 0 nor 1"},
        {"huge object count", {0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, "count larger than the message"},
        {"huge int count", {0x0D, 0x00, 0x00, 0x00, 0x02, 0, 0, 0, 1}, "count larger than the message"},
        {"string past the end", {0x08, 0x00, 0x00, 0x01, 0x00, 'a'}, "string longer than the message"},
        {"repeated key", {0x10, 0, 0, 0, 2, 0, 0, 0, 1, 'k', 0, 0, 0, 0, 1, 'k', 0}, "hashtable key repeated"},
        {"trailing bytes", {0x00, 0x00}, "bytes after the value"},
        {"custom refused", {0x11, 'Z', 0, 0, 0, 2, 0, 0}, "custom type's reader refused its bytes"},
        {"too deep", deep, "values nested too deeply"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DecodeValue(c.bytes, &error).has_value()) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST_F(ValueCodecTest, RandomAndMutatedBytesNeverCrash) {
    // The fixed seed makes every run use the same inputs, so a failure can be repeated.
    std::mt19937 random(1234);
    const ByteArray seed = EncodeValue(Value(ObjectArray{Nested(), CustomTypes::Make(Badge{3, "abc"})}));
    int decoded = 0;
    for (int i = 0; i < 100000; ++i) {
        ByteArray bytes;
        if (i % 2 == 0) {
            bytes.resize(random() % 64);
            for (auto& b : bytes) b = static_cast<uint8_t>(random());
            // Favour real tags at the start so the decoder goes deep more often.
            if (!bytes.empty()) bytes[0] = static_cast<uint8_t>(random() % kValueTypeCount);
        } else {
            bytes = seed;
            // Cuts the good message to between zero and its full length; then up to three bytes
            // are overwritten. The empty check in the loop also keeps the remainder from dividing
            // by zero.
            bytes.resize(random() % (seed.size() + 1));
            for (int flips = 0; flips < 3 && !bytes.empty(); ++flips)
                bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
        }
        std::string error;
        if (DecodeValue(bytes, &error)) ++decoded;
        else EXPECT_FALSE(error.empty());
    }
    // Makes sure that some inputs were accepted, so the run has not tested refusals alone.
    EXPECT_GT(decoded, 0);
}

}  // namespace
}  // namespace net
