// The leagues: the options section read into league models, and whether a league award waits for
// a player without clan or for a clan's commander.
#include "src/progression/leagues.h"

#include <memory>

#include <gtest/gtest.h>

#include "src/data/clan_info.h"
#include "src/data/profile_info.h"
#include "src/installers/links_installer.h"
#include "tests/data/support/options_fixture.h"

namespace {

// Feeds small JSON option sections to Leagues and checks which tables, models and award answers
// come out of them. Leagues, ProfileInfo and the joined clan are static state shared by the whole
// process, so the destructor puts back the clan, its dictionary, the switch and both tables after
// each test. ProfileInfo::League and LastLeague are left as they are, so the tests whose answer
// depends on the player's own league set both first. A clan arrives either straight through
// ClanInfo::Load or through a profile change.
class LeaguesTest : public kr_test::OptionsTest {
protected:
    LeaguesTest() { LinksInstaller::Install(); }
    ~LeaguesTest() override {
        ProfileInfo::clan.reset();
        ProfileInfo::clanInfoDict = Json::object();
        Leagues::isEnabled = false;
        Leagues::playerLeagues.reset();
        Leagues::clanLeagues.reset();
    }

    // The parsed section is gone when this returns, and the tests ask their questions afterwards,
    // so Leagues may not hold on to the pointer.
    static void LoadText(const char* text) {
        const Json section = Json::parse(text);
        Leagues::Load(&section);
    }
    // The id stays 7, so calls in a row describe one clan whose leagues or rank changed. Leagues
    // go in as numbers and the rank as text.
    static void JoinClan(League league, League last, const char* rank) {
        ClanInfo::Load({{"id", 7}, {"league", static_cast<int>(league)}, {"lastLeague", static_cast<int>(last)}, {"rank", rank}});
    }
};

TEST_F(LeaguesTest, TheOptionsBringTheSwitchAndBothTablesWithTheirAwards) {
    ASSERT_TRUE(Load(document));
    EXPECT_TRUE(Leagues::Enabled());
    ASSERT_TRUE(Leagues::PlayerLeagues().has_value());
    // The table sizes, the threshold of 4000 and the award of 100 belong to the inherited
    // document; editing it means editing these numbers too.
    ASSERT_EQ(Leagues::PlayerLeagues()->size(), 3u);
    const Leagues::LeagueModel* gold = Leagues::Find(Leagues::PlayerLeagues(), League::Gold);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->MinExperience(), 4000u);
    ASSERT_TRUE(gold->Award().has_value());
    EXPECT_EQ(*gold->Award(), ProfileInfo::Price::Gold(100));
    ASSERT_TRUE(Leagues::ClanLeagues().has_value());
    EXPECT_EQ(Leagues::ClanLeagues()->size(), 2u);
}

TEST_F(LeaguesTest, AMissingOrUselessTableIsNullAndNothingChangesNothing) {
    // A good state has to stand first, otherwise settings left alone could not be told from
    // settings cleared by the two calls below.
    LoadText(R"({"isEnabled": true, "playerLeagues": [{"league": "Gold"}], "clanLeagues": [{"league": 1}]})");
    Leagues::Load(nullptr);
    const Json notAnObject = Json::array();
    Leagues::Load(&notAnObject);
    EXPECT_TRUE(Leagues::Enabled());
    ASSERT_TRUE(Leagues::PlayerLeagues().has_value());

    // Each text is a real object, so it is applied and what it lacks is cleared, unlike the null
    // pointer and the array above. A player table counts as missing when it is absent, empty,
    // without a single object in it, or not an array.
    const char* useless[] = {R"({})", R"({"playerLeagues": []})", R"({"playerLeagues": [1, "Gold", null]})",
                             R"({"playerLeagues": {"league": "Gold"}})"};
    for (const char* text : useless) {
        LoadText(text);
        EXPECT_FALSE(Leagues::Enabled()) << text;
        EXPECT_FALSE(Leagues::PlayerLeagues().has_value()) << text;
        EXPECT_FALSE(Leagues::ClanLeagues().has_value()) << text;
        EXPECT_FALSE(Leagues::AnyLeagueAwardAvailable()) << text;
    }
}

TEST_F(LeaguesTest, AModelReadsItsLeagueByNameOrNumberAndItsAwardOnlyFromAnObject) {
    struct Case {
        const char* json;
        League league;
        bool award;
    };
    // Names match in any case shown here and 3 is Gold as well. An award of plain 500 is not an
    // object and gives none, and a model without a league is still made, with League::None.
    const Case cases[] = {{R"({"league": "Gold", "award": {"value": 5}})", League::Gold, true},
                          {R"({"league": "gold"})", League::Gold, false},
                          {R"({"league": 3, "award": 500})", League::Gold, false},
                          {R"({"award": {"value": 5, "currency": 1}})", League::None, true}};
    for (const Case& c : cases) {
        const Json object = Json::parse(c.json);
        const auto model = Leagues::LeagueModel::Create(&object);
        ASSERT_TRUE(model.has_value()) << c.json;
        EXPECT_EQ(model->League(), c.league) << c.json;
        EXPECT_EQ(model->Award().has_value(), c.award) << c.json;
    }
    // A Json holding null and a null pointer are two different inputs; neither yields a model.
    const Json null;
    EXPECT_FALSE(Leagues::LeagueModel::Create(&null).has_value());
    EXPECT_FALSE(Leagues::LeagueModel::Create(nullptr).has_value());
}

