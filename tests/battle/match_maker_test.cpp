/*
 * Checks how a vehicle gets the level of its battle room. The options supply a list of rules, the
 * installed vehicle's battle count picks one of them, and a weighted draw chooses among the levels
 * up to two away from the vehicle's group. The same draw leaves the bot weights for its distance
 * in BotDispatcher. Rules, garage and player level are static state that the draw reads, so a test
 * sets them before it calls GetMatchmakingGroup.
 */
#include "src/battle/match_maker.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "src/bots/bot_dispatcher.h"
#include "src/core/misc_tools.h"
#include "src/data/profile_info.h"
#include "src/installers/links_installer.h"
#include "tests/battle/matchmaking_setup.h"
#include "tests/data/support/options_fixture.h"
#include "tests/testing/value_scope.h"

namespace {

using engine::LogLevel;
using Weights = MatchmakerRule::BotWeights;

class MatchMakerTest : public kr_test::OptionsTest {
protected:
    MatchMakerTest() {
        LinksInstaller::Install();
        // A fixed seed makes the draws the same on each run.
        MiscTools::random.Seed(7);
    }

    static void Garage(std::int32_t largest, std::int32_t battles) { kr_test::MatchmakingGarage(largest, battles); }
    static void Rules(const char* json) { kr_test::MatchmakingRules(json); }

    // What a test loads and draws would stay for the next one: the matchmaker's rules and countries,
    // the bots' weights of the last draw, the player's level.
    kr_test::ValueScope<std::optional<std::vector<MatchmakerRule>>> rules{MatchMaker::matchmakerRules};
    kr_test::ValueScope<std::set<std::string>> countries{MatchMaker::specialCountries};
    kr_test::ValueScope<std::map<BotBehaviours, std::int32_t>> botWeights{BotDispatcher::botTypePriorities};
    kr_test::ValueScope<std::int32_t> level{ProfileInfo::level};
};

TEST_F(MatchMakerTest, TheOptionsBringTheRulesInOrderAndTheSpecialCountries) {
    // Only the rules are replaced; the four countries expected below come from the fixture's own
    // options.
    document["MatchmakerSettings"]["rules"] = Json::parse(R"([{"battlesLimit": 5, "normalRoomChance": 70},
        {"battlesLimit": 20, "lastRoomChance": 10, "nextRoomChance": 30, "fighterBotNextRoomChance": 4}])");
    ASSERT_TRUE(Load(document));
    ASSERT_TRUE(MatchMaker::matchmakerRules);
    ASSERT_EQ(MatchMaker::matchmakerRules->size(), 2u);
    EXPECT_EQ(MatchMaker::matchmakerRules->at(0).ToString(),
              "battlesLimit=5, beforeLast=0, last=0, normal=70, next=0, afterNext=0");
    // The bot tables are keyed by distance from -2 to 2, and the "Next" keys land under 1.
    EXPECT_EQ(MatchMaker::matchmakerRules->at(1).botTypeChances.at(1).at(BotBehaviours::Fighter), 4);
    EXPECT_EQ(MatchMaker::specialCountries, (std::set<std::string>{"by", "kz", "ru", "ua"}));
}

// Fifteen keys are five distances times three bot types.
TEST_F(MatchMakerTest, ARuleReadsItsFifteenBotKeysAndZeroForTheMissing) {
    Json dict = Json::object();
    dict["battlesLimit"] = 3;
    dict["beforeLastRoomChance"] = 1;
    dict["afterNextRoomChance"] = 5;
    dict["targetBotNormalRoomChance"] = 11;
    dict["agressorBotBeforeLastRoomChance"] = 12;
    dict["fighterBotAfterNextRoomChance"] = 13;
    // No bot type of a rule reads this key. The comparison of the whole table below would fail if
    // it added a fourth entry.
    dict["tutorialBotNormalRoomChance"] = 99;
    // Text where a number belongs counts as 0, like a missing key, and does not fail the rule.
    dict["nextRoomChance"] = "many";
    const MatchmakerRule rule = MatchmakerRule::FromDictionary(dict);
    EXPECT_EQ(rule.ToString(), "battlesLimit=3, beforeLast=1, last=0, normal=0, next=0, afterNext=5");
    ASSERT_EQ(rule.botTypeChances.size(), 5u);
    EXPECT_EQ(rule.botTypeChances.at(0), (Weights{{BotBehaviours::Target, 11}, {BotBehaviours::Fighter, 0},
                                                   {BotBehaviours::Agressor, 0}}));
    EXPECT_EQ(rule.botTypeChances.at(-2).at(BotBehaviours::Agressor), 12);
    EXPECT_EQ(rule.botTypeChances.at(2).at(BotBehaviours::Fighter), 13);
}

