/*
 * Drives RoomInfoManager with page changes, local events and simulated time, and watches the map
 * cards, the connection state and the room-list flag. Opening "MapSelection" starts a connection,
 * and the cards show waiting until the first room list is in. Leaving the page, or staying on it
 * for 40 seconds, ends the connection. The room-list flag is static, so the fixture resets it
 * before and after each test.
 */
#include "src/battle/room_info_manager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/net/network.h"
#include "src/battle/game_manager.h"
#include "src/battle/i_map_selection.h"
#include "src/battle/i_match_makable.h"
#include "src/battle/map_selector_item.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/gui/pages/gui_pager.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

class CountCard : public MapSelectorItem, public IMatchMakable {
public:
    void UpdateRoomStatus(bool showWaitingIndicator) override { waiting = showWaitingIndicator; }
    // Empty until the first update, so a test can tell a card that was never updated from one
    // updated with false.
    std::optional<bool> waiting;
};

class FakeMapSelection : public IMapSelection {
public:
    ui::ScrollableArea* ScrollableArea() const override { return nullptr; }
    const std::vector<engine::Ref<MapSelectorItem>>& MapSelectors() const override { return cards; }
    std::vector<engine::Ref<MapSelectorItem>> cards;
};

class RoomInfoManagerTest : public kr_test::VehicleTest {
protected:
    RoomInfoManagerTest() {
        RoomInfoManager::SetIsReceivedRoomListUpdate(false);
        engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
        // The object stays inactive while the pages are added, so the pager is switched on with
        // its list complete.
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        for (const char* name : {"MainMenu", "MapSelection", "Shop"}) {
            GUIPager::Page page;
            page.name = name;
            page.objects.push_back(engine::GameObject::Create(name));
            pager->pages.push_back(page);
        }
        pagerObject->SetActive(true);

        auto selection = std::make_shared<FakeMapSelection>();
        card = engine::GameObject::Create("Card")->AddComponent<CountCard>();
        selection->cards.push_back(card);
        // A plain item without IMatchMakable, so the manager has to cope with a mixed list.
        selection->cards.push_back(engine::GameObject::Create("Other")->AddComponent<MapSelectorItem>());
        manager = engine::GameObject::Create("RoomInfo")->AddComponent<RoomInfoManager>();
        manager->mapSelection = selection;
        Open("MainMenu");
    }
    // The list came over this test's connection, which ends with its run.
    ~RoomInfoManagerTest() override { RoomInfoManager::SetIsReceivedRoomListUpdate(false); }

    void Open(const std::string& page) {
        GUIPager::SetActivePage(page);
        Step(0.1);
    }
    void Step(double seconds) {
        // Repeated adding of 0.1 may land a hair below the end; without the 1e-9 that would cost
        // one extra frame. Step(0.3) runs three frames.
        for (const double end = now + seconds; now < end - 1e-9;) {
            now += 0.1;
            runtime.RunFrames(1, 0.1f);
        }
    }
    std::string ActivePage() const {
        const std::string* page = GUIPager::ActivePageName();
        return page != nullptr ? *page : std::string();
    }

    CountCard* card = nullptr;
    RoomInfoManager* manager = nullptr;
};

TEST_F(RoomInfoManagerTest, TheCardsWaitUntilTheFirstRoomList) {
    // Set directly and not through Open, which would run a frame: the checks below want the state
    // before time moves.
    GUIPager::SetActivePage("MapSelection");
    EXPECT_EQ(card->waiting, true);
    EXPECT_EQ(net::Network::State(), net::ClientState::Connecting);
    Step(0.3);
    EXPECT_TRUE(net::Network::IsConnected());
    EXPECT_TRUE(RoomInfoManager::IsReceivedRoomListUpdate());
    EXPECT_EQ(card->waiting, false);
}

TEST_F(RoomInfoManagerTest, FortySecondsOnThePageDisconnectToTheMainMenu) {
    Open("MapSelection");
    // Open has already used 0.1 s, so this ends at 39.9 s on the page, and the next step goes to
    // 40.3 s, past the limit.
    Step(39.8);
    EXPECT_EQ(ActivePage(), "MapSelection");
    Step(0.4);
    EXPECT_EQ(ActivePage(), "MainMenu");
    Step(0.2);
    EXPECT_EQ(net::Network::State(), net::ClientState::Disconnected);
    EXPECT_FALSE(RoomInfoManager::IsReceivedRoomListUpdate());
}

TEST_F(RoomInfoManagerTest, LeavingThePageDisconnectsAtOnceAndCancelsTheTimeout) {
    Open("MapSelection");
    Step(20.0);
    Open("Shop");
    Step(0.2);
    EXPECT_EQ(net::Network::State(), net::ClientState::Disconnected);
    // Ends about 50 s after "MapSelection" was opened. A timeout still running would have replaced
    // "Shop" with "MainMenu" by now.
    Step(30.0);
    EXPECT_EQ(ActivePage(), "Shop");
}

TEST_F(RoomInfoManagerTest, AnInstalledVehicleUpdatesTheCardsOnAnyPageAGameModeOnlyOnTheirs) {
    // The fixture left "MainMenu" open, so a change of game mode does not reach the card. The
    // vehicle event does, and it shows waiting because no room list has come yet.
    Dispatcher::SendLocalEvent(EventId::GameModeChanged);
    EXPECT_EQ(card->waiting, std::nullopt);
    Dispatcher::SendLocalEvent(EventId::VehicleInstalled);
    EXPECT_EQ(card->waiting, true);
}

}  // namespace
