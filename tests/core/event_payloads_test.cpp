/*
 * Pins the byte form of each event payload class and the rules for reading it back. A table pairs
 * an id and a way to build a payload with its expected bytes; the tests write it, read it, cut it
 * short and look up its class by id range. Reading goes through EventInfo::CommonDeserialize,
 * which returns null with a reason in place of throwing or logging. The effect payload also needs
 * a pair of conversion functions, held statically on its class, which the fixture installs and
 * removes.
 */
#include "src/core/event_payloads.h"

#include <functional>
#include <memory>
#include <typeinfo>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "src/core/event_info_ie.h"
#include "tests/testing/hex.h"
#include "tests/testing/log_capture.h"

// The weapons code's effect, as far as the payload sees it.
class VehicleEffect {
public:
    VehicleEffectWire fields;
};

namespace {

using kr_test::FromHex;
using kr_test::Hex;

// These two form the codec: they copy the wire fields out of an effect and into a new one, so the
// payload class itself needs no knowledge of the effect type.
VehicleEffectWire ToWire(const VehicleEffect& effect) { return effect.fields; }
std::shared_ptr<VehicleEffect> FromWire(const VehicleEffectWire& wire) {
    auto effect = std::make_shared<VehicleEffect>();
    effect->fields = wire;
    return effect;
}

std::shared_ptr<VehicleEffect> SampleEffect() {
    auto effect = std::make_shared<VehicleEffect>();
    // Attack (3), Product (1), 1.5 for 30 s from 2.0, source Consumable (200), consumable 4.
    effect->fields = {9, 3, 1, 1.5f, 30.0f, 2.0, 200, 4};
    return effect;
}

// One expected encoding. The bytes are the payload body alone, without the id that goes before it
// in an envelope.
struct Golden {
    const char* name;
    std::int32_t id;  // an id whose range gives the class
    // A function and not a stored object, so each use gets a fresh payload of its own.
    std::function<std::unique_ptr<EventInfo>()> make;
    const char* hex;
};

const engine::Vector3 kVec{1.0f, 2.0f, -1.0f};
// x 1.0f | y 2.0f | z -1.0f, little-endian floats.
#define VEC "00 00 80 3F 00 00 00 40 00 00 80 BF"

const Golden kGolden[] = {
    {"SimpleEvent", 11, [] { return std::make_unique<EventInfo_SimpleEvent>(); }, ""},
    {"I", 100, [] { return std::make_unique<EventInfo_I>(1); }, "01 00 00 00"},
    {"II", 200, [] { return std::make_unique<EventInfo_II>(1, 2); }, "00 00 00 01 00 00 00 02"},
    {"IIV", 300, [] { return std::make_unique<EventInfo_IIV>(1, 2, kVec); }, "01 00 00 00 02 00 00 00 " VEC},
    {"IV", 400, [] { return std::make_unique<EventInfo_IV>(-2, kVec); }, "FE FF FF FF " VEC},
    {"III", 500, [] { return std::make_unique<EventInfo_III>(1, 2, 3); }, "00 00 00 01 00 00 00 02 00 00 00 03"},
    {"IIIV", 600, [] { return std::make_unique<EventInfo_IIIV>(1, 2, 3, kVec); },
     "01 00 00 00 02 00 00 00 03 00 00 00 " VEC},
    // UTF-8 bytes are counted, not characters: "é" is C3 A9.
    {"S", 700, [] { return std::make_unique<EventInfo_S>("a\xC3\xA9"); }, "03 00 00 00 61 C3 A9"},
    {"IIII", 800, [] { return std::make_unique<EventInfo_IIII>(1, 2, 3, -1); },
     "00 00 00 01 00 00 00 02 00 00 00 03 FF FF FF FF"},
    {"B", 900, [] { return std::make_unique<EventInfo_B>(true); }, "01"},
    // Ints big-endian, the double little-endian.
    {"IID", 1000, [] { return std::make_unique<EventInfo_IID>(1, 2, 1.0); },
     "00 00 00 01 00 00 00 02 00 00 00 00 00 00 F0 3F"},
    // int1 | id | type | modType | 1.5f | 30.0f | 2.0 | source 200 | consumable.
    {"IE", 1100, [] { return std::make_unique<EventInfo_IE>(7, SampleEffect()); },
     "07 00 00 00 09 00 00 00 03 01 00 00 C0 3F 00 00 F0 41 00 00 00 00 00 00 00 40 C8 04 00 00 00"},
    {"IB", 1200, [] { return std::make_unique<EventInfo_IB>(5, true); }, "00 00 00 05 00 00 00 01"},
    {"IIIIV", 1300, [] { return std::make_unique<EventInfo_IIIIV>(1, 2, 3, 4, kVec); },
     "01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 " VEC},
    {"BIIII", 1400, [] { return std::make_unique<EventInfo_BIIII>(true, 1, 2, 3, 4); },
     "01 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00"},
    // Object array of 2: Int 5, String "ab" (the networking package's tagged big-endian form).
    {"U", 1500, [] { return std::make_unique<EventInfo_U>(net::ObjectArray{net::Value(int32_t{5}), net::Value("ab")}); },
     "0F 00 00 00 02 04 00 00 00 05 08 00 00 00 02 61 62"},
    {"IIB", 1700, [] { return std::make_unique<EventInfo_IIB>(5, 6, true); }, "00 00 00 05 00 00 00 06 01"},
};

class EventPayloadsTest : public ::testing::Test {
protected:
    // The codec is shared by the whole class, so it is set for each test and cleared afterwards; a
    // test may then replace it without affecting the next one.
    EventPayloadsTest() { EventInfo_IE::SetEffectCodec(&ToWire, &FromWire); }
    ~EventPayloadsTest() override { EventInfo_IE::SetEffectCodec(nullptr, nullptr); }