TEST_F(MatchMakerTest, RulesThatAreNoArrayAndMissingCountriesKeepWhatWasLoaded) {
    // The fixture's options hold three rules and four countries; the sizes below show that these
    // survive the second load.
    ASSERT_TRUE(Load(document));
    document["MatchmakerSettings"]["rules"] = 5;
    document["MatchmakerSettings"].erase("specialCountries");
    // The load still succeeds: rules that are no array cost an error line, not the whole options.
    ASSERT_TRUE(Load(document));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No matchmaker rules loaded!"));
    EXPECT_EQ(MatchMaker::matchmakerRules->size(), 3u);
    EXPECT_EQ(MatchMaker::specialCountries.size(), 4u);

    // No set at all means keep the old countries, while an empty set is a real value and clears
    // them.
    MatchMaker::SetSpecialCountries(std::nullopt);
    EXPECT_EQ(MatchMaker::specialCountries.size(), 4u);
    MatchMaker::SetSpecialCountries(std::set<std::string>{});
    EXPECT_TRUE(MatchMaker::specialCountries.empty());
}

TEST_F(MatchMakerTest, ARuleThatIsNoObjectFailsTheOptionsAndKeepsTheOldRules) {
    ASSERT_TRUE(Load(document));
    document["MatchmakerSettings"]["rules"] = Json::parse(R"([{"battlesLimit": 1}, 7])");
    // Unlike rules that are no array, a bad element makes the load throw. The good rule before it
    // is not stored either, as the count stays 3 and does not become 1.
    EXPECT_THROW(Load(document), std::runtime_error);
    EXPECT_EQ(MatchMaker::matchmakerRules->size(), 3u);
}

TEST_F(MatchMakerTest, SpecialCountriesTooLongForATeamAreLeftOutWithALine) {
    // The two-letter codes stay and the three-letter one is dropped alone, with a single error
    // line that names it.
    MatchMaker::SetSpecialCountries(std::set<std::string>{"ru", "rus", "kz"});
    EXPECT_EQ(MatchMaker::specialCountries, (std::set<std::string>{"kz", "ru"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "'rus'"));
}

TEST_F(MatchMakerTest, TheRuleIsTheFirstWhoseLimitIsAboveTheBattlesElseTheLast) {
    // Nothing is loaded yet, so callers must be ready for a null rule.
    EXPECT_EQ(MatchMaker::SelectMatchmakerRule(), nullptr);
    Rules(R"([{"battlesLimit": 5}, {"battlesLimit": 20}, {"battlesLimit": 50}])");
    const struct {
        std::int32_t battles;
        // The limit itself is outside its rule: 4 battles still take the rule of 5, while 5
        // battles move on to the rule of 20. From 50 on no limit is above the count and the last
        // rule stays in force.
        std::int32_t limit;
    } cases[] = {{0, 5}, {4, 5}, {5, 20}, {49, 50}, {50, 50}, {500, 50}};
    for (const auto& c : cases) {
        Garage(3, c.battles);
        EXPECT_EQ(MatchMaker::SelectMatchmakerRule()->battlesLimit, c.limit) << c.battles;
    }
}

TEST_F(MatchMakerTest, GroupWeightsByDistanceFromTheOwnGroup) {
    MatchmakerRule rule;
    rule.beforeLastChance = 1;
    rule.lastChance = 2;
    rule.normalChance = 3;
    rule.nextChance = 4;
    rule.afterNextChance = 5;
    for (std::int32_t level = 0; level <= 8; ++level) {
        // For group 4 the levels 2 to 6 give the weights 1 to 5 in the order set above; levels
        // further off weigh 0.
        const std::int32_t expected = level >= 2 && level <= 6 ? level - 1 : 0;
        EXPECT_EQ(MatchMaker::CalcGroupPriority(rule, 4, level), expected) << level;
    }
}

TEST_F(MatchMakerTest, TheDrawFollowsTheWeightsAndSetsTheBotsTableOfItsDistance) {
    Garage(5, 0);
    ProfileInfo::level = 20;
    Rules(R"([{"battlesLimit": 100, "normalRoomChance": 100, "targetBotBeforeLastRoomChance": 1,
               "targetBotNormalRoomChance": 2, "targetBotLastRoomChance": 3}])");
    // With a single weight above zero the draw has one outcome, so each of the twenty must give
    // the vehicle's own group.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(MatchMaker::GetMatchmakingGroup(3), 3);
    EXPECT_EQ(BotDispatcher::botTypePriorities.at(BotBehaviours::Target), 2);

    // Only the next group: a room one above the vehicle uses the table of "LastRoomChance".
    Rules(R"([{"battlesLimit": 100, "nextRoomChance": 100, "targetBotLastRoomChance": 3}])");
    EXPECT_EQ(MatchMaker::GetMatchmakingGroup(3), 4);
    // The table's key is the vehicle's group minus the room's level, here 3 - 4 = -1, so its sign
    // is opposite to that of the room chances.
    EXPECT_EQ(BotDispatcher::botTypePriorities.at(BotBehaviours::Target), 3);
    EXPECT_EQ(MatchMaker::currentRule->nextChance, 100);

    // The highest room level is the largest vehicle group plus two.
    Rules(R"([{"battlesLimit": 100, "afterNextRoomChance": 100}])");
    // The largest group is 5, so levels end at 7 and 5 + 2 is just within reach. For group 6 the
    // only weighted level would be 8, past the end, and the draw falls back to 1.
    EXPECT_EQ(MatchMaker::GetMatchmakingGroup(5), 7);
    EXPECT_EQ(MatchMaker::GetMatchmakingGroup(6), 1);  // nothing weighed within reach
}

