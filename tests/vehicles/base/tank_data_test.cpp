/*
 * Pins the binary layout of the vehicle record and the rules for reading it back. One hand-written
 * byte dump and a record built to match it serve as the reference: the encoder must reproduce the
 * dump, and the refusal tests patch single fields of it at fixed offsets. A second record, built
 * through the long constructor, has filled texts and drives the round trip, the truncation and the
 * conversion checks. Adding, removing or moving a field shifts these offsets, so the dump, the
 * matching record and the patched positions have to change together.
 */
#include "src/vehicles/base/tank_data.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/testing/hex.h"

namespace {

using kr_test::FromHex;
using kr_test::Hex;
using P = VehicleInfo::VehicleParameter;

// The fractions are chosen to tell truncation from rounding: 100.9 must become 100, where rounding
// gives 101, and -3.7 must become -3, where rounding down gives -4.
VehicleInfo::Parameters Hangar() {
    return {{P::Armor, 100.9f}, {P::Damage, -3.7f}, {P::RocketDamage, 250.2f},
            {P::Speed, 12.5f},  {P::RoF, 1.25f},    {P::IRCMRoF, 0.75f}};
}

TankData Full() {
    TankData d("Ёж", 17, "ru", true, SocialPlatform::Vkontakte, "id42", Hangar(), 5, 6, 1, true, 777, true, "KR", 3,
               4, 0.5f);
    // The constructor takes no player id and leaves it at 0, so it is set afterwards.
    d.playerId = 1001;
    return d;
}

// The record with four empty strings: every field, in wire order, four bytes each.
constexpr const char* kEmptyStrings =
    "00 00 00 07 "   // playerId 7
    "00 00 00 02 "   // playerLevel 2
    "00 00 00 00 "   // playerName ""
    "00 00 00 00 "   // country ""
    "00 00 01 F4 "   // maxArmor 500
    "00 00 01 2C "   // armor 300
    "00 00 00 28 "   // attack 40
    "FF FF FF FF "   // rocketAttack -1
    "3F C0 00 00 "   // speed 1.5
    "40 00 00 00 "   // rof 2
    "3F 00 00 00 "   // ircmRof 0.5
    "00 00 00 01 "   // newbie
    "00 00 00 03 "   // socialPlatform Odnoklassniki
    "00 00 00 0A "   // regeneration 10
    "00 00 00 0B "   // shield 11
    "3F 80 00 00 "   // takenDamageRatio 1
    "00 00 00 00 "   // socialUID ""
    "00 00 00 0C "   // patternId 12
    "00 00 00 01 "   // teamId 1
    "00 00 00 0D "   // decalId 13
    "00 00 00 00 "   // hideMyFlag
    "00 00 00 63 "   // profileId 99
    "00 00 00 01 "   // vip
    "00 00 00 00";   // clanName ""

// Must mirror the byte dump above field by field. The texts and hideMyFlag are not set here, so
// the comparison also relies on their defaults being empty and false.
TankData EmptyStrings() {
    TankData d;
    d.playerId = 7;
    d.playerLevel = 2;
    d.maxArmor = 500;
    d.armor = 300;
    d.attack = 40;
    d.rocketAttack = -1;
    d.speed = 1.5f;
    d.rof = 2.0f;
    d.ircmRof = 0.5f;
    d.newbie = true;
    d.socialPlatform = SocialPlatform::Odnoklassniki;
    d.regeneration = 10;
    d.shield = 11;
    d.takenDamageRatio = 1.0f;
    d.patternId = 12;
    d.teamId = 1;
    d.decalId = 13;
    d.profileId = 99;
    d.vip = true;
    return d;
}

// Comparing the encodings covers whatever is written to the wire, but a field the encoder dropped
// would be missing from both sides. The direct comparisons of texts, flags and some numbers catch
// that for the fields they name.
void ExpectSame(const TankData& a, const TankData& b) {
    EXPECT_EQ(Hex(TankData::Serialize(a)), Hex(TankData::Serialize(b)));
    EXPECT_EQ(a.playerId, b.playerId);
    EXPECT_EQ(a.playerName, b.playerName);
    EXPECT_EQ(a.clanName, b.clanName);
    EXPECT_EQ(a.socialUID, b.socialUID);
    EXPECT_EQ(a.country, b.country);
    EXPECT_EQ(a.newbie, b.newbie);
    EXPECT_EQ(a.hideMyFlag, b.hideMyFlag);
    EXPECT_EQ(a.vip, b.vip);
    EXPECT_EQ(a.socialPlatform, b.socialPlatform);
    EXPECT_EQ(a.takenDamageRatio, b.takenDamageRatio);
}

TEST(TankData, FourEmptyStringsEncodeToNinetySixBytes) {
    const net::ByteArray bytes = TankData::Serialize(EmptyStrings());
    // There are 24 fields of four bytes each, 24 * 4 = 96. An empty text still costs its four-byte
    // count, so this is also the smallest possible record.
    EXPECT_EQ(bytes.size(), TankData::kFixedBytes);
    EXPECT_EQ(Hex(bytes), kEmptyStrings);
}

TEST(TankData, NonAsciiNameCountsItsUtf8Bytes) {
    TankData d = EmptyStrings();
    d.playerName = "Ёж";  // two characters, four bytes
    const net::ByteArray bytes = TankData::Serialize(d);
    ASSERT_EQ(bytes.size(), TankData::kFixedBytes + 4);
    // The name starts at offset 8, after playerId and playerLevel. Its count is 4 because it
    // counts bytes, not characters: D0 81 and D0 B6 are the two letters in UTF-8.
    EXPECT_EQ(Hex(std::span(bytes).subspan(8, 8)), "00 00 00 04 D0 81 D0 B6");
}

TEST(TankData, RoundTripKeepsEveryField) {
    const TankData sent = Full();
    const std::optional<TankData> got = TankData::Deserialize(TankData::Serialize(sent));
    ASSERT_TRUE(got);
    ExpectSame(*got, sent);
    EXPECT_EQ(got->playerId, 1001);
}

TEST(TankData, MalformedUtf8InEveryTextReadsAsReplacementCharacter) {
    TankData d = EmptyStrings();
    d.playerName = "A\xC3(";  // a lead byte without its continuation
    d.country = "\xFF";
    d.socialUID = "\xED\xA0\x80";  // a surrogate
    d.clanName = "\xC0\xAF";       // an overlong '/'
    const std::optional<TankData> got = TankData::Deserialize(TankData::Serialize(d));
    ASSERT_TRUE(got);
    // Only the broken lead byte is replaced. The bracket after it is valid on its own and must not
    // be swallowed as if it were the continuation.
    EXPECT_EQ(got->playerName, "A\uFFFD(");
    EXPECT_EQ(got->country, "\uFFFD");
    // How many replacement characters a bad sequence yields is left open here: at least one must
    // appear and the raw lead byte must be gone.
    EXPECT_NE(got->socialUID.find("\uFFFD"), std::string::npos);
    EXPECT_EQ(got->socialUID.find('\xED'), std::string::npos);
    EXPECT_NE(got->clanName.find("\uFFFD"), std::string::npos);
    EXPECT_EQ(got->clanName.find('\xC0'), std::string::npos);
}

TEST(TankData, OnlyOneReadsAsTrue) {
    std::vector<std::uint8_t> bytes = FromHex(kEmptyStrings);
    // Flags are four-byte big-endian numbers, so the value sits in the last byte. newbie is the
    // twelfth field, at offsets 44 to 47, and vip the twenty-third, at 88 to 91. Both now read as
    // 2, which is accepted but counts as false.
    bytes[47] = 2;  // newbie
    bytes[91] = 2;  // vip
    const std::optional<TankData> got = TankData::Deserialize(bytes);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->newbie);
    EXPECT_FALSE(got->vip);
}

