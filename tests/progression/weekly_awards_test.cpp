// The weekly tournament pages: the announced awards shown one after the other from the hangar's
// start, and the info page of an area's offered awards with the player's place.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "src/core/dispatcher.h"
#include "src/core/json_prefs.h"
#include "src/data/clan.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/sprite_from_res.h"
#include "src/gui/pages/gui_pager.h"
#include "src/progression/leagues.h"
#include "src/progression/weekly_awards.h"
#include "src/progression/weekly_awards_info.h"
#include "src/startup/label_localization_agent.h"
#include "src/startup/localizer.h"
#include "tests/testing/engine_fixture.h"

namespace {

using KR::Models::WeeklyAwardsArea;

// An award as it looks without leagues, with one price in Gold. The "name" key is left out, not
// set to null, when no name is given.
Json Award(int place, int value, const char* name = nullptr) {
    Json award = {{"place", place}, {"price", {{"value", value}, {"currency", "Gold"}}}};
    if (name != nullptr) award["name"] = name;
    return award;
}

// The league form has a "prices" array in place of the single "price"; its entries pair a league
// with a price, and the player's league decides which one counts.
Json LeagueAward(int place, Json prices) { return {{"place", place}, {"prices", std::move(prices)}}; }

// Sets both award pages up without a server: awards are put straight into the static profile and
// game data, and the tests then read the labels back. Leagues are off unless a test turns them on.
class WeeklyAwardsTest : public kr_test::EngineTest {
protected:
    WeeklyAwardsTest() {
        Leagues::isEnabled = false;
        Localizer::Load({{"lblPlace", "%%0"}});
        engine::GameObject* pagerObject = engine::GameObject::Create("Pager");
        // Activated further down, once the three pages have their names and the queueable one has
        // its object.
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        pager->pages.resize(3);
        pager->pages[0].name = "MainMenu";
        pager->pages[1].name = WeeklyAwards::kPageName;
        pager->pages[2].name = WeeklyAwardsInfo::kPageName;

        engine::GameObject* awardsObject = engine::GameObject::Create("WeeklyAwardsPage");
        awards = awardsObject->AddComponent<WeeklyAwards>();
        awards->awardLabel = Label("lblAwardArea");
        awards->regionLabel = Label("lblRegion");
        awards->awardForPlace.awardPlace = Place();
        awards->awardForPlace.awardAmount = Label("lblAmount");
        pager->pages[1].queueablePage = awardsObject;

        info = engine::GameObject::Create("WeeklyAwardsInfoPage")->AddComponent<WeeklyAwardsInfo>();
        info->playerPlace = Place();
        info->lblTimer = Label("lblTimer");
        // The row containers matter as much as the labels: whether a container is active is what
        // tells the tests that the page uses that row.
        for (KR::Models::AwardForPlace& row : info->awardsForPlaces) {
            row.awardContainer = engine::GameObject::Create("Row");
            row.awardPlace = Place();
            row.awardAmount = Label("lblAmount");
        }
        pagerObject->SetActive(true);
        GUIPager::SetActivePage("MainMenu");
        // The window queue is released here once, so in the tests AfterHangarInit and a few frames
        // are enough to bring up a queued award.
        Dispatcher::SendLocalEvent(EventId::OnReadyToStartWindowsQueue);
        Frames(2);
    }
    // These are statics that outlive the fixture. Left alone, a clan would hide the player's place
    // and enabled leagues would change how prices are read in the next test.
    ~WeeklyAwardsTest() override {
        Leagues::isEnabled = false;
        ProfileInfo::clan.reset();
        WeeklyAwardsInfo::ResetWeeklyAwards();
        GameData::tournamentAwardsJSONPrefs.reset();
    }

    static engine::Ref<ui::TextMesh> Label(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<ui::TextMesh>();
    }
    // A place label whose text is its parameter.
    static engine::Ref<LabelLocalizationAgent> Place() {
        // The agent is put on the object that already holds the text mesh, which is why Shown can
        // find the text through the agent's own object.
        auto* agent = Label("lblPlace")->gameObject()->AddComponent<LabelLocalizationAgent>();
        agent->key = "lblPlace";
        return agent;
    }
    static std::string Shown(const engine::Ref<LabelLocalizationAgent>& agent) {
        return agent->gameObject()->GetComponent<ui::TextMesh>()->text();
    }
    static std::string Active() {
        const std::string* name = GUIPager::ActivePageName();
        return name != nullptr ? *name : "";
    }
    // Replaces the offered awards for the areas. The reset follows the assignment so that the page
    // does not go on with awards it took from an earlier section.
    static void Offer(const Json& section) {
        GameData::tournamentAwardsJSONPrefs = std::make_shared<JsonPrefs>(std::make_shared<const Json>(section));
        WeeklyAwardsInfo::ResetWeeklyAwards();
    }
    // The rows shown, as "place amount".
    std::vector<std::string> Rows() const {
        // Hidden rows are left out because their labels may still hold text from an earlier
        // showing. A row for place 1 worth 10 comes back as "1 10".
        std::vector<std::string> shown;
        for (const KR::Models::AwardForPlace& row : info->awardsForPlaces) {
            if (row.awardContainer->activeSelf()) shown.push_back(Shown(row.awardPlace) + " " + row.awardAmount->text());
        }
        return shown;
    }