TEST_F(MatchMakerTest, BothSidesOfATwoWayDrawComeUp) {
    Garage(5, 0);
    ProfileInfo::level = 20;
    // Equal weights one below and one above group 3. The expected set also shows that level 3,
    // with weight 0, is not drawn.
    Rules(R"([{"battlesLimit": 100, "lastRoomChance": 1, "nextRoomChance": 1}])");
    std::set<std::int32_t> seen;
    // An even draw would miss one side in forty tries about once in 2^39 runs, and the fixed seed
    // keeps the result steady.
    for (int i = 0; i < 40; ++i) seen.insert(MatchMaker::GetMatchmakingGroup(3));
    EXPECT_EQ(seen, (std::set<std::int32_t>{2, 4}));
}

TEST_F(MatchMakerTest, ASandboxVehicleAtTheSandboxLevelGetsTheSandboxGroup) {
    Garage(5, 0);
    Rules(R"([{"battlesLimit": 100, "normalRoomChance": 100, "targetBotBeforeLastRoomChance": 9}])");
    GameData::playerSandboxLevel = 6;
    // A level equal to the sandbox level still counts as sandbox; at 7 the same vehicle gets the
    // normal draw.
    ProfileInfo::level = 6;
    EXPECT_EQ(MatchMaker::GetMatchmakingGroup(1), MatchMaker::SANDBOX_MATCHMAKING_GROUP);
    // The first rule's table of -2 is set before the sandbox test.
    EXPECT_EQ(BotDispatcher::botTypePriorities.at(BotBehaviours::Target), 9);
    // The player's level is not enough: a vehicle of group 2 is drawn by the rule as usual.
    EXPECT_EQ(MatchMaker::GetMatchmakingGroup(2), 2);
    ProfileInfo::level = 7;
    EXPECT_EQ(MatchMaker::GetMatchmakingGroup(1), 1);
}

TEST_F(MatchMakerTest, WithoutRulesTheVehicleGroupStandsWithAWarning) {
    Garage(5, 0);
    ProfileInfo::level = 20;
    // Without rules the answer is the vehicle's own group, not the level 1 that a draw without
    // weights gives, and no bot table is set.
    EXPECT_EQ(MatchMaker::GetMatchmakingGroup(4), 4);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(BotDispatcher::botTypePriorities.empty());
}

TEST_F(MatchMakerTest, AllWeightsZeroFallOnLevelOneAndKeepTheBotWeights) {
    Garage(5, 0);
    ProfileInfo::level = 20;
    Rules(R"([{"battlesLimit": 100, "normalRoomChance": 100, "fighterBotBeforeLastRoomChance": 6}])");
    EXPECT_EQ(MatchMaker::GetMatchmakingGroup(3), 3);
    Rules(R"([{"battlesLimit": 100, "fighterBotBeforeLastRoomChance": 8}])");
    // Set by hand to a value other than the new rule's 8, so that the check below can tell whether
    // the table was replaced.
    BotDispatcher::botTypePriorities = {{BotBehaviours::Fighter, 6}};
    // The rule has bot weights but no room chances, so each level weighs 0.
    EXPECT_EQ(MatchMaker::GetMatchmakingGroup(5), 1);
    // Step one still sets the first rule's table of -2; the all-zero draw leaves it.
    EXPECT_EQ(BotDispatcher::botTypePriorities.at(BotBehaviours::Fighter), 8);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "weighs no group around the vehicle group 5"));
}

}  // namespace
