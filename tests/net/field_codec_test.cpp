/*
 * Pins the bytes, the error texts and the smallest sizes that the field codec derives from a
 * type's Fields list. The one list drives FieldWriter, FieldReader and FieldSizer, so layout and
 * checks come from the same place. Encoded and Decoded wrap a full pass in either byte order, and
 * the tests compare their results with hand-written hex.
 */
#include "platform/net/field_codec.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/testing/hex.h"

namespace net {
namespace {

using kr_test::FromHex;
using kr_test::Hex;

// The uint8_t base makes a side one byte on the wire.
enum class Side : uint8_t { Left = 0, Right = 1 };

struct Part {
    std::string name;
    int16_t weight = 0;

    // The order of the calls is the order on the wire, and the names end up in error paths, so
    // reordering or renaming fields changes what the tests see. M is a template parameter so that
    // one list serves a const object when writing and a mutable one when reading.
    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("name", m.name)("weight", m.weight); }
    bool operator==(const Part&) const = default;
};

// A record of the kind custom types carry: numbers and string counts in the codec's order, one
// double that keeps little-endian whatever the codec, a bool as an int, an enum and a list.
struct Sample {
    int32_t id = 0;
    double time = 0.0;
    bool ready = false;
    Side side = Side::Left;
    std::vector<Part> parts;

    template <class S, class M>
    static constexpr void Fields(S& s, M& m) {
        // UpTo names the highest value accepted, so a side of 2 is refused on reading.
        s("id", m.id)("time", InOrder(m.time, ByteOrder::Little))("ready", BoolInt32(m.ready))
         ("side", UpTo(m.side, Side::Right))("parts", m.parts);
    }
    bool operator==(const Sample&) const = default;
};

struct Flags {
    bool strict = false;
    bool byte = false;
    bool int32 = false;

    template <class S, class M>
    static constexpr void Fields(S& s, M& m) { s("strict", m.strict)("byte", BoolByte(m.byte))("int32", BoolInt32(m.int32)); }
};

// 258 is 0x0102 and -2 is 0xFFFE, values whose bytes differ between the two orders, so a mix-up
// can't pass unseen.
const Sample kSample{258, 2.5, true, Side::Right, {{"ab", -2}}};

std::vector<uint8_t> Encoded(const Sample& sample, ByteOrder order) {
    Writer w;
    FieldWriter<> out(w, order);
    out("", sample);
    return w.Take();
}

// Failures are kept in the Reader, so one check after the last field is enough. A sample filled in
// part is dropped and none is returned.
std::optional<Sample> Decoded(std::span<const uint8_t> bytes, ByteOrder order, std::string* error = nullptr) {
    Reader r(bytes);
    Sample sample;
    FieldReader<> in(r, order);
    // End makes leftover bytes an error; without it a message that is too long would pass.
    in("", sample).End();
    if (!r.Ok()) {
        if (error != nullptr) *error = r.Error();
        return std::nullopt;
    }
    return sample;
}

TEST(FieldCodecTest, EachCodecPicksItsByteOrderAndAFieldMayKeepItsOwn) {
    // id 258 | time 2.5 (LE either way) | ready as int 1 | side 1 | 1 part: "ab" | weight -2
    EXPECT_EQ(Hex(Encoded(kSample, ByteOrder::Big)),
              "00 00 01 02 00 00 00 00 00 00 04 40 00 00 00 01 01 00 00 00 01 00 00 00 02 61 62 FF FE");
    EXPECT_EQ(Hex(Encoded(kSample, ByteOrder::Little)),
              "02 01 00 00 00 00 00 00 00 00 04 40 01 00 00 00 01 01 00 00 00 02 00 00 00 61 62 FE FF");
    for (const ByteOrder order : {ByteOrder::Big, ByteOrder::Little}) {
        std::string error;
        EXPECT_EQ(Decoded(Encoded(kSample, order), order, &error), kSample) << error;
    }
}

TEST(FieldCodecTest, EveryTruncationFails) {
    const auto bytes = Encoded(kSample, ByteOrder::Big);
    // Covers the prefixes of 0 to 28 bytes; the full 29 would decode.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        EXPECT_FALSE(Decoded(std::span(bytes).first(n), ByteOrder::Big, &error)) << n;
        EXPECT_FALSE(error.empty()) << n;
    }
}

TEST(FieldCodecTest, FailuresNameTheFieldPath) {
    struct Case {
        const char* why;
        const char* hex;
        const char* error;
    };
    // The fields before the fault are valid in each row, so the error names the intended one. A
    // list element adds no index to the path: a bad name in the first part reads "parts.name".
    const Case cases[] = {
        {"cut in the id", "00 00 01", "id: truncated 32-bit value"},
        {"side 2", "00 00 01 02 00 00 00 00 00 00 04 40 00 00 00 01 02 00 00 00 00", "side: enumeration value out of range"},
        // two parts claimed, room for one at the smallest (4 + 2 bytes each)
        {"parts past the end", "00 00 01 02 00 00 00 00 00 00 04 40 00 00 00 01 01 00 00 00 02 00 00 00 00 00 00",
         "parts: count larger than the message"},
        {"name past the end", "00 00 01 02 00 00 00 00 00 00 04 40 00 00 00 01 01 00 00 00 01 00 00 00 09 61 62",
         "parts.name: string longer than the message"},
        {"a byte after the form", "00 00 01 02 00 00 00 00 00 00 04 40 00 00 00 01 01 00 00 00 00 00",
         "bytes after the last field"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Decoded(FromHex(c.hex), ByteOrder::Big, &error)) << c.why;
        EXPECT_EQ(error, c.error) << c.why;
    }
}

TEST(FieldCodecTest, BoolFormsReadAsTheirFormSays) {
    // One byte for strict, one for byte and four for int32 make 6.
    static_assert(FieldSizer<OwnFieldLists>::Smallest<Flags>() == 6);
    Flags flags;
    // The byte 02 and the int 00 00 00 80 are neither 0 nor 1, yet both read as true; the strict
    // form gets a plain 01.
    const auto lenientBytes = FromHex("01 02 00 00 00 80");
    Reader lenient(lenientBytes);
    FieldReader<> in(lenient);
    in("", flags);
    ASSERT_TRUE(lenient.Ok()) << lenient.Error();
    EXPECT_TRUE(flags.strict && flags.byte && flags.int32);

    // The 02 now falls on the strict field and the rest are zeros, so the error can come from
    // nowhere else.
    const auto strictBytes = FromHex("02 00 00 00 00 00");
    Reader strict(strictBytes);
    FieldReader<> refused(strict);
    refused("", flags);
    EXPECT_EQ(strict.Error(), "strict: bool that is neither 0 nor 1");
}

}  // namespace
}  // namespace net
