// The four Ugrastan hangars hold the notification manager with the window's page, and the window's
// template has a slot for every button kind, its labels, scroll area and aligner; the main menu
// holds the cross-promotion column ending with the more-games button, and the social button; the
// pager has the more-games page with its grid; the run has its deep links.
#include <set>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_searches.h"
#include "platform/ui/sprite_collection.h"
#include "src/gui/pages/dispatched_button.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/money_icon.h"
#include "src/hangar/pages/deep_links.h"
#include "src/hangar/pages/fb_login_button.h"
#include "src/hangar/pages/kroval_apps_flyer_tracker_callbacks.h"
#include "src/hangar/pages/kroval_offers_manager.h"
#include "src/hangar/pages/more_games_controller.h"
#include "src/hangar/pages/notification_window.h"
#include "src/hangar/pages/notifications_manager.h"
#include "src/hangar/pages/our_game_promo_item.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

using Kroval::Notifications::Models::Button;

// Opens each Ugrastan hangar scene and checks that references set in the content point at the
// right objects, so a broken link in a scene or template shows up here and not when a player opens
// the page. The scene's singletons are the way in: from the managers and the pager the tests
// follow references to pages, panels and prefabs. Prefabs are instantiated before their components
// are read. A missing reference stops a test with an ASSERT before it would be dereferenced, while
// plain value checks use EXPECT and go on. The callbacks object is loaded by itself, without a
// hangar.
class PromotionPlacementTest : public kr_test::HangarPlacementTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PromotionPlacementTest, TheHangarHoldsTheNotificationWindow) {
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    NotificationsManager* manager = NotificationsManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->notificationWindowPrefab && manager->notificationWindowParentWrapper);

    const GUIPager::Page* page = nullptr;
    // The pointer goes into the pager's own list, so the list must not change while it is in use.
    // It stays null when no page has the name.
    for (const GUIPager::Page& candidate : GUIPager::Instance()->pages) {
        if (candidate.name == NotificationsManager::kPageName) page = &candidate;
    }
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->queueablePage);
    // The cast makes both sides pointers to the same interface, so the comparison asks whether the
    // page queues through this very manager and not through another object.
    EXPECT_EQ(page->queueablePage->GetComponent<IQueueablePage>(), static_cast<IQueueablePage*>(manager));
    ASSERT_EQ(page->objects.size(), 1u);
    // The page has to switch the same wrapper that the window is created under, or opening the
    // page would leave the window hidden.
    EXPECT_EQ(page->objects[0].Get(), manager->notificationWindowParentWrapper->gameObject());

    NotificationWindow* window = NotificationWindow::Instantiate(*manager->notificationWindowPrefab,
                                                                 manager->notificationWindowParentWrapper.Get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(NotificationWindow::Instance(), window);
    EXPECT_EQ(window->gameObject()->name(), NotificationWindow::kObjectName);
    EXPECT_TRUE(window->lblHeader && window->lblText && window->buttonsUniAligner);
    ASSERT_TRUE(window->scrollableArea);
    EXPECT_TRUE(window->scrollableArea->contentContainer && window->scrollableArea->backgroundUIItem);
    // A set makes the order of the slots irrelevant and lets a kind appear twice, while a missing
    // or an unexpected kind fails the comparison.
    std::set<Button> kinds;
    for (const auto& slot : window->windowButtons) {
        ASSERT_TRUE(slot);
        kinds.insert(slot->Button());
    }
    EXPECT_EQ(kinds, (std::set<Button>{Button::OK, Button::Close, Button::Acquire, Button::Action}));
}

TEST_P(PromotionPlacementTest, TheMainMenuHoldsTheOffersColumnTheSocialButtonAndTheMoreGamesPage) {
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    KrovalOffersManager* offers = KrovalOffersManager::Instance();
    ASSERT_NE(offers, nullptr);
    ASSERT_TRUE(offers->buttonsPanel && offers->buttonPrefab && offers->sprCollectionData);
    EXPECT_EQ(offers->gameObject()->transform()->parent()->gameObject()->name(), "MainMenuPage");
    // Guards the call to back() on the next line, which is undefined on an empty list.
    ASSERT_FALSE(offers->buttonsPanel->buttons.empty());
    engine::GameObject* moreGames = offers->buttonsPanel->buttons.back()->gameObject();
    EXPECT_EQ(moreGames->name(), MoreGamesController::kOpenButtonName);
    EXPECT_NE(moreGames->GetComponent<DispatchedButton>(), nullptr);
    // An id below 0 would mean that the collection has no sprite of that name, leaving the offer
    // without its icon.
    for (const char* id : {"dunmire", "lokmara"}) EXPECT_GE(offers->sprCollectionData->GetSpriteIdByName(id), 0) << id;
    // The prefab is only a template, so a copy is made to check the references inside it.
    engine::GameObject* button = engine::Instantiate(*offers->buttonPrefab);
    auto* offerButton = button->GetComponent<Kroval::Offers::GameOfferButton>();
    ASSERT_NE(offerButton, nullptr);
    EXPECT_NE(button->GetComponent<Kroval::ButtonsPanel::PanelButton>(), nullptr);
    EXPECT_TRUE(offerButton->iconUp && offerButton->lblGameName && offerButton->rewardLine && offerButton->lblReward &&
                offerButton->moneyIcon);

    const auto social = engine::FindObjectsOfType<FbLoginButton>(true);
    // Exactly one, and it is asserted before social[0] is read.
    ASSERT_EQ(social.size(), 1u);
    EXPECT_TRUE(social[0]->activateGO && social[0]->loginGO && social[0]->lFbRewardMoney && social[0]->moneyIcon);

    const GUIPager::Page* page = nullptr;
    for (const GUIPager::Page& candidate : GUIPager::Instance()->pages) {
        if (candidate.name == MoreGamesController::kPageName) page = &candidate;
    }
    ASSERT_NE(page, nullptr);
    // The pager keeps the page through a more general type. The cast gives null if the scene has
    // another kind of page under this name.
    auto* controller = dynamic_cast<MoreGamesController*>(page->hangarPage.Get());
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->factory && controller->factory->prefab);
    EXPECT_NE(engine::Instantiate(*controller->factory->prefab)->GetComponent<OurGamePromoItem>(), nullptr);
    // The 16 rows of the table less the running title's own, which shows that the scene's page
    // reads the same table as the one made from the template.
    EXPECT_EQ(controller->gamesPromos().size(), 15u);

    EXPECT_EQ(engine::FindObjectsOfType<DeepLinks>(true).size(), 1u) << "made for the run";
}

// A fixture of its own, because this check needs no scene and should not be repeated for each
// hangar.
class AttributionCallbacksPlacement : public kr_test::EngineTest {};

TEST_F(AttributionCallbacksPlacement, TheLoadingScenesCallbackObjectForwardsTheInstallData) {
    // The hangar fixture is not in use here, so the test sets the content root itself before
    // loading.
    engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
    const auto callbacks = engine::Resources::Load<engine::ObjectTemplate>("Common/AttributionCallbacks");
    ASSERT_NE(callbacks, nullptr);
    EXPECT_NE(engine::Instantiate(*callbacks)->GetComponent<KrovalAppsFlyerTrackerCallbacks>(), nullptr);
}

// Each scene name runs every TEST_P above as a separate test. A new Ugrastan hangar is checked
// only once its name is added here.
INSTANTIATE_TEST_SUITE_P(Hangars, PromotionPlacementTest,
                         ::testing::Values("scnh_ug_standart", "scnh_ug_premium", "scnh_ug_standart_ny",
                                           "scnh_ug_premium_ny"));

}  // namespace