    WeeklyAwards* awards = nullptr;
    WeeklyAwardsInfo* info = nullptr;
};

// Mended: an award that failed to read ended the queuing and the page never opened; it is skipped.
TEST_F(WeeklyAwardsTest, AnnouncedAwardsShowOneAfterTheOtherAndTheLastAcknowledgeReturnsToTheMainMenu) {
    // Five entries, of which three can be shown: place 0 is refused with an error and the
    // country's string is no award. Clans are written first on purpose, because the pages must
    // come in area order with World ahead of Clans, not in the order written here.
    ProfileInfo::weeklyAwardsDict = {{"clans", Json::array({Award(3, 30)})},
                                     {"world", Json::array({Award(1, 100), Award(0, 5), Award(2, 50)})},
                                     {"country", Json::array({"no object"})}};
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    // Emptied while the event is handled, before a page has opened, so a second start of the
    // hangar finds nothing to queue again.
    EXPECT_TRUE(ProfileInfo::weeklyAwardsDict.empty()) << "shown once per load of the profile";
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Cannot be zero or negative!"));
    Frames(3);
    ASSERT_EQ(Active(), WeeklyAwards::kPageName);

    struct Expected {
        WeeklyAwardsArea area;
        const char* place;
        const char* amount;
    };
    // World keeps its own order around the refused entry, 1 then 2, and the clan award comes last.
    const Expected expected[] = {{WeeklyAwardsArea::World, "1", "100"}, {WeeklyAwardsArea::World, "2", "50"},
                              {WeeklyAwardsArea::Clans, "3", "30"}};
    for (const Expected& shown : expected) {
        EXPECT_EQ(Active(), WeeklyAwards::kPageName);
        EXPECT_EQ(awards->AwardArea(), shown.area);
        EXPECT_EQ(Shown(awards->awardForPlace.awardPlace), shown.place);
        EXPECT_EQ(awards->awardForPlace.awardAmount->text(), shown.amount);
        // Acknowledging closes the current award, and the two frames give the queue time to open
        // the next one. After the third there is none left and the main menu returns.
        awards->TakeWeeklyAwardsBtn();
        Frames(2);
    }
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_EQ(GUIPager::PagesQueueCount(), 0u);
}

TEST_F(WeeklyAwardsTest, ACountryAwardNamesItsRegionAndALeagueAwardShowsTheLeagueItWasWonIn) {
    Leagues::isEnabled = true;
    // The price is picked by the league stored here. The Bronze entry would show "1" in Silver, so
    // "20" with the Gold icon proves the second entry was taken.
    ProfileInfo::LastLeague = League::Silver;
    // A league may be written by name or by number; 2 is matched with League::Silver here.
    const Json prices = Json::array({{{"league", "Bronze"}, {"price", {{"value", 1}, {"currency", "Silver"}}}},
                                     {{"league", 2}, {"price", {{"value", 20}, {"currency", "Gold"}}}}});
    ProfileInfo::weeklyAwardsDict = {{"country", Json::array({LeagueAward(4, prices)})}};
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    Frames(3);
    ASSERT_EQ(Active(), WeeklyAwards::kPageName);
    EXPECT_EQ(awards->AwardArea(), WeeklyAwardsArea::Country);
    EXPECT_EQ(awards->awardForPlace.awardAmount->text(), "20");
    EXPECT_EQ(awards->awardForPlace.moneyIcon.Currency(), ProfileInfo::PriceCurrency::Gold);
}

TEST_F(WeeklyAwardsTest, TheInfoPageShowsUpToFourRowsTheLastForPlacesFourToTen) {
    Json six = Json::array();
    // Places 1 to 6 are worth 99 down to 94, so the amount in a row tells which award filled it.
    for (int place = 1; place <= 6; ++place) six.push_back(Award(place, 100 - place));
    Offer({{"endTime", 1}, {"region", Json::array({Award(1, 10), Award(2, 5)})}, {"world", six},
           {"country", Json::array({Award(1, 7), Award(-1, 1), Award(2, 6)})}});

    // The key is in capitals while the section says "region", so areas are found without regard to
    // case.
    info->ShowWeeklyAwardsInfoPage(7, "REGION", "Bavaria", std::nullopt);
    Frames(1);
    EXPECT_EQ(Active(), WeeklyAwardsInfo::kPageName);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 10", "2 5"}));
    EXPECT_EQ(Shown(info->playerPlace), "7");

    info->ShowWeeklyAwardsInfoPage(std::nullopt, "world", "World", std::nullopt);
    // Four rows are the limit. The fourth takes the award of place 4, worth 96, and is labelled "4
    // - 10"; the awards of places 5 and 6 get no row of their own.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 99", "2 98", "3 97", "4 - 10 96"}));
    // Without a place the label's object is switched off, so the 7 from the call before is no
    // longer seen.
    EXPECT_FALSE(info->playerPlace->gameObject()->activeSelf());

    // Mended: one bad award kept the page shut; it is skipped with its error line.
    info->ShowWeeklyAwardsInfoPage(std::nullopt, "country", "Germany", std::nullopt);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 7", "2 6"}));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Cannot be zero or negative!"));
}

