/*
 * Checks how enum values become readable text or initials, how flag sets are tested, and how JSON
 * values are turned back into enum members.
 */
#include "src/core/enum_extensions.h"

#include <gtest/gtest.h>

namespace {

// The names are picked for their word breaks: a run of capitals, a digit in the middle and a
// lower-case start.
enum class SampleAction : std::int32_t { TankKilled = 1, VIPStatus = 2, Level2Up = 3, buyVehicle = 4 };
KR_ENUM_NAMES(SampleAction, TankKilled, VIPStatus, Level2Up, buyVehicle)

enum class Game : std::int32_t { A = 1, B = 2, C = 4 };
KR_ENUM_FLAGS(Game, A, B, C)

TEST(EnumExtensionsTest, FriendlyAndAbbreviatedTexts) {
    EXPECT_EQ(EnumExtensions::ToFriendlyString(SampleAction::TankKilled), "Tank Killed");
    EXPECT_EQ(EnumExtensions::ToFriendlyString(SampleAction::VIPStatus), "VIP Status");
    EXPECT_EQ(EnumExtensions::ToFriendlyString(SampleAction::Level2Up), "Level 2 Up");
    EXPECT_EQ(EnumExtensions::ToFriendlyString(static_cast<SampleAction>(5)), "5");
    EXPECT_EQ(EnumExtensions::ToAbbreviationString(SampleAction::TankKilled), "TK");
    EXPECT_EQ(EnumExtensions::ToAbbreviationString(SampleAction::buyVehicle), "bV");
    EXPECT_EQ(EnumExtensions::ToAbbreviationString(static_cast<SampleAction>(5)), "5");
    // A negative number without a name gives empty initials, while 5 above gives its digit.
    EXPECT_EQ(EnumExtensions::ToAbbreviationString(static_cast<SampleAction>(-5)), "");
}

TEST(EnumExtensionsTest, GameSetsAndParsing) {
    EXPECT_TRUE(EnumExtensions::IsGame(Game::A | Game::C, Game::C));
    EXPECT_FALSE(EnumExtensions::IsGame(Game::A, Game::B | Game::C));
    EXPECT_EQ(EnumExtensions::ToEnum<SampleAction>(Json("vipstatus")), SampleAction::VIPStatus);
    EXPECT_EQ(EnumExtensions::ToEnum<SampleAction>(Json(3)), SampleAction::Level2Up);
    // Unlike the optional result of EnumNames::Parse, an unknown name throws here.
    EXPECT_THROW(EnumExtensions::ToEnum<SampleAction>(Json("bronze")), std::invalid_argument);
}

}  // namespace