TEST(TankData, EveryTruncationIsRefused) {
    const net::ByteArray bytes = TankData::Serialize(Full());
    // Cuts the record at every length from 0 up to one byte short, so the cut falls inside counts,
    // texts and numbers alike. Each refusal must also give a reason.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        std::string error;
        EXPECT_FALSE(TankData::Deserialize(std::span(bytes).first(size), &error)) << size;
        EXPECT_FALSE(error.empty()) << size;
    }
    net::ByteArray longer = bytes;
    // The length has to match exactly: one surplus byte is refused as well, even though the whole
    // record before it is valid.
    longer.push_back(0);
    EXPECT_FALSE(TankData::Deserialize(longer)) << "bytes after the record";
}

TEST(TankData, BadCountsAndNonFiniteFloatsAreRefusedNamingTheField) {
    struct Case {
        std::size_t offset;
        const char* bytes;
        const char* field;
    };
    // Each offset is the start of a four-byte field in the dump. For country the count ends at
    // byte 16, leaving 96 - 16 = 80 bytes, so 0x51 = 81 is the first count that cannot fit.
    const Case cases[] = {
        {8, "FF FF FF FF", "playerName"},   // negative count
        {12, "00 00 00 51", "country"},     // one more than is left
        {8, "00 00 10 01", "playerName"},   // above 4 KiB
        {32, "7F C0 00 00", "speed"},       // NaN
        {40, "7F 80 00 00", "ircmRof"},     // infinity
        {60, "FF 80 00 00", "takenDamageRatio"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = FromHex(kEmptyStrings);
        const std::vector<std::uint8_t> patch = FromHex(c.bytes);
        // The patch overwrites four bytes in place. The total stays at 96 and the other fields
        // stay valid, so the refusal can only come from the patched field.
        std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.offset));
        std::string error;
        EXPECT_FALSE(TankData::Deserialize(bytes, &error)) << c.field;
        // The error begins with the field name followed by a colon, and only that part is
        // compared, which leaves the wording after it free to change.
        EXPECT_EQ(error.substr(0, error.find(':')), c.field);
    }
}

TEST(TankData, ConstructorTruncatesTowardZeroAndNeedsEveryHangarValue) {
    const TankData d = Full();
    EXPECT_EQ(d.maxArmor, 100);
    // There is no separate value for current armor: a new record starts with armor equal to its
    // maximum.
    EXPECT_EQ(d.armor, 100);
    EXPECT_EQ(d.attack, -3);
    EXPECT_EQ(d.rocketAttack, 250);
    EXPECT_EQ(d.speed, 12.5f);
    EXPECT_EQ(d.rof, 1.25f);
    EXPECT_EQ(d.ircmRof, 0.75f);
    EXPECT_EQ(TankData("n", 1, "xx", false, SocialPlatform::Undefined, "", Hangar(), 0, 0, 0, false, 0, false, "", 0,
                       0, 1.0f)
                  .playerId,
              0);

    VehicleInfo::Parameters missing = Hangar();
    // One absent value is enough to throw. The constructor does not put a zero in its place.
    missing.erase(P::IRCMRoF);
    EXPECT_THROW(TankData("n", 1, "xx", false, SocialPlatform::Undefined, "", missing, 0, 0, 0, false, 0, false, "", 0,
                          0, 1.0f),
                 std::invalid_argument);
}

}  // namespace