TEST_F(LeaguesTest, APlayerAwardWaitsAboveTheLastLeagueWithAnAwardOfSomeValue) {
    struct Case {
        const char* award;
        League league;
        League last;
        bool available;
    };
    // With 500 on offer, Gold over a last league of Silver waits, while Gold over Gold and Silver
    // under Gold do not. A value of 0 in either currency counts as no award, and the text null
    // parses to a model without one.
    const Case cases[] = {{R"({"value": 500, "currency": "Gold"})", League::Gold, League::Silver, true},
                          {R"({"value": 500, "currency": "Gold"})", League::Gold, League::Gold, false},
                          {R"({"value": 500, "currency": "Gold"})", League::Silver, League::Gold, false},
                          {R"({"value": 0, "currency": "Gold"})", League::Gold, League::Silver, false},
                          {R"({"value": 0, "currency": "Silver"})", League::Gold, League::Silver, false},
                          {"null", League::Gold, League::Silver, false}};
    for (const Case& c : cases) {
        // Json::array keeps the single league entry inside a list; a bare object in its place
        // would be refused as a table.
        Json section = {{"isEnabled", true}, {"playerLeagues", Json::array({{{"league", "Gold"}, {"award", Json::parse(c.award)}}})}};
        Leagues::Load(&section);
        ProfileInfo::League = c.league;
        ProfileInfo::LastLeague = c.last;
        EXPECT_EQ(Leagues::PlayerLeagueAwardAvailable(), c.available) << c.award << " " << EnumNames::Name(c.last);
        // No clan is joined in this test, so the combined answer has to follow the player's.
        EXPECT_EQ(Leagues::AnyLeagueAwardAvailable(), c.available);
    }
}

TEST_F(LeaguesTest, AClanAwardIsTheCommandersAndThePlayersOwnLeagueIsLeftAside) {
    // The player's own Gold over Silver would earn 500 here, so a false answer below can only come
    // from being in a clan.
    LoadText(R"({"isEnabled": true,
                 "playerLeagues": [{"league": "Gold", "award": {"value": 500, "currency": "Gold"}}],
                 "clanLeagues": [{"league": "Silver", "award": {"value": 50, "currency": "Gold"}}]})");
    ProfileInfo::League = League::Gold;
    ProfileInfo::LastLeague = League::Silver;
    JoinClan(League::Silver, League::Bronze, "Fighter");
    EXPECT_FALSE(Leagues::PlayerLeagueAwardAvailable()) << "in a clan";
    EXPECT_FALSE(Leagues::AnyLeagueAwardAvailable()) << "a fighter";
    EXPECT_EQ(Leagues::CurrentPlayerOrClanLeague(), League::Silver);

    // Only the rank differs from the fighter's clan above, which shows that the rank alone opens
    // the award.
    JoinClan(League::Silver, League::Bronze, "Commander");
    EXPECT_TRUE(Leagues::ClanLeagueAwardAvailable());
    JoinClan(League::Silver, League::Silver, "Commander");
    EXPECT_FALSE(Leagues::ClanLeagueAwardAvailable());
    // Gold is above Bronze, but the clan table lists only Silver; the Gold entry of the player
    // table must not stand in for it.
    JoinClan(League::Gold, League::Bronze, "Commander");
    EXPECT_FALSE(Leagues::ClanLeagueAwardAvailable()) << "no Gold clan league";
}

TEST_F(LeaguesTest, TheProfilesClanInfoBringsTheClanWithItsRank) {
    LoadText(R"({"isEnabled": true, "clanLeagues": [{"league": "Silver", "award": {"value": 50, "currency": "Gold"}}]})");
    // This goes the way a profile update does: 2 becomes Silver, and the rank is recognised in
    // capitals.
    ProfileInfo::ApplyProfileChanges(Json::parse(R"({"ClanInfo": {"id": 7, "name": "A", "league": 2, "lastLeague": 1, "rank": "COMMANDER"}})"));
    ASSERT_NE(ProfileInfo::clan, nullptr);
    EXPECT_EQ(ProfileInfo::clan->league, League::Silver);
    EXPECT_EQ(ClanInfo::ProfileRank(), ClanInfo::Rank::Commander);
    EXPECT_TRUE(Leagues::ClanLeagueAwardAvailable());

    // Everything but the rank is the same, so skipping the update because the clan looks equal
    // would leave a Commander behind and keep the award open.
    ProfileInfo::ApplyProfileChanges(Json::parse(R"({"ClanInfo": {"id": 7, "name": "A", "league": 2, "lastLeague": 1, "rank": "Fighter"}})"));
    EXPECT_EQ(ClanInfo::ProfileRank(), ClanInfo::Rank::Fighter) << "an equal clan with a new rank";
    EXPECT_FALSE(Leagues::ClanLeagueAwardAvailable());
    // An empty ClanInfo object means leaving the clan, not keeping the last one.
    ProfileInfo::ApplyProfileChanges(Json::parse(R"({"ClanInfo": {}})"));
    EXPECT_EQ(ProfileInfo::clan, nullptr);
}

}  // namespace
