// Leaderboard pages and rows from the content's row templates: the layout, the own row, flags,
// the create-clan row and nickname changes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/sprite_collection.h"
#include "platform/ui/text_mesh.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/hangar/pages/pages_services.h"
#include "src/progression/scores_item_clan.h"
#include "src/progression/scores_item_collision.h"
#include "src/progression/scores_item_league_header.h"
#include "src/progression/scores_item_player.h"
#include "src/progression/scores_page_clans.h"
#include "src/progression/scores_page_players.h"
#include "src/social/clan_state_visualizer.h"
#include "src/social/player_state_visualizer.h"
#include "tests/progression/scores_box_fixture.h"

namespace {

// Builds leaderboard pages straight from the row templates, with no server answer involved. The
// fixture makes the box and a scroll area of its own with a view of 100; a page is then filled
// with JSON rows, laid out by Reposition and read back through PageItems. ProfileInfo and the
// dispatcher are static state that the rows follow, so a test sets the level, clan or name itself
// and then lays the page out or sends the notice.
std::shared_ptr<engine::ObjectTemplate> RowTemplate(const std::string& name) {
    return engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/" + name);
}

class ScoresPageTest : public kr_test::ScoresBoxTest {
protected:
    ScoresPageTest() {
        MakeBox();
        area = engine::GameObject::Create("Area")->AddComponent<ui::ScrollableArea>();
        // Three rows come to a length of 136, so a view of 100 leaves 36 units to scroll. Tests
        // whose content must fit raise the view to 300.
        area->SetVisibleAreaLength(100.0f);
    }

    ScoresPagePlayers* PlayersPage(const std::string& placeKey, const std::vector<Json>& rows) {
        // The key goes to Create and to PlaceKey before the first row is added. The flag test
        // relies on it: the same row shows its flag under "world" and hides it under "country".
        auto* page = ScoresPage::Create<ScoresPagePlayers>(placeKey, *area, RowTemplate("ScoresItemPlayer"), nullptr);
        page->PlaceKey = placeKey;
        for (const Json& row : rows) page->AddItem(&row);
        page->Reposition();
        return page;
    }
    // Gives null when the row is of another type, while an index past the end throws from at().
    static ScoresItemPlayer* PlayerAt(const ScoresPage& page, std::size_t index) {
        return dynamic_cast<ScoresItemPlayer*>(page.PageItems().at(index).Get());
    }

