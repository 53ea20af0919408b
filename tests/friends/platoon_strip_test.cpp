// The platoon entries of a hangar's map strip: the create-platoon entry, the open platoons'
// tiles after the last playable map with their creator, time left and expiry, and the creation
// cards of platoon-creation mode.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/battle/map_id.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "src/core/clock.h"
#include "src/core/dispatcher.h"
#include "src/core/event_id.h"
#include "src/core/routine_helper.h"
#include "src/data/game_data.h"
#include "src/data/map_info.h"
#include "src/data/profile_info.h"
#include "src/friends/create_platoon_map_selector_item.h"
#include "src/friends/friends_manager.h"
#include "src/friends/platoon_creation_map_selector_item.h"
#include "src/friends/platoon_map_selector_item.h"
#include "src/friends/platoon_settings.h"
#include "src/friends/platoons_controller.h"
#include "src/battle/random_map_selector_item.h"
#include "src/hangar/pages/map_selection.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/installers/links_installer.h"
#include "tests/data/support/profile_scope.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

constexpr auto kArizonaMap = static_cast<std::int32_t>(MapId::scnb_ug_arizona);
constexpr auto kDesertMap = static_cast<std::int32_t>(MapId::scnb_desert);
constexpr auto kRandomMap = static_cast<std::int32_t>(MapId::random_map);

// Sets up a level 1 player in team mode with platoons enabled, before any scene is opened. Tests
// that need another level or map order change the data and then call OpenStrip.
class PlatoonStripTest : public kr_test::HangarPlacementTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    PlatoonStripTest() {
        LinksInstaller::Install();
        engine::GameObject::Create("Routines")->AddComponent<RoutineHelper>();
        // Arizona open at level 1, the desert from level 3, the random card.
        GameData::allMapsDic = {{kDesertMap, std::make_shared<MapInfo>(kDesertMap, true, 3, false, 2)},
                                {kArizonaMap, std::make_shared<MapInfo>(kArizonaMap, true, 1, false, 2)},
                                {kRandomMap, std::make_shared<MapInfo>(kRandomMap, true, 1, false, 2)}};
        // The level is set before the maps are refreshed. At level 1 Arizona is playable and the
        // desert, which needs level 3, stays locked.
        ProfileInfo::level = 1;
        GameData::UpdateAvailableMaps();
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        GameData::gameModes = std::vector<GameData::GameMode>{GameData::GameMode::Deathmatch, GameData::GameMode::Team};
        // Team mode is the precondition for the create-platoon entry; in deathmatch the strip has
        // none.
        GameData::SetMode(GameData::GameMode::Team);
        PlatoonSettings::isEnabled = true;
        // Whole seconds of the corrected game time. The tests express expiry times relative to it,
        // such as now + 125 for a platoon with 125 seconds left.
        now = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp());
    }
    ~PlatoonStripTest() override {
        // The map tables are static and would otherwise carry this fixture's maps into the next
        // test.
        GameData::allMapsDic.clear();
        GameData::availableMapsDic.clear();
    }

    MapSelection* OpenStrip() {
        Open("scnh_ug_standart");
        auto selection = scene->Resolve<MapSelection>();
        // The pointer is borrowed from the opened scene and must not be used after that scene is
        // gone.
        return selection.get();
    }
    // The open list as the server answered it: Arizona's platoon and an expired one.
    void ListPlatoons(std::int64_t expiry) {
        // The answer goes straight into the controller, so no request is involved. The second
        // platoon expired 5 seconds ago and is there to be dropped, whatever expiry the caller
        // passes for the first.
        const Json answer = {
            {"status", 1},
            {"platoons", Json::array({{{"id", 5}, {"mapName", "scnb_ug_arizona"}, {"expirationTime", expiry},
                                       {"player", {{"id", 9}, {"nickName", "Creator"}}}},
                                      {{"id", 6}, {"mapName", "scnb_ug_arizona"}, {"expirationTime", now - 5}}})}};
        PlatoonsController::Instance()->OnPlatoonsList(&answer, true);
    }
    template <class T>
    static T* At(const MapSelection& strip, std::size_t index) {
        // An index past the end and an entry of another type both give null, so a single null
        // check covers position and kind.
        return index < strip.MapSelectors().size() ? dynamic_cast<T*>(strip.MapSelectors()[index].Get()) : nullptr;
    }

    std::int64_t now = 0;
};

