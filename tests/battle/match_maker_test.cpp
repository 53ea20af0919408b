#include "src/battle/match_maker.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "src/installers/links_installer.h"
#include "tests/data/support/options_fixture.h"

namespace {

using engine::LogLevel;

class MatchMakerTest : public kr_test::OptionsTest {
protected:
    MatchMakerTest() { LinksInstaller::Install(); }
};

TEST_F(MatchMakerTest, TheOptionsBringTheRulesInOrderAndTheSpecialCountries) {
    ASSERT_TRUE(Load(document));
    ASSERT_TRUE(MatchMaker::matchmakerRules);
    ASSERT_EQ(MatchMaker::matchmakerRules->size(), 3u);
    EXPECT_EQ(MatchMaker::matchmakerRules->at(0).Data(), document["MatchmakerSettings"]["rules"][0]);
    EXPECT_EQ(MatchMaker::matchmakerRules->at(2).Data()["minLevel"], 13);
    EXPECT_EQ(MatchMaker::specialCountries, (std::set<std::string>{"by", "kz", "ru", "ua"}));
}

TEST_F(MatchMakerTest, RulesThatAreNoArrayAndMissingCountriesKeepWhatWasLoaded) {
    ASSERT_TRUE(Load(document));
    document["MatchmakerSettings"]["rules"] = 5;
    document["MatchmakerSettings"].erase("specialCountries");
    ASSERT_TRUE(Load(document));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No matchmaker rules loaded!"));
    EXPECT_EQ(MatchMaker::matchmakerRules->size(), 3u);
    EXPECT_EQ(MatchMaker::specialCountries.size(), 4u);

    MatchMaker::SetSpecialCountries(std::nullopt);
    EXPECT_EQ(MatchMaker::specialCountries.size(), 4u);
    MatchMaker::SetSpecialCountries(std::set<std::string>{});
    EXPECT_TRUE(MatchMaker::specialCountries.empty());
}

TEST_F(MatchMakerTest, ARuleThatIsNoObjectFailsTheOptionsAndKeepsTheOldRules) {
    ASSERT_TRUE(Load(document));
    document["MatchmakerSettings"]["rules"] = Json::parse(R"([{"minLevel": 1}, 7])");
    EXPECT_THROW(Load(document), std::runtime_error);
    EXPECT_EQ(MatchMaker::matchmakerRules->size(), 3u);
}

}  // namespace