// The hangar scenes have no tutor picture for the page; one set on it shows the title's tutor.
TEST_F(WeeklyAwardsTest, TheInfoPageShowsTheTutorPictureWhenItHasOne) {
    Offer({{"endTime", 1}, {"world", Json::array({Award(1, 10)})}});
    info->ShowWeeklyAwardsInfoPage(std::nullopt, "world", "World", std::nullopt);
    EXPECT_EQ(Active(), WeeklyAwardsInfo::kPageName) << "the picture is optional";

    // The page is shown a second time because the picture is chosen while it is being shown. The
    // name must be a tutor's, and not the variant ending in "_battle".
    info->mainCharacterTexture = engine::GameObject::Create("Tutor")->AddComponent<SpriteFromRes>();
    info->ShowWeeklyAwardsInfoPage(std::nullopt, "world", "World", std::nullopt);
    EXPECT_TRUE(info->mainCharacterTexture->texName.starts_with("tutorCharacter"));
    EXPECT_FALSE(info->mainCharacterTexture->texName.ends_with("_battle"));
}

TEST_F(WeeklyAwardsTest, AClanMemberSeesHisPlaceOnlyOnTheClansBoard) {
    Offer({{"world", Json::array({Award(1, 10)})}, {"clans", Json::array({Award(1, 20)})}});
    // An empty clan is enough, as it is having one that counts. Place 3 is then hidden on the
    // world board and shown on the clans board, whereas a player without a clan sees his place on
    // other boards too.
    ProfileInfo::clan = std::make_shared<Clan>();
    info->ShowWeeklyAwardsInfoPage(3, "world", "", std::nullopt);
    EXPECT_FALSE(info->playerPlace->gameObject()->activeSelf());
    info->ShowWeeklyAwardsInfoPage(3, "clans", "", std::nullopt);
    EXPECT_TRUE(info->playerPlace->gameObject()->activeSelf());
    EXPECT_EQ(Shown(info->playerPlace), "3");
}

TEST_F(WeeklyAwardsTest, TheInfoPageStaysShutWithoutAreaAwardsLeagueOrPrice) {
    Leagues::isEnabled = true;
    // The first award is priced for Gold alone and the second for Silver alone, so neither league
    // finds a price in both.
    const Json gold = Json::array({{{"league", "Gold"}, {"price", {{"value", 9}, {"currency", "Gold"}}}}});
    const Json silver = Json::array({{{"league", "Silver"}, {"price", {{"value", 3}, {"currency", "Gold"}}}}});
    Offer({{"world", Json::array({LeagueAward(1, gold), LeagueAward(2, silver)})}});
    struct Case {
        const char* key;
        std::optional<League> league;
    };
    // In order: the second award lacks a Gold price, no league is given, the area is unknown, the
    // key is empty, and the area is known but not offered.
    const Case cases[] = {{"world", League::Gold}, {"world", std::nullopt}, {"friends", League::Gold}, {"", League::Gold},
                          {"country", League::Gold}};
    for (const Case& c : cases) {
        info->ShowWeeklyAwardsInfoPage(1, c.key, "", c.league);
        // A frame passes before the check so that a page about to open would have the time to do
        // so.
        Frames(1);
        EXPECT_EQ(Active(), "MainMenu") << c.key;
    }
    // A missing price shuts the whole page, even though place 2 has one for Silver. This is unlike
    // an award with a bad place, which is merely skipped.
    info->ShowWeeklyAwardsInfoPage(1, "world", "", League::Silver);
    Frames(1);
    EXPECT_EQ(Active(), "MainMenu") << "the first award has no Silver price";
}

}  // namespace