TEST_F(PlatoonStripTest, TheCreateEntryComesFirstAndOpenPlatoonsFollowTheLastPlayableMap) {
    MapSelection* strip = OpenStrip();
    ASSERT_NE(strip, nullptr);
    // At level 1 the desert is shown though it cannot be played, which lets the next step tell
    // "after the last playable map" from "at the end".
    ASSERT_EQ(strip->MapSelectors().size(), 3u) << "create, Arizona, the locked desert";
    EXPECT_NE(At<CreatePlatoonMapSelectorItem>(*strip, 0), nullptr);

    ListPlatoons(now + 125);
    ASSERT_EQ(strip->MapSelectors().size(), 4u) << "the expired platoon is left out";
    // The order is now create at 0, Arizona at 1, the platoon at 2 and the locked desert at 3.
    PlatoonMapSelectorItem* tile = At<PlatoonMapSelectorItem>(*strip, 2);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->gameObject()->name(), "Platoon scnb_ug_arizona");
    EXPECT_EQ(tile->creator->text(), "Creator");
    EXPECT_FALSE(tile->remainingTime->text().empty());
    // Neighbouring entries stand 560 apart; the tile is measured against Arizona's card directly
    // before it.
    EXPECT_FLOAT_EQ(tile->transform()->localPosition().x - strip->MapSelectors()[1]->transform()->localPosition().x, 560.0f);
    // A second answer with the same platoon refreshes the tile in place.
    ListPlatoons(now + 300);
    EXPECT_EQ(strip->MapSelectors().size(), 4u);
    // The same pointer shows that the tile was kept. A strip that destroyed and rebuilt it would
    // also have four entries, but another object at index 2.
    EXPECT_EQ(At<PlatoonMapSelectorItem>(*strip, 2), tile);
}

TEST_F(PlatoonStripTest, TheCreateEntryStandsSecondBehindARandomCardListedFirst) {
    // Level 3 opens the desert as well. Since level and order are changed after the fixture
    // computed the available maps, they have to be computed again before the strip opens.
    ProfileInfo::level = 3;
    GameData::allMapsDic[kRandomMap]->order = -1;  // the server lists it first
    GameData::UpdateAvailableMaps();
    MapSelection* strip = OpenStrip();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->MapSelectors().size(), 4u) << "random, create, Arizona, the desert";
    EXPECT_NE(At<RandomMapSelectorItem>(*strip, 0), nullptr);
    EXPECT_NE(At<CreatePlatoonMapSelectorItem>(*strip, 1), nullptr);
}

TEST_F(PlatoonStripTest, ATeamModeOnlyEntryAndCreationModeShowsACreationCardPerMap) {
    MapSelection* strip = OpenStrip();
    ASSERT_NE(strip, nullptr);
    GameData::SetMode(GameData::GameMode::Deathmatch);
    // The strip is given one frame to take up the changed mode before its entries are read.
    Frames(1);
    for (const auto& entry : strip->MapSelectors()) EXPECT_EQ(dynamic_cast<CreatePlatoonMapSelectorItem*>(entry.Get()), nullptr);

    GameData::SetMode(GameData::GameMode::Team);
    Frames(1);
    strip->SetPlatoonCreationMode(true);
    // The cards are read without a frame in between, so switching the mode on has to rebuild the
    // strip at once. The desert gets a card although level 1 has not unlocked it.
    ASSERT_EQ(strip->MapSelectors().size(), 2u) << "Arizona and the desert, no random card";
    for (const auto& entry : strip->MapSelectors()) {
        EXPECT_NE(dynamic_cast<PlatoonCreationMapSelectorItem*>(entry.Get()), nullptr);
    }
    GameData::SetMode(GameData::GameMode::Deathmatch);
    Frames(1);
    EXPECT_FALSE(strip->PlatoonCreationMode()) << "leaving team battles leaves the mode";
}

TEST_F(PlatoonStripTest, WithoutAFriendTheCreateEntryOnlySaysSo) {
    MapSelection* strip = OpenStrip();
    ASSERT_NE(strip, nullptr);
    CreatePlatoonMapSelectorItem* create = At<CreatePlatoonMapSelectorItem>(*strip, 0);
    ASSERT_NE(create, nullptr);
    // No friends answer has been applied in this test, so the click must leave creation mode off.
    create->OnClick();
    EXPECT_FALSE(strip->PlatoonCreationMode());
}

