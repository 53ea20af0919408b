// The four Ugrastan hangars hold the notification manager with the window's page, and the window's
// template has a slot for every button kind, its labels, scroll area and aligner.
#include <set>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/scene_searches.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/pages/notification_window.h"
#include "src/hangar/pages/notifications_manager.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

using Kroval::Notifications::Models::Button;

class PromotionPlacementTest : public kr_test::HangarPlacementTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PromotionPlacementTest, TheHangarHoldsTheNotificationWindow) {
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    NotificationsManager* manager = NotificationsManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->notificationWindowPrefab && manager->notificationWindowParentWrapper);

    const GUIPager::Page* page = nullptr;
    for (const GUIPager::Page& candidate : GUIPager::Instance()->pages) {
        if (candidate.name == NotificationsManager::kPageName) page = &candidate;
    }
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->queueablePage);
    EXPECT_EQ(page->queueablePage->GetComponent<IQueueablePage>(), static_cast<IQueueablePage*>(manager));
    ASSERT_EQ(page->objects.size(), 1u);
    EXPECT_EQ(page->objects[0].Get(), manager->notificationWindowParentWrapper->gameObject());

    NotificationWindow* window = NotificationWindow::Instantiate(*manager->notificationWindowPrefab,
                                                                 manager->notificationWindowParentWrapper.Get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(NotificationWindow::Instance(), window);
    EXPECT_EQ(window->gameObject()->name(), NotificationWindow::kObjectName);
    EXPECT_TRUE(window->lblHeader && window->lblText && window->buttonsUniAligner);
    ASSERT_TRUE(window->scrollableArea);
    EXPECT_TRUE(window->scrollableArea->contentContainer && window->scrollableArea->backgroundUIItem);
    std::set<Button> kinds;
    for (const auto& slot : window->windowButtons) {
        ASSERT_TRUE(slot);
        kinds.insert(slot->Button());
    }
    EXPECT_EQ(kinds, (std::set<Button>{Button::OK, Button::Close, Button::Acquire, Button::Action}));
}

INSTANTIATE_TEST_SUITE_P(Hangars, PromotionPlacementTest,
                         ::testing::Values("scnh_ug_standart", "scnh_ug_premium", "scnh_ug_standart_ny",
                                           "scnh_ug_premium_ny"));

}  // namespace
