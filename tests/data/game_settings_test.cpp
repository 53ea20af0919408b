/*
 * Checks how GameData settles on a game mode and pins several of its start values. The mode tests
 * combine the static list of allowed modes with the battle tutorial flag, call SetMode and read
 * back the mode that was really taken. The EventLog in the fixture records GameModeChanged, so a
 * request that ends in the mode already set can be told from a real change.
 */
#include "src/data/game_settings.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "tests/data/support/event_log.h"

namespace {

using Mode = GameData::GameMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameModeTest : public ::testing::Test {
protected:
    static void PassBattleTutorial() { ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true; }
    kr_test::EventLog events{EventId::GameModeChanged};
};

TEST_F(GameModeTest, TeamNeedsTheBattleTutorial) {
    GameData::gameModes = std::vector{Mode::Deathmatch, Mode::Team};
    GameData::SetMode(Mode::Team);
    EXPECT_EQ(GameData::Mode(), Mode::Deathmatch);
    EXPECT_THAT(events.entries, IsEmpty());

    PassBattleTutorial();
    GameData::SetMode(Mode::Team);
    // Asking again for the mode already set must send nothing, so the two calls together leave the
    // single entry expected below.
    GameData::SetMode(Mode::Team);
    EXPECT_TRUE(GameData::IsTeamMode());
    EXPECT_EQ(GameData::GameModeLocalizationKey(), "lblTeamMode");
    EXPECT_THAT(events.entries, ElementsAre("GameModeChanged: EventInfo_SimpleEvent"));
}

TEST_F(GameModeTest, ModesTheServerDoesNotAllowBecomeTheFirstAllowed) {
    PassBattleTutorial();
    GameData::gameModes = std::vector{Mode::Team};
    GameData::SetMode(Mode::Deathmatch);
    EXPECT_EQ(GameData::Mode(), Mode::Team);
    GameData::gameModes = std::vector{Mode::Deathmatch, Mode::Team};
    // The mode is Team at this point, so ending in Deathmatch shows that a refused mode gives the
    // first list entry and does not keep the current one.
    GameData::SetMode(Mode::Unknown);
    EXPECT_EQ(GameData::Mode(), Mode::Deathmatch);
}

TEST_F(GameModeTest, WithoutAllowedModesItIsDeathmatch) {
    PassBattleTutorial();
    GameData::SetMode(Mode::Team);
    EXPECT_EQ(GameData::Mode(), Mode::Deathmatch);
    // An empty list is a case of its own beside the list that was not assigned above; both end in
    // Deathmatch.
    GameData::gameModes = std::vector<Mode>{};
    GameData::SetMode(Mode::Team);
    EXPECT_EQ(GameData::Mode(), Mode::Deathmatch);
    EXPECT_THAT(events.entries, IsEmpty());
}

TEST(GameSettings, StartValuesAndPing) {
    EXPECT_EQ(GameData::MaxPing(), 300);
    EXPECT_EQ(GameData::DefaultGameMode(), Mode::Deathmatch);
    EXPECT_EQ(GameData::awardForRateGame, ProfileInfo::Price::Silver(5000));
    EXPECT_EQ(GameData::changeNickPrice, ProfileInfo::Price::Gold(10));
    EXPECT_FLOAT_EQ(GameData::BattleDuration(), 300.0f);
    EXPECT_FLOAT_EQ(GameData::critDamageRatio, 1.31f);
}

}  // namespace
