// The leaderboard box's receipt of a score answer, on the box its template makes: pages by time
// span and area built over frames, the own rows, the panels hidden for what the answer lacks, the
// page it opens on, and the answers it survives.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/scrollable_area.h"
#include "src/data/profile_info.h"
#include "src/gui/containers/panel_switch.h"
#include "src/progression/leagues.h"
#include "src/progression/scores_item_league_header.h"
#include "src/progression/scores_item_player.h"
#include "src/progression/scores_page.h"
#include "tests/progression/scores_box_fixture.h"

namespace {

using engine::LogLevel;

// Hands score answers, written as JSON, to a box made from its template and checks what it builds.
// Receive runs frames until the pages are filled; they are then found by time span and area, as in
// "week_world", and the page on show is read from the left and top switchers. The own rows, kept
// by span and then area, affect both the opening page and the first scroll. ProfileInfo and
// Leagues::isEnabled are static, so a test sets them before Receive.
class ScoresReceiptTest : public kr_test::ScoresBoxTest {
protected:
    ScoresReceiptTest() { MakeBox(); }

    bool Hidden(PanelSwitch* switcher, const std::string& key) const {
        for (const auto& panel : switcher->panels) {
            if (panel.key == key) return panel.isHidden;
        }
        // An unknown key fails the test at once, so a mistyped one cannot pass as a visible panel
        // through the false returned below.
        ADD_FAILURE() << "no panel " << key;
        return false;
    }
    std::string Current(PanelSwitch* switcher) const {
        const auto* panel = switcher->CurrentPanel();
        // Having no current panel reads as an empty key, so the comparison fails with a message
        // instead of following a null pointer.
        return panel != nullptr ? panel->key : "";
    }
    ScoresPage* Page(const std::string& key) const {
        const auto found = box->Pages().find(key);
        return found != box->Pages().end() ? found->second.Get() : nullptr;
    }
};

TEST_F(ScoresReceiptTest, PagesAreBuiltARowAFrameAndThePlayersOwnRowsAreKept) {
    // Board(5, 2) gives five rows with the own row in place 2, and a place of 0 gives a board
    // without an own row.
    const Json stats = {{"week", {{"world", Leaf("World", Board(5, 2))}, {"country", Leaf("GB", Board(4, 0))}}},
                        {"allTime", {{"world", Leaf("World", Board(3, 3))}}}};
    // The boards hold 5 + 4 + 3 rows. At a frame for each row and one more for each page, the
    // receipt takes at least 15 frames.
    const int frames = Receive(stats);
    // 12 rows on 3 pages.
    EXPECT_GE(frames, 12 + 3);
    ASSERT_EQ(box->Pages().size(), 3u);
    ASSERT_NE(Page("week_world"), nullptr);
    EXPECT_EQ(Page("week_world")->PageItems().size(), 5u);
    EXPECT_EQ(Page("week_world")->gameObject()->name(), "Content_week_world");
    const auto& own = box->HighlightedItemByAreaByTime();
    ASSERT_TRUE(own.at("week").at("world"));
    EXPECT_EQ(own.at("week").at("world")->Place(), 2);
    // The entry is there but empty: a board without an own row still gets its key, so at() does
    // not throw.
    EXPECT_FALSE(own.at("week").at("country"));
    EXPECT_EQ(own.at("allTime").at("world")->Place(), 3);
    EXPECT_NE(ScoresController::ScoresData(), nullptr);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_TRUE(ScoresSource().IsScoresReceived());
}

struct PreferredCase {
    const char* name;
    std::vector<std::pair<const char*, int>> weekPlaces;  // area, own place (0: no own row)
    const char* span;
    const char* area;
};

class ScoresPreferredPage : public ScoresReceiptTest, public ::testing::WithParamInterface<PreferredCase> {};

// A board qualifies when the own row is missing or lies beyond the threshold. With places 3, 2, 1
// and 7 only the city does; with 3, 2, 1 and 4 none does, and the city is left as the last one
// tried.
TEST_P(ScoresPreferredPage, OpensOnTheFirstBoardWithoutTheOwnRowAmongTheTopFive) {
    Json week = Json::object();
    for (const auto& [area, place] : GetParam().weekPlaces) week[area] = Leaf(area, Board(8, place));
    Receive({{"week", week}});
    EXPECT_EQ(Current(box->leftSwitcher.Get()), GetParam().span);
    EXPECT_EQ(Current(box->topSwitcher.Get()), GetParam().area);
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Places, ScoresPreferredPage,
    ::testing::Values(
        PreferredCase{"CityBeyondTheThreshold", {{"world", 3}, {"country", 2}, {"region", 1}, {"city", 7}}, "week", "city"},
        PreferredCase{"NoneQualifiesTheLastPairWins", {{"world", 3}, {"country", 2}, {"region", 1}, {"city", 4}}, "week", "city"},
        PreferredCase{"NoOwnRowQualifies", {{"world", 1}, {"country", 0}}, "week", "country"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoresReceiptTest, AClanMemberOpensOnClansAndAFriendsPlaceBeyondTheThresholdOnFriends) {
    // The own row at place 7 would let the world page qualify, so clans can come first only
    // because of the player's clan.
    const Json stats = {{"week", {{"world", Leaf("World", Board(8, 7))}, {"clans", Leaf("Clans", Json::array({{{"id", 3}, {"place", 1}}}))}}}};
    ProfileInfo::clan = std::make_shared<Clan>();
    Receive(stats);
    EXPECT_EQ(Current(box->topSwitcher.Get()), "clans");

    ProfileInfo::clan = nullptr;
    // A new box starts without the pages and the panel choice of the first receipt.
    MakeBox();
    const Json friendRow = PlayerRow(kOwnId, 6);
    box->friendsScores->AddItem(&friendRow);
    // The friends list is filled and laid out before the answer comes, because the opening page is
    // chosen during the receipt. Place 6 is beyond the threshold, and friends then go before the
    // world page with its place 7.
    ASSERT_NE(box->friendsScores->Reposition(), nullptr);
    Receive(stats);
    EXPECT_EQ(Current(box->topSwitcher.Get()), "friends");
}

TEST_F(ScoresReceiptTest, PanelsTheAnswerLacksAreHiddenButNeverFriends) {
    // Country and city carry the same label, "UNKNOWN", but only the city panel is hidden for it;
    // the region has a place name and stays.
    const Json stats = {{"week", {{"country", Leaf("UNKNOWN", Board(2, 1))},
                                  {"city", Leaf("UNKNOWN", Board(2, 1))},
                                  {"region", Leaf("Somewhere", Board(2, 1))}}}};
    Receive(stats);
    PanelSwitch* areas = box->topSwitcher.Get();
    EXPECT_TRUE(Hidden(areas, "world")) << "no time span has world";
    EXPECT_FALSE(Hidden(areas, "country"));
    EXPECT_TRUE(Hidden(areas, "city"));
    EXPECT_FALSE(Hidden(areas, "region"));
    EXPECT_TRUE(Hidden(areas, "clans")) << "no page under any time span";
    EXPECT_FALSE(Hidden(areas, "friends"));
    EXPECT_TRUE(Hidden(box->leftSwitcher.Get(), "allTime")) << "the current area has no all-time page";
}

TEST_F(ScoresReceiptTest, WithLeaguesOnePageHoldsEachLeagueUnderItsHeader) {
    Leagues::isEnabled = true;
    // With leagues on, the answer has one more level on the outside: league, then time span, then
    // area. Both leagues land on the one "week_world" page.
    const Json stats = {
        {"gold", {{"week", {{"world", Leaf("A", Json::array({PlayerRow(1, 1)}))}}}}},
        {"silver", {{"week", {{"world", Leaf("B", Json::array({PlayerRow(2, 1), PlayerRow(3, 2)}))}}}}}};
    Receive(stats);
    ASSERT_EQ(box->Pages().size(), 1u);
    const ScoresPage* page = Page("week_world");
    ASSERT_NE(page, nullptr);
    std::vector<std::string> rows;
    for (const auto& item : page->PageItems()) {
        // Headers and players are items of the same list, so the casts tell them apart, and the
        // list's order is the order on the page.
        if (const auto* header = dynamic_cast<const ScoresItemLeagueHeader*>(item.Get())) {
            rows.push_back(std::string(EnumNames::Name(header->LeagueOf())) + " header");
        } else if (const auto* player = dynamic_cast<const ScoresItemPlayer*>(item.Get())) {
            rows.push_back("r" + std::to_string(player->Player().Id()));
        }
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Gold header", "r1", "Silver header", "r2", "r3"}));
    // The label is the one from the gold board; silver's "B" does not replace it.
    EXPECT_EQ(box->topSwitcher->panels[0].secondLabel, "A");
}

// Mended: a bad area or an empty league used to stop the receipt or leave the page unlaid.
TEST_F(ScoresReceiptTest, ABadAreaOrAnEmptyLeagueCostsOnlyItselfAndTheBoxStillShows) {
    Leagues::isEnabled = true;
    // Gold's board is empty, which costs an error line and leaves no gold header behind; silver is
    // then built as usual.
    const Json stats = {
        {"gold", {{"week", {{"world", Leaf("A", Json::array())}}}}},
        {"silver", {{"week", {{"world", Leaf("A", Json::array({PlayerRow(kOwnId, 4)}))}}}}}};
    ASSERT_GT(Receive(stats), 0);
    ASSERT_NE(Page("week_world"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't get Gold league leaderboard for week - world"));
    EXPECT_EQ(Page("week_world")->PageItems().size(), 2u) << "the silver header and its row";
    ASSERT_TRUE(box->HighlightedItemByAreaByTime().at("week").at("world"));
    EXPECT_GT(Page("week_world")->ContentLength(), 0.0f) << "laid out";

    Leagues::isEnabled = false;
    MakeBox();
    // Here the world entry is a number instead of an object. It gets an error line and an empty
    // own-row entry, and the country page is still built.
    ASSERT_GT(Receive({{"week", {{"world", 5}, {"country", Leaf("GB", Board(2, 1))}}}}), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Data is null"));
    EXPECT_FALSE(box->HighlightedItemByAreaByTime().at("week").at("world"));
    EXPECT_NE(Page("week_country"), nullptr);
}

TEST_F(ScoresReceiptTest, APageTakesAThousandRowsAtMostAndSkipsRowsThatAreNoObjects) {
    Json rows = Board(1001, 0);
    // The array now has 1002 entries: the number 17 and 1001 rows. The number is skipped without
    // using up a place, so the page still reaches the full 1000, and the last row is cut.
    rows.insert(rows.begin(), 17);
    // At a row a frame this receipt needs over a thousand frames, hence the larger limit.
    Receive({{"week", {{"world", Leaf("World", rows)}}}}, 3000);
    ASSERT_NE(Page("week_world"), nullptr);
    EXPECT_EQ(Page("week_world")->PageItems().size(), ScoresController::kMaxRowsPerPage);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "cut at 1000 rows"));
}

TEST_F(ScoresReceiptTest, SwitchingAwayAndBackRestoresTheScrollAndTheFirstShowingScrollsToTheOwnRow) {
    ProfileInfo::level = 20;
    Receive({{"week", {{"world", Leaf("World", Board(20, 15))}, {"country", Leaf("GB", Board(20, 0))}}}});
    box->topSwitcher->SwitchTo("world");
    Frames(2);
    ui::ScrollableArea* area = box->scrollableArea.Get();
    // The first showing goes to the own row, which is at place 15 of 20 here.
    EXPECT_FLOAT_EQ(area->Value(), box->HighlightedItemByAreaByTime().at("week").at("world")->ScrollPosition());
    area->SetValue(0.25f);
    box->topSwitcher->SwitchTo("country");
    Frames(1);
    // Coming back must bring the 0.25 set by hand; scrolling to the own row a second time would
    // lose the player's position.
    box->topSwitcher->SwitchTo("world");
    Frames(1);
    EXPECT_FLOAT_EQ(area->Value(), 0.25f);
}

}  // namespace
