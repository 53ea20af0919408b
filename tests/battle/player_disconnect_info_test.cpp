/*
 * Pins the 12-byte form of PlayerDisconnectInfo in both directions, and checks that shorter
 * records and one with a byte too many are refused with an error text.
 */
#include "src/battle/player_disconnect_info.h"

#include <gtest/gtest.h>

#include "tests/testing/hex.h"

namespace {

using Disconnect::PlayerDisconnectInfo;
using kr_test::FromHex;
using kr_test::Hex;

// InnerId 1 | ReconnectTill 45.5 as a big-endian float | TeamId 1
constexpr const char* kHeldSeat = "00 00 00 01  42 36 00 00  00 00 00 01";

TEST(PlayerDisconnectInfo, GoldenBytesBothWays) {
    EXPECT_EQ(Hex(PlayerDisconnectInfo::Serialize({1, 45.5f, 1})), Hex(FromHex(kHeldSeat)));
    EXPECT_EQ(PlayerDisconnectInfo::Deserialize(FromHex(kHeldSeat)), PlayerDisconnectInfo(1, 45.5f, 1));
}

TEST(PlayerDisconnectInfo, EveryCutAndALongerRecordAreRefused) {
    std::vector<std::uint8_t> bytes = FromHex(kHeldSeat);
    // Starts at 0 and stops before 12, so the empty input is covered and the whole record, which
    // is valid, is left out.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        std::string error;
        EXPECT_FALSE(PlayerDisconnectInfo::Deserialize(std::span(bytes).first(cut), &error)) << cut;
        EXPECT_FALSE(error.empty());
    }
    bytes.push_back(0);
    std::string error;
    EXPECT_FALSE(PlayerDisconnectInfo::Deserialize(bytes, &error));
    EXPECT_EQ(error, "bytes after the last field");
}

}  // namespace
