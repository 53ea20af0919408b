// The bank page of every Ugrastan hangar lists the offer wall's entry only while the wall has
// content; a tap on the entry shows the wall, unless the list is being swiped.
#include "src/services/offer_wall_item.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/scene_searches.h"
#include "platform/sdk/offer_wall.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "src/data/game_data.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/bank_page.h"
#include "src/installers/links_installer.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

// Makes the bank the active page and then looks it up by name among the pager's pages. Returns
// null both when no page has that name and when the page found is not a BankPage, so callers check
// the result first.
BankPage* OpenBank() {
    GUIPager::SetActivePage(BankPage::kPageName);
    for (const GUIPager::Page& page : GUIPager::Instance()->pages) {
        if (page.name == BankPage::kPageName) return dynamic_cast<BankPage*>(page.hangarPage.Get());
    }
    return nullptr;
}

class BankPlacement : public kr_test::HangarPlacementTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BankPlacement, TheBankPageHoldsTheCurrencyListOfTheOfferWallsEntry) {
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    BankPage* bank = OpenBank();
    ASSERT_NE(bank, nullptr);
    // Every link of this chain is used below, so the test stops here if one is missing.
    ASSERT_TRUE(bank->factory && bank->factory->prefab && bank->factory->ScrollableArea());
    EXPECT_TRUE(bank->factory->ScrollableArea()->backgroundUIItem);
    // Makes an entry straight from the prefab, because the list itself stays empty while the wall
    // has no content.
    engine::GameObject* entry = engine::Instantiate(*bank->factory->prefab);
    ASSERT_NE(entry->GetComponent<OfferWallItem>(), nullptr);
    EXPECT_NE(entry->GetComponent<ui::UIItem>(), nullptr);
    EXPECT_EQ(entry->GetComponent<OfferWallItem>()->GetSize(), (engine::Vector2{240.0f, 200.0f}));
}

INSTANTIATE_TEST_SUITE_P(Hangars, BankPlacement,
                         ::testing::Values("scnh_ug_standart", "scnh_ug_standart_ny", "scnh_ug_premium",
                                           "scnh_ug_premium_ny"));

// The fake and the option have to be in place before the scene opens, since the hangar sets the
// wall up as it starts. The bank is already open when a test begins, so content that arrives later
// has to change a list that is on show.
class OfferWallInTheBank : public kr_test::HangarPlacementTest {
protected:
    void SetUp() override {
        sdk::OfferWall::SetCurrent(&service);
        GameData::isOfferWallEnabled = true;
        LinksInstaller::Install();
        Open("scnh_ug_standart");
        ASSERT_NE(scene, nullptr);
        Frames(1);
        bank = OpenBank();
        ASSERT_NE(bank, nullptr);
        Frames(1);
    }
    // Input is reset first, so a touch left down by a test that stopped early does not reach the
    // next one. The fake is withdrawn last, after the base class has done its part.
    void TearDown() override {
        engine::Input::Reset();
        HangarPlacementTest::TearDown();
        sdk::OfferWall::SetCurrent(nullptr);
    }

    // Raises the two notices in the order the wall needs: connected, then content ready. A failed
    // assertion leaves only this helper and not the test, so callers go on to check for the entry
    // themselves.
    void ContentArrives() {
        service.connected = true;
        ASSERT_NE(service.listener(), nullptr) << "the hangar set the wall up";
        service.listener()->OnConnected();
        service.contentReady = true;
        service.listener()->OnContentReady("Bank");
    }
    // Returns null unless the list holds exactly one live item and that item is an OfferWallItem,
    // so a doubled entry fails as a missing one does.
    OfferWallItem* Entry() const {
        const auto& items = bank->factory->Items();
        if (items.size() != 1 || items[0].Get() == nullptr) return nullptr;
        return dynamic_cast<OfferWallItem*>(items[0].Get());
    }
    // Invokes the click directly, without a touch, so it can be used while a simulated finger is
    // busy swiping.
    void Tap(OfferWallItem& entry) { entry.GetComponent<ui::UIItem>()->OnClick.Invoke(); }
    std::size_t Shown() const {
        return static_cast<std::size_t>(std::count(service.calls.begin(), service.calls.end(), "show Bank"));
    }

    sdk::FakeOfferWall service;
    BankPage* bank = nullptr;
};

TEST_F(OfferWallInTheBank, TheEntryComesWithTheContentAndATapShowsTheWall) {
    EXPECT_TRUE(bank->factory->Items().empty()) << "not connected yet";
    ContentArrives();
    OfferWallItem* entry = Entry();
    ASSERT_NE(entry, nullptr) << "announced content rebuilds the open list";
    EXPECT_EQ(entry->ScrollableArea(), bank->factory->ScrollableArea());
    Tap(*entry);
    EXPECT_EQ(Shown(), 1u);

    // The list is left and opened again, because it is opening the page that leaves out a wall
    // without content. The frames let each page change finish.
    service.contentReady = false;
    GUIPager::SetActivePage("MainMenu");
    Frames(1);
    OpenBank();
    Frames(1);
    EXPECT_TRUE(bank->factory->Items().empty()) << "a wall without content is not listed";
}

TEST_F(OfferWallInTheBank, ATapDuringASwipeOfTheListShowsNothing) {
    ContentArrives();
    OfferWallItem* entry = Entry();
    ASSERT_NE(entry, nullptr);
    const auto cameras = engine::FindObjectsOfType<ui::UICamera>(false);
    ASSERT_FALSE(cameras.empty());
    ui::ScrollableArea* area = bank->factory->ScrollableArea();
    // One entry does not fill the visible area, and a list that fits has nothing to scroll. At
    // twice the visible length a swipe can start.
    area->SetContentLength(2.0f * area->VisibleAreaLength());  // as a longer list would be
    // A point of the list's background below the entry.
    const engine::Vector3 below =
        area->backgroundUIItem->transform()->position() + engine::Vector3{0.0f, -180.0f, 0.0f};
    // Touches are given in screen coordinates, so the world position is converted by the camera
    // that shows the list.
    const engine::Vector3 screen = cameras[0]->WorldToScreenPoint(below);
    engine::Input::InjectTouchBegin(0, {screen.x, screen.y});
    Frames(1, 0.02f);
    // The finger moves 40 units up in a frame of its own, after the frame that saw it go down, so
    // the movement is read as a drag.
    engine::Input::InjectTouchMove(0, {screen.x, screen.y + 40.0f});
    Frames(1, 0.02f);
    // Makes sure the swipe has really begun; otherwise a count of 0 below would prove nothing
    // about swiping.
    ASSERT_TRUE(area->IsSwipeScrollingInProgress());
    Tap(*entry);
    EXPECT_EQ(Shown(), 0u);
    engine::Input::InjectTouchEnd(0);
    Frames(1, 0.02f);
    // The same tap on the same entry counts once the finger is up and a frame has passed, so it
    // was the swipe that held back the first one.
    Tap(*entry);
    EXPECT_EQ(Shown(), 1u);
}

}  // namespace