    ui::ScrollableArea* area = nullptr;
};

TEST_F(ScoresPageTest, RowsStackDownWithTheSpacingAndKnowTheScrollThatCentresThem) {
    const ScoresPage* page = PlayersPage("world", {PlayerRow(1, 1), PlayerRow(2, 2), PlayerRow(3, 3)});
    EXPECT_FLOAT_EQ(page->ItemHeight(), 40.0f);
    std::vector<float> ys;
    for (const auto& row : page->PageItems()) ys.push_back(row->transform()->localPosition().y);
    // Rows are 40 high and 8 apart, so each starts 48 below the one before.
    EXPECT_EQ(ys, (std::vector<float>{0.0f, -48.0f, -96.0f}));
    // Three rows and the two gaps between them: 3 * 40 + 2 * 8 = 136, with no gap after the last
    // row.
    EXPECT_FLOAT_EQ(page->ContentLength(), 136.0f);
    // The scroll is a share of the 136 - 100 = 36 units that can move. The middle row's centre
    // lies 48 + 20 = 68 down; less half the view, 50, that leaves 18, and 18 / 36 = 0.5.
    EXPECT_FLOAT_EQ(page->PageItems()[1]->ScrollPosition(), 0.5f);
    EXPECT_FLOAT_EQ(page->PageItems()[0]->ScrollPosition(), 0.0f) << "below 0 reads as 0";
    // The last row's centre at 116 would ask for 66 of the 36 units, about 1.83, so the value is
    // held at 1.
    EXPECT_FLOAT_EQ(page->PageItems()[2]->ScrollPosition(), 1.0f);
    // With no rows one spacing is still taken off, 0 * 48 - 8 = -8, so code that uses the length
    // must expect a negative one.
    EXPECT_FLOAT_EQ(PlayersPage("empty", {})->ContentLength(), -8.0f);
}

TEST_F(ScoresPageTest, ContentThatFitsTheViewScrollsNowhereAndPlacesDefaultToTheListPosition) {
    area->SetVisibleAreaLength(300.0f);
    // Place 0 means that the row brings no place, and its position in the list, counted from 1, is
    // used instead.
    const ScoresPage* page = PlayersPage("world", {PlayerRow(1, 0), PlayerRow(kOwnId, 0)});
    EXPECT_EQ(page->PageItems()[1]->Place(), 2);
    EXPECT_EQ(PlayerAt(*page, 1)->nameLabel->text(), "^CFFFFFFFF2^CFFCC33FF. Me");
    // Two rows are 88 long in a view of 300. There is no range to take a share of, so each row
    // reads 0 instead of a share of 88 - 300.
    for (const auto& row : page->PageItems()) EXPECT_FLOAT_EQ(row->ScrollPosition(), 0.0f);
    EXPECT_EQ(page->HighlightedItem(), page->PageItems()[1].Get());
}

// Another player's nickname cannot colour its row: its own codes are not shown.
TEST_F(ScoresPageTest, AColourCodeInAnotherPlayersNicknameIsNotShown) {
    area->SetVisibleAreaLength(300.0f);
    Json row = PlayerRow(1, 1);
    // The second code is nested: taking "^CFF0000FF" out of the middle joins "^C" and "0000FFFF"
    // into a new code. One pass over the name would leave that code standing; "Green" comes out
    // only if the joined code goes too.
    row["nickName"] = "^C00FF00FFGr^C^CFF0000FF0000FFFFeen";
    const ScoresPage* page = PlayersPage("world", {row});
    EXPECT_TRUE(PlayerAt(*page, 0)->nameLabel->text().ends_with(". Green")) << PlayerAt(*page, 0)->nameLabel->text();
}

TEST_F(ScoresPageTest, FlagsShowOnTheWorldPageOnlyWithUnknownAsXx) {
    const ScoresPage* world = PlayersPage("world", {PlayerRow(1, 1, "GB"), PlayerRow(2, 2, "UNKNOWN"), PlayerRow(3, 3, "")});
    auto flags = std::make_shared<ui::SpriteCollection>();
    for (const char* name : {"gb", "xx"}) flags->Add(name, {1.0f, 1.0f, 0.0f});
    for (std::size_t i = 0; i < 2; ++i) {
        ScoresItemPlayer* row = PlayerAt(*world, i);
        // Both rows start on "gb", so the second can end on "xx" only if SetCountryCode changes
        // it.
        row->sprFlag->SetSprite(flags, "gb");
        // Setting the same code again makes the row look up its flag in the test's collection,
        // which did not exist when the page was built.
        row->SetCountryCode(row->CountryCode());
        EXPECT_TRUE(row->sprFlag->gameObject()->activeSelf());
    }
    EXPECT_EQ(PlayerAt(*world, 0)->sprFlag->spriteId(), flags->GetSpriteIdByName("gb"));
    EXPECT_EQ(PlayerAt(*world, 1)->sprFlag->spriteId(), flags->GetSpriteIdByName("xx"));
    // An empty code hides the flag, whereas "UNKNOWN" counts as a code and gets a picture.
    EXPECT_FALSE(PlayerAt(*world, 2)->sprFlag->gameObject()->activeSelf());
    const ScoresPage* country = PlayersPage("country", {PlayerRow(1, 1, "GB")});
    EXPECT_FALSE(PlayerAt(*country, 0)->sprFlag->gameObject()->activeSelf());
}

TEST_F(ScoresPageTest, TheCreateClanRowEndsAClansPageForAPlayerWhoMayFoundOne) {
    struct Case {
        int level;
        bool inClan;
        bool invited;
    };
    // Level 4 without a clan is the one case that gets the row; level 3 and clan membership each
    // rule it out alone.
    for (const Case c : {Case{4, false, true}, Case{3, false, false}, Case{4, true, false}}) {
        ProfileInfo::level = c.level;
        ProfileInfo::clan = c.inClan ? std::make_shared<Clan>() : nullptr;
        auto* page = ScoresPage::Create<ScoresPageClans>("clans", *area, RowTemplate("ScoresItemClan"), nullptr);
        const Json clans[] = {{{"id", 1}, {"name", "A"}}, {{"id", 2}, {"name", "B"}}};
        for (const Json& clan : clans) page->AddItem(&clan);
        page->Reposition();
        // The create-clan row comes after the clans, so it is looked for as the last child.
        // Without it the last child is a plain clan row, and GetComponent gives null.
        const engine::Transform* last = page->transform()->GetChild(page->transform()->childCount() - 1);
        const bool invited = last->gameObject()->GetComponent<ScoresItemCreateClan>() != nullptr;
        EXPECT_EQ(invited, c.invited) << "level " << c.level;
        if (invited) {
            EXPECT_FLOAT_EQ(last->localPosition().y, -96.0f);
            // Two clan rows take 2 * 40 + 8 = 88; the create-clan row adds its own height of 60
            // and one more gap of 8.
            EXPECT_FLOAT_EQ(page->ContentLength(), 88.0f + 60.0f + 8.0f);
        }
        // The create-clan row is a child of the page but not one of its items, so a walk over
        // PageItems does not meet it.
        EXPECT_EQ(page->PageItems().size(), 2u);
    }
}

TEST_F(ScoresPageTest, ANicknameChangeRenamesTheOwnRowsOfPlayerPagesAtOnce) {
    const ScoresPage* page = PlayersPage("world", {PlayerRow(1, 1), PlayerRow(kOwnId, 2)});
    ProfileInfo::playerName = "Renamed";
    // The rows take the new name inside this call, with no frame run in between.
    Dispatcher::SendLocalEvent(EventId::NickNameChanged);
    EXPECT_EQ(PlayerAt(*page, 1)->Player().NickName(), "Renamed");
    EXPECT_TRUE(PlayerAt(*page, 1)->nameLabel->text().ends_with(". Renamed"));
    EXPECT_EQ(PlayerAt(*page, 0)->Player().NickName(), "P1");
}

TEST_F(ScoresPageTest, ALeagueHeaderWithoutItsPartsLogsAndGoesOn) {
    // The component is added bare, without the template, so its label and cup sprite are unset.
    // Init logs an error for each, still stores the league and returns the header.
    auto* header = engine::GameObject::Create("Header")->AddComponent<ScoresItemLeagueHeader>();
    EXPECT_EQ(header->Init(League::Silver)->LeagueOf(), League::Silver);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lblLeagueHeader is null"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "leagueCupSprite is null"));
}

TEST_F(ScoresPageTest, RowFramesShowThePlayersStateAndTheOwnRowFollowsTheVipStatus) {
    Json vip = PlayerRow(2, 2);
    vip["isVip"] = true;
    const ScoresPage* page = PlayersPage("world", {PlayerRow(1, 1), vip, PlayerRow(kOwnId, 3)});
    const auto state = [&](std::size_t index) {
        EXPECT_NE(PlayerAt(*page, index)->CollisionHandler(), nullptr);
        return static_cast<int>(PlayerAt(*page, index)->playerStateVisualizer->State());
    };
    // The state works as a set of bits: another player's row reads 1, or 16 when he is a VIP, and
    // the own row reads 2, or 2 + 16 = 18 as a VIP.
    EXPECT_EQ(state(0), 1);
    EXPECT_EQ(state(1), 16);
    EXPECT_EQ(state(2), 2);
    ProfileInfo::SetIsPlayerVIP(true);
    EXPECT_EQ(state(2), 18);
    EXPECT_EQ(state(0), 1);
    ProfileInfo::SetIsPlayerVIP(false);
}

// Mended: the own row of a page built while the box was off never woke, so its destruction left
// its VIP subscription behind, and the next VIP notice called a destroyed row.
TEST_F(ScoresPageTest, AnOwnRowThatNeverWokeStopsFollowingTheVipStatusWhenDestroyed) {
    // The area is switched off before the page is made under it. Switching it on at any point
    // would wake the row and lose the case.
    area->gameObject()->SetActive(false);
    ScoresPage* page = PlayersPage("world", {PlayerRow(kOwnId, 1)});
    ASSERT_NE(PlayerAt(*page, 0), nullptr);
    engine::Object::DestroyImmediate(page->gameObject());
    // No check follows: the test passes when neither notice reaches the destroyed row.
    ProfileInfo::SetIsPlayerVIP(true);
    ProfileInfo::SetIsPlayerVIP(false);
}

// The clan site as the rows see it.
class RecordedClanPages : public PagesServices {
public:
    void OpenClansWebPage() override { ++opened; }
    int opened = 0;
};

TEST_F(ScoresPageTest, TheOwnClanIsMarkedAndTheCreateClanRowOpensTheClanPages) {
    RecordedClanPages site;
    UpwardLink<PagesServices>::Install(&site);
    ProfileInfo::level = 4;
    auto* page = ScoresPage::Create<ScoresPageClans>("clans", *area, RowTemplate("ScoresItemClan"), nullptr);
    const Json clans[] = {{{"id", 1}, {"name", "A"}}, {{"id", 2}, {"name", "B"}}};
    ProfileInfo::clan = std::make_shared<Clan>();
    ProfileInfo::clan->id = 2;
    for (const Json& clan : clans) page->AddItem(&clan);
    const auto mark = [&](std::size_t index) {
        return dynamic_cast<ScoresItemClan*>(page->PageItems().at(index).Get())->clanStateVisualizer->State();
    };
    EXPECT_EQ(mark(0), ClanVisualState::None);
    EXPECT_EQ(mark(1), ClanVisualState::Self);

    ProfileInfo::clan = nullptr;
    // Without a clan, at level 4, the next layout adds the create-clan row, even though the page
    // was filled while the player had a clan.
    page->Reposition();
    const engine::Transform* last = page->transform()->GetChild(page->transform()->childCount() - 1);
    auto* invitation = last->gameObject()->GetComponent<ScoresItemCreateClan>();
    ASSERT_NE(invitation, nullptr);
    invitation->UiItem()->OnClick.Invoke();
    EXPECT_EQ(site.opened, 1);
    // The link was given the address of a local, so it is cleared before that local goes.
    UpwardLink<PagesServices>::Install(nullptr);
}

}  // namespace
