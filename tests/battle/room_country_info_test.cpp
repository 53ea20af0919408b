/*
 * Checks the ten-byte record that holds a team's country code and player count, and the rule that
 * decides which countries a team takes in a given mode. The first tests call Serialize and
 * Deserialize directly and compare against golden bytes. The last ones send the same record
 * through the net value codec under the type code 'R', where a refusal shows up as a failed reader
 * or an empty body plus a log line. Both routes must agree on the same ten bytes.
 */
#include "src/battle/room_country_info.h"

#include <gtest/gtest.h>

#include "platform/net/custom_types.h"
#include "platform/net/reader.h"
#include "platform/net/value_codec.h"
#include "platform/net/writer.h"
#include "src/battle/match_maker.h"
#include "src/data/game_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using engine::LogLevel;

// Team "**" with 3 players:  players 3 (BE) | count 2 (LE) | "**"
const net::ByteArray kRegularTeam{0x00, 0x00, 0x00, 0x03, 0x02, 0x00, 0x00, 0x00, 0x2A, 0x2A};
// An open team: players 0 | count 0 | two zero bytes of padding
const net::ByteArray kOpenTeam(10, 0x00);

TEST(RoomCountryInfoTest, GoldenBytesBothWays) {
    EXPECT_EQ(RoomCountryInfo::Serialize(RoomCountryInfo("**", 3)), kRegularTeam);
    EXPECT_EQ(RoomCountryInfo::Serialize(RoomCountryInfo()), kOpenTeam);
    EXPECT_EQ(RoomCountryInfo::Deserialize(kRegularTeam), RoomCountryInfo("**", 3));
    EXPECT_EQ(RoomCountryInfo::Deserialize(kOpenTeam), RoomCountryInfo());
    // One byte of code: players 5 | count 1 | "x" | one zero byte
    const net::ByteArray oneByte{0x00, 0x00, 0x00, 0x05, 0x01, 0x00, 0x00, 0x00, 'x', 0x00};
    EXPECT_EQ(RoomCountryInfo::Serialize(RoomCountryInfo("x", 5)), oneByte);
    EXPECT_EQ(RoomCountryInfo::Deserialize(oneByte), RoomCountryInfo("x", 5));
}

TEST(RoomCountryInfoTest, EveryCutAndALongerBodyAreRefused) {
    for (const net::ByteArray& golden : {kRegularTeam, kOpenTeam}) {
        for (std::size_t size = 0; size < golden.size(); ++size) {
            std::string error;
            EXPECT_FALSE(RoomCountryInfo::Deserialize(std::span(golden).first(size), &error)) << size;
            EXPECT_FALSE(error.empty());
        }
        // The added byte is zero, just like padding, and is still refused: the length has to be
        // exactly 10.
        net::ByteArray longer = golden;
        longer.push_back(0x00);
        EXPECT_FALSE(RoomCountryInfo::Deserialize(longer));
    }
}