    kr_test::LogCapture log;
};

TEST_F(EventPayloadsTest, EveryClassWritesAndReadsItsGoldenBytes) {
    for (const Golden& g : kGolden) {
        SCOPED_TRACE(g.name);
        const std::unique_ptr<EventInfo> payload = g.make();
        EXPECT_EQ(Hex(payload->Serialize()), g.hex);

        // Read back at an offset, as the envelope does after the id.
        std::vector<std::uint8_t> body = FromHex("AA BB CC");
        // The three filler bytes in front would spoil the result if a reader ignored the offset
        // and began at 0.
        const auto bytes = FromHex(g.hex);
        body.insert(body.end(), bytes.begin(), bytes.end());
        const std::unique_ptr<EventInfo> read = EventInfo::CommonDeserialize(g.id, body, 3);
        ASSERT_NE(read, nullptr);
        // `typeid` on the dereferenced pointers compares the real classes, not the common base.
        EXPECT_EQ(typeid(*read), typeid(*payload));
        // Writing the payload that was read and comparing the bytes covers the fields without
        // needing an equality operator in each class.
        EXPECT_EQ(Hex(read->Serialize()), g.hex);
        EXPECT_FALSE(read->Cancelled());
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(EventPayloadsTest, EveryTruncationIsRefusedWithItsReason) {
    for (const Golden& g : kGolden) {
        SCOPED_TRACE(g.name);
        const auto bytes = FromHex(g.hex);
        // Each proper prefix is tried, including the empty one: the 9 bytes of IIB give lengths 0
        // to 8. SimpleEvent has no bytes, so its loop does not run.
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            std::string error;
            EXPECT_EQ(EventInfo::CommonDeserialize(g.id, std::span(bytes).first(cut), 0, &error), nullptr) << cut;
            EXPECT_FALSE(error.empty()) << cut;
        }
    }
    // A body that cannot be read is reported to the caller only, through `error`, and leaves no
    // line in the log.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(EventPayloadsTest, IdRangesPickTheClass) {
    struct Case {
        std::int32_t id;
        const char* name;  // of a golden row; null: unknown
    };
    const Case cases[] = {{-5, "I"},    {0, "I"},     {9, "I"},      {10, "SimpleEvent"}, {99, "SimpleEvent"},
                          {100, "I"},   {199, "I"},   {1099, "IID"}, {1100, "IE"},        {1699, "U"},
                          {1700, "IIB"}, {1799, "IIB"}, {1800, nullptr}, {10002, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        if (c.name == nullptr) {
            std::string error;
            EXPECT_EQ(EventInfo::CommonDeserialize(c.id, FromHex("01 00 00 00"), 0, &error), nullptr);
            EXPECT_EQ(error, fmt::format("no payload class for event id {0}", c.id));
            continue;
        }
        // The loop must find a row, because the pointer is used without a check; a name added to
        // the cases has to match a row's name exactly.
        const Golden* golden = nullptr;
        for (const Golden& g : kGolden)
            if (std::string_view(g.name) == c.name) golden = &g;
        const std::unique_ptr<EventInfo> read = EventInfo::CommonDeserialize(c.id, FromHex(golden->hex), 0);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(typeid(*read), typeid(*golden->make()));
    }
}

TEST_F(EventPayloadsTest, BytesAfterAPayloadAreRefused) {
    std::string error;
    // SimpleEvent takes nothing, so all three bytes count as left over; the int below takes four
    // of its five.
    EXPECT_EQ(EventInfo::CommonDeserialize(11, FromHex("01 02 03"), 0, &error), nullptr);
    EXPECT_EQ(error, "3 bytes after the payload");
    EXPECT_EQ(EventInfo::CommonDeserialize(100, FromHex("01 00 00 00 00"), 0, &error), nullptr);
    EXPECT_EQ(error, "1 bytes after the payload");
}

TEST_F(EventPayloadsTest, AnyNonzeroBoolReadsTrue) {
    for (const char* hex : {"02", "FF"}) {
        EventInfo_B b;
        ASSERT_TRUE(b.Deserialize(FromHex(hex), 0));
        EXPECT_TRUE(b.bool1);
    }
    EventInfo_IB ib;
    // The bool fills four bytes and 80 is the highest of them, so a reader that looked only at the
    // last byte would get false.
    ASSERT_TRUE(ib.Deserialize(FromHex("00 00 00 05 80 00 00 00"), 0));
    EXPECT_TRUE(ib.bool1);
    EventInfo_BIIII biiii;
    // Here the set bit is in the second of four little-endian bytes, which a reader of the first
    // byte alone would miss.
    ASSERT_TRUE(biiii.Deserialize(FromHex("00 01 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00"), 0));
    EXPECT_TRUE(biiii.bool1);
}

TEST_F(EventPayloadsTest, MalformedBodiesAreRefused) {
    struct Case {
        std::int32_t id;
        const char* hex;
        const char* why;
        const char* error;  // the end of the error line, naming the field
    };
    // Lengths and counts are checked against the bytes that are really there before they are used.
    // The first row claims 5 characters and has 2; FF FF FF FF is -1 as a signed length and gets
    // the same refusal.
    const Case cases[] = {
        {700, "05 00 00 00 61 62", "string length past the end", "str1: string longer than the message"},
        {700, "FF FF FF FF 61", "negative string length", "str1: string longer than the message"},
        {200, "00 00 00 01 00 00", "second int cut", "int2: truncated 32-bit value"},
        {1500, "04 00 00 00 05", "an int, not an object array", "objects: not an object array"},
        {1500, "0F 00 00 00 00 00", "bytes after the array", "bytes after the last field"},
        {1500, "0F FF FF FF FF", "count the body cannot fill", "objects: count larger than the message"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        EXPECT_EQ(EventInfo::CommonDeserialize(c.id, FromHex(c.hex), 0, &error), nullptr);
        EXPECT_EQ(error, c.error);
    }
    EventInfo_S s("keep");
    // An offset beyond the end, 5 in a body of 2 bytes, counts as a failed read and returns false.
    EXPECT_FALSE(s.Deserialize(FromHex("00 00"), 5));
}

TEST_F(EventPayloadsTest, EffectsNeedTheirCodec) {
    EventInfo_IE::SetEffectCodec(nullptr, nullptr);
    // Writing without a codec is a mistake in the program and throws, while reading without one
    // gives null like other unreadable input.
    EXPECT_THROW(EventInfo_IE(1, SampleEffect()).Serialize(), std::logic_error);
    EXPECT_EQ(EventInfo::CommonDeserialize(1100, FromHex(kGolden[11].hex), 0), nullptr);
    // The codec goes back in first, so that the next exception is due to the missing effect and
    // not to the missing codec.
    EventInfo_IE::SetEffectCodec(&ToWire, &FromWire);
    EXPECT_THROW(EventInfo_IE(1, nullptr).Serialize(), std::logic_error);
    // A kind above 255 keeps its low byte only.
    auto effect = SampleEffect();
    effect->fields.source = 0x1C8;
    // The source byte comes after int1 (4), id (4), type (1), modType (1), two floats (8) and a
    // double (8), which makes offset 26. 0x1C8 is cut to C8.
    EXPECT_EQ(EventInfo_IE(1, effect).Serialize()[26], 0xC8);
}

// The exact text is fixed, including the space at the end for III and IIII and the capital in True
// and False. IIIV and U give their class name without any values.
TEST_F(EventPayloadsTest, TextForms) {
    EXPECT_EQ(EventInfo_I(1).ToString(), "EventInfo_I: int1 = 1");
    EXPECT_EQ(EventInfo_II(1, -2).ToString(), "EventInfo_II: int1 = 1, int2 = -2");
    EXPECT_EQ(EventInfo_III(1, 2, 3).ToString(), "EventInfo_III: int1 = 1, int2 = 2, int3 = 3 ");
    EXPECT_EQ(EventInfo_IIII(1, 2, 3, 4).ToString(), "EventInfo_IIII: int1 = 1, int2 = 2, int3 = 3, int4 = 4 ");
    EXPECT_EQ(EventInfo_B(true).ToString(), "EventInfo_B: bool1 = True");
    EXPECT_EQ(EventInfo_IB(5, false).ToString(), "EventInfo_IB: int1 = 5, bool1 = False");
    EXPECT_EQ(EventInfo_IIB(5, 6, true).ToString(), "EventInfo_IIB: int1 = 5, int2 = 6, bool1 = True");
    EXPECT_EQ(EventInfo_IIIV().ToString(), "EventInfo_IIIV");
    EXPECT_EQ(EventInfo_U().ToString(), "EventInfo_U");
}

TEST_F(EventPayloadsTest, ReadingAgainReplacesWhatThePayloadHeld) {
    EventInfo_U u(net::ObjectArray{net::Value(int32_t{1}), net::Value("x")});
    ASSERT_TRUE(u.Deserialize(FromHex(kGolden[15].hex), 0));
    // The array that was read takes the place of the old one: two elements remain, not four.
    EXPECT_EQ(u.objects, (net::ObjectArray{net::Value(int32_t{5}), net::Value("ab")}));
}

TEST_F(EventPayloadsTest, ObjectArrayIndexerReadsAndWritesElements) {
    EventInfo_U u(net::ObjectArray{net::Value(int32_t{1}), net::Value("x")});
    // The indexer gives access to the stored element itself, so the assignment is visible in
    // `objects`.
    u[1] = net::Value(int32_t{7});
    EXPECT_EQ(u.objects[1].AsInt(), 7);
    // Two elements allow indexes 0 and 1; the next one throws and does not extend the array.
    EXPECT_THROW(u[2], std::out_of_range);
}

}  // namespace
