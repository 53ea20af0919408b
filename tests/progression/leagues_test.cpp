#include "src/progression/leagues.h"

#include <gtest/gtest.h>

#include "src/installers/links_installer.h"
#include "tests/data/support/options_fixture.h"

namespace {

class LeaguesTest : public kr_test::OptionsTest {
protected:
    LeaguesTest() { LinksInstaller::Install(); }
};

TEST_F(LeaguesTest, TheOptionsBringTheSwitchAndBothTables) {
    ASSERT_TRUE(Load(document));
    EXPECT_TRUE(Leagues::isEnabled);
    EXPECT_EQ(Leagues::playerLeagues, document["Leagues"]["playerLeagues"]);
    EXPECT_EQ(Leagues::clanLeagues.size(), 2u);
}

TEST_F(LeaguesTest, AnAbsentSectionEmptiesThemAndNothingChangesNothing) {
    ASSERT_TRUE(Load(document));
    Leagues::Load(nullptr);
    const Json notAnObject = Json::array();
    Leagues::Load(&notAnObject);
    EXPECT_TRUE(Leagues::isEnabled);
    EXPECT_EQ(Leagues::playerLeagues.size(), 3u);

    document.erase("Leagues");
    ASSERT_TRUE(Load(document));
    EXPECT_FALSE(Leagues::isEnabled);
    EXPECT_TRUE(Leagues::playerLeagues.empty());
    EXPECT_TRUE(Leagues::clanLeagues.empty());
}

}  // namespace