// A creation card shows the platoon's price, and none for a free one.
struct CardPrice {
    std::int32_t gold = 0;
    bool shown = false;
};

// Reuses the strip's setup with a price as parameter. The tests of the base fixture are not run
// again for it, because they are registered to PlatoonStripTest alone.
class PlatoonCreationPriceTest : public PlatoonStripTest, public ::testing::WithParamInterface<CardPrice> {};

TEST_P(PlatoonCreationPriceTest, WithAnAcceptedFriendTheCreateEntryOpensTheCardsWithThePlatoonsPrice) {
    MapSelection* strip = OpenStrip();
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(FriendsManager::Instance(), nullptr);
    // The friends list fills the leaderboard's friends page.
    engine::Instantiate(*engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Hangar/ScoresBoxWrapper"));
    Frames(1);
    // A successful answer with a single friend. The friend's own status of 1 is what makes
    // HasAcceptedFriends true, the condition for the create entry to open the cards.
    FriendsManager::Apply({{"status", 1}, {"stats", Json::array({{{"id", 4}, {"nickName", "Friend"}, {"status", 1}}})}});
    Frames(5);
    ASSERT_TRUE(FriendsManager::HasAcceptedFriends());
    GUIPager::SetActivePage("MapSelection");
    Frames(1);
    // Set before the click, because the click brings up the cards that display it.
    PlatoonSettings::price = ProfileInfo::Price::Gold(GetParam().gold);
    At<CreatePlatoonMapSelectorItem>(*strip, 0)->OnClick();
    ASSERT_TRUE(strip->PlatoonCreationMode());
    Frames(1);
    // Without this check an empty strip would skip the loop and pass with no card examined.
    ASSERT_FALSE(strip->MapSelectors().empty());
    for (const auto& entry : strip->MapSelectors()) {
        auto* card = dynamic_cast<PlatoonCreationMapSelectorItem*>(entry.Get());
        ASSERT_NE(card, nullptr);
        PriceRendererEx* price = card->platoonCreationPriceRenderer.Get();
        EXPECT_EQ(price->gameObject()->activeSelf(), GetParam().shown);
        // For a free platoon the price display is only required to be hidden; its amount text is
        // not looked at.
        if (GetParam().shown) {
            ASSERT_NE(price->amount, nullptr);
            // After the currency's colour code.
            EXPECT_TRUE(price->amount->text().ends_with(std::to_string(GetParam().gold))) << price->amount->text();
        }
    }
}

// The generator names the runs Free and Priced; test names may hold only letters, digits and
// underscores, so the struct itself could not serve as one.
INSTANTIATE_TEST_SUITE_P(Prices, PlatoonCreationPriceTest, ::testing::Values(CardPrice{0, false}, CardPrice{5, true}),
                         [](const auto& info) { return info.param.shown ? std::string("Priced") : std::string("Free"); });

TEST_F(PlatoonStripTest, ATilesCountdownRunsOnTheUnixClockAndTheTileGoesAtItsExpiry) {
    MapSelection* strip = OpenStrip();
    ASSERT_NE(strip, nullptr);
    GUIPager::SetActivePage("MapSelection");
    Frames(1);
    ListPlatoons(now + 125);
    PlatoonMapSelectorItem* tile = At<PlatoonMapSelectorItem>(*strip, 2);
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->gameObject()->activeInHierarchy());
    EXPECT_EQ(tile->remainingTime->text(), Clock::GetTimerString(125, false));
    // 25 of the 125 seconds pass on the game's clock, so the tile has to read 100. The tick is
    // sent by hand to make it refresh its text without waiting.
    GameData::SetCurrentTimeStamp(GameData::CurrentTimeStamp() + 25.0);
    Dispatcher::SendLocalEvent(EventId::TimerTick);
    EXPECT_EQ(tile->remainingTime->text(), Clock::GetTimerString(100, false));

    // 25 + 101 = 126 seconds after the start, one second beyond the expiry.
    GameData::SetCurrentTimeStamp(GameData::CurrentTimeStamp() + 101.0);
    For(3.0f);
    // With the tile gone the desert moves back to index 2, and the typed lookup gives null for it.
    EXPECT_EQ(At<PlatoonMapSelectorItem>(*strip, 2), nullptr) << "gone at expiry";
}

}  // namespace