TEST(RoomCountryInfoTest, CountsBeyondTheRecordAndBadTextAreRefused) {
    struct Case {
        const char* what;
        net::ByteArray bytes;
    };
    // Each row is ten bytes long, so the length check cannot be what refuses it; the count or the
    // text must be. The big-endian 2 is read as little-endian 0x02000000, that is 33554432, far
    // more than the two text bytes.
    const Case cases[] = {
        {"count 0xFFFFFFFF", {0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0x2A, 0x2A}},
        {"count 3", {0, 0, 0, 1, 0x03, 0, 0, 0, 'r', 'u'}},
        {"count -2", {0, 0, 0, 1, 0xFE, 0xFF, 0xFF, 0xFF, 'r', 'u'}},
        {"count 2 big-endian", {0, 0, 0, 1, 0, 0, 0, 0x02, 'r', 'u'}},
        {"cut UTF-8 sequence", {0, 0, 0, 1, 0x02, 0, 0, 0, 'a', 0xC3}},
        {"stray continuation byte", {0, 0, 0, 1, 0x01, 0, 0, 0, 0x80, 0}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(RoomCountryInfo::Deserialize(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // A two-byte letter is one character of two bytes, which fits.
    EXPECT_EQ(RoomCountryInfo::Deserialize(net::ByteArray{0, 0, 0, 1, 0x02, 0, 0, 0, 0xC3, 0xA9})->countryName, "\xC3\xA9");
}

TEST(RoomCountryInfoTest, ACodeLongerThanTwoBytesIsNotWritten) {
    std::string error;
    // Failure is an empty array. A written record has ten bytes even for an open team, so a caller
    // can tell the two apart.
    EXPECT_TRUE(RoomCountryInfo::Serialize(RoomCountryInfo("rus", 1), &error).empty());
    EXPECT_NE(error.find("'rus'"), std::string::npos);
}

TEST(RoomCountryInfoTest, TextsAndTheDeltaConstructor) {
    EXPECT_EQ(RoomCountryInfo("ru", 2).ToString(), "RoomCountryInfo (country='ru', players=2)");
    // The second argument is a change and not a new count: 2 + (-1) gives 1, and the country is
    // kept.
    EXPECT_EQ(RoomCountryInfo(RoomCountryInfo("ru", 2), -1), RoomCountryInfo("ru", 1));
    // Being shared depends on the empty country and not on the player count: "**" with 0 players
    // is not shared.
    EXPECT_TRUE(RoomCountryInfo().IsShared());
    EXPECT_FALSE(RoomCountryInfo("**", 0).IsShared());
}

// A team's countries depend on the battle's mode, which the vehicle fixture sets.
using RoomCountryInfoModeTest = kr_test::VehicleTest;

TEST_F(RoomCountryInfoModeTest, WhichCountriesATeamTakes) {
    // In team mode "**" stands for the countries outside this list, so it takes "de" and refuses
    // "ru".
    MatchMaker::specialCountries = {"ru"};
    struct Case {
        GameData::GameMode mode;
        const char* team;
        const char* code;
        bool takes;
    };
    // Codes are compared with case, so "ru" refuses "RU". The mode matters as much as the code:
    // "**" takes "de" in team mode and refuses it in deathmatch.
    const Case cases[] = {
        {GameData::GameMode::Team, "", "de", true},     {GameData::GameMode::Team, "**", "de", true},
        {GameData::GameMode::Team, "**", "ru", false},  {GameData::GameMode::Team, "ru", "ru", true},
        {GameData::GameMode::Team, "ru", "de", false},  {GameData::GameMode::Team, "ru", "RU", false},
        {GameData::GameMode::Deathmatch, "", "ru", true}, {GameData::GameMode::Deathmatch, "**", "de", false},
    };
    for (const Case& c : cases) {
        // The mode has to be set before the question, because DoesForCountry gets only the code
        // and reads the mode from the battle.
        SetMode(static_cast<std::int32_t>(c.mode));
        EXPECT_EQ(RoomCountryInfo(c.team, 0).DoesForCountry(c.code), c.takes) << c.team << " " << c.code;
    }
}

// Through the registered type, as the room's properties carry it.
class RoomCountryInfoNetTypeTest : public kr_test::VehicleTest {
protected:
    // Registers the code 'R'. Without it a bad body would pass as raw bytes and the refusal tests
    // below would have nothing to see.
    RoomCountryInfoNetTypeTest() { GameData::NetSerializersRegistration(); }

    static net::ByteArray Encode(const net::Value& value) {
        net::Writer writer;
        net::EncodeValue(writer, value);
        return writer.Take();
    }
};

TEST_F(RoomCountryInfoNetTypeTest, TheRecordTravelsAsRBesideT) {
    ASSERT_NE(net::CustomTypes::FindCode('T'), nullptr);
    const net::ByteArray bytes = Encode(RoomCountryInfo("**", 3).ToValue());
    net::Reader reader(bytes);
    const net::Value back = net::DecodeValue(reader);
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    EXPECT_EQ(RoomCountryInfo::FromValue(back), RoomCountryInfo("**", 3));
    // The encoded value also carries its type in front of the body, so the ten golden bytes are
    // searched for inside the message instead of being compared with the whole of it.
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), kRegularTeam.begin(), kRegularTeam.end()), bytes.end());
}

TEST_F(RoomCountryInfoNetTypeTest, ABadBodyDropsTheMessageWithOneLine) {
    net::Writer writer;
    // Built by hand without an object, so the four bytes go out as the body just as they are.
    net::EncodeValue(writer, net::Value(net::CustomValue{'R', nullptr, typeid(void), {0, 0, 0, 1}}));
    const net::ByteArray bytes = writer.Take();
    // Raw bytes of an unregistered code travel as they are; here 'R' is registered and refuses them.
    net::Reader reader(bytes);
    net::DecodeValue(reader);
    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "RoomCountryInfo refused: 4 bytes instead of 10"));
}

TEST_F(RoomCountryInfoNetTypeTest, TheWriterRefusesALongCodeWithOneLine) {
    const net::Value value = RoomCountryInfo("rus", 1).ToValue();
    // ToValue still gives a custom value for the bad code; the refusal comes when its bytes are
    // asked for.
    EXPECT_TRUE(net::CustomTypes::BytesOf(*value.Get<net::CustomValue>()).empty());
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "RoomCountryInfo not written: country code 'rus'"));
}

TEST_F(RoomCountryInfoNetTypeTest, RawBytesOfAnInProcessRoomReadToo) {
    // The value holds bytes and no object, so FromValue has to parse them itself. A value of
    // another kind, such as the int below, gives an empty result.
    const net::Value raw(net::CustomValue{'R', nullptr, typeid(void), kRegularTeam});
    EXPECT_EQ(RoomCountryInfo::FromValue(raw), RoomCountryInfo("**", 3));
    EXPECT_FALSE(RoomCountryInfo::FromValue(net::Value(3)));
}

}  // namespace
