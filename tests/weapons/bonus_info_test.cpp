/*
 * Pins the byte layout of a bonus record and its handling inside a network message. Two golden
 * strings, with and without a point index, are checked in both directions, and then cut or
 * lengthened to show that other sizes are refused. The last test goes through the registry of
 * custom types and the value codec; that registry is shared state, so it is cleared before and
 * after.
 */
#include "src/weapons/bonus_info.h"

#include <gtest/gtest.h>

#include "platform/net/custom_types.h"
#include "platform/net/reader.h"
#include "platform/net/value_codec.h"
#include "platform/net/writer.h"
#include "tests/testing/hex.h"
#include "tests/testing/log_capture.h"

namespace {

using kr_test::FromHex;
using kr_test::Hex;

// amount 1000 | appearanceTime 2.5 as a little-endian double | ownerId 7
constexpr const char* kKillBonus = "00 00 03 E8  00 00 00 00 00 00 04 40  00 00 00 07";
// the same with pointIndex 3 after it
constexpr const char* kMapBonus = "00 00 03 E8  00 00 00 00 00 00 04 40  00 00 00 07  00 00 00 03";

// The constructor takes the point index second, but in the bytes it comes last and is left out
// below 1. A short record therefore reads back with index 0, and an index of -2 also gives 16
// bytes.
TEST(BonusInfo, GoldenBytesWithAndWithoutAPoint) {
    EXPECT_EQ(Hex(BonusInfo::Serialize(BonusInfo(1000, 0, 2.5, 7))), Hex(FromHex(kKillBonus)));
    EXPECT_EQ(Hex(BonusInfo::Serialize(BonusInfo(1000, 3, 2.5, 7))), Hex(FromHex(kMapBonus)));
    EXPECT_EQ(BonusInfo::Serialize(BonusInfo(1000, -2, 2.5, 7)).size(), 16u) << "no point below 1";

    EXPECT_EQ(BonusInfo::Deserialize(FromHex(kKillBonus)), BonusInfo(1000, 0, 2.5, 7));
    EXPECT_EQ(BonusInfo::Deserialize(FromHex(kMapBonus)), BonusInfo(1000, 3, 2.5, 7));
}

TEST(BonusInfo, EveryOtherLengthIsRefused) {
    for (const char* golden : {kKillBonus, kMapBonus}) {
        const std::vector<std::uint8_t> bytes = FromHex(golden);
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            // Cutting the 20-byte record to 16 leaves a whole record without a point, so that
            // length is no error. It can come up for the longer string only.
            if (cut == BonusInfo::kBytesWithoutPoint) continue;
            std::string error;
            EXPECT_FALSE(BonusInfo::Deserialize(std::span(bytes).first(cut), &error)) << cut;
            EXPECT_FALSE(error.empty());
        }
        std::vector<std::uint8_t> longer = bytes;
        // One byte too many gives 17 and 21, so neither valid size accepts a rest.
        longer.push_back(0);
        EXPECT_FALSE(BonusInfo::Deserialize(longer)) << longer.size();
    }
}

TEST(BonusInfo, RegisteredAsBAndARefusedRecordDropsTheMessageWithOneLine) {
    kr_test::LogCapture log;
    net::CustomTypes::Clear();
    BonusInfo::RegisterNetType();
    const net::Value value = net::CustomTypes::Make(BonusInfo(5, 2, 1.0, 0));
    ASSERT_EQ(value.Get<net::CustomValue>()->code, 'B');

    net::Writer out;
    net::EncodeValue(out, value);
    net::ByteArray bytes = out.Take();
    net::Reader in(bytes);
    EXPECT_EQ(*net::DecodeValue(in).GetCustom<BonusInfo>(), BonusInfo(5, 2, 1.0, 0));

    // The count of the record's bytes sits just before them: say 19, drop the last byte.
    bytes[bytes.size() - 21] = 19;
    // The record's 20 bytes end the message, which puts its length byte 21 from the end. Lowering
    // the length and dropping a byte together keeps the message consistent, so the refusal comes
    // from BonusInfo: 19 bytes are 16 and a rest of 3, too few for a point index.
    bytes.pop_back();
    net::Reader refused(bytes);
    // The result is ignored because the failure is reported through the reader's state.
    net::DecodeValue(refused);
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "BonusInfo refused: bytes after the last field"));
    net::CustomTypes::Clear();
}

}  // namespace
