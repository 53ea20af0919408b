// Every hangar scene holds the social button, the social login button and the VK invitation page,
// whose list controller is known before any invitation; the fuel window's invite button carries the
// network's logo.
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "src/data/game_titles.h"
#include "src/gui/pages/gui_pager.h"
#include "src/social/friend_invite_list_controller.h"
#include "src/social/social_button.h"
#include "src/social/social_login_button.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

// Opens hangar scenes by name and checks the objects found in them instead of building its own.
// The scene's name is the test's parameter, so both tests run for each name in the list at the
// end. A test first opens the scene and makes sure that it is there, then looks up components and
// switches pages through GUIPager.
class SocialHangarPlacementTest : public kr_test::HangarPlacementTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SocialHangarPlacementTest, TheHangarHoldsBothButtonsAndTheInvitationPage) {
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    auto* button = engine::FindObjectOfType<SocialButton>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->socialNetworkLogo);
    auto* login = engine::FindObjectOfType<SocialLoginButton>(true);
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->loginGO && login->activateGO && login->lActivationRewardMoney && login->moneyIcon);
    FriendInviteListController* controller = FriendInviteListController::Instance();
    // The test has not switched to the invitation page yet, so opening the scene alone has to make
    // the controller known.
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->FriendsToInvite);
    EXPECT_NE(controller->FriendsToInvite->FriendTemplate, nullptr);
    EXPECT_TRUE(controller->FriendsToInvite->ScrollableArea);
    GUIPager::SetActivePage("VkFriendInvitation");
    const std::string* active = GUIPager::ActivePageName();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(*active, "VkFriendInvitation");
    // activeInHierarchy also covers the parents: the page is not visible if one of them stays off.
    EXPECT_TRUE(controller->gameObject()->activeInHierarchy());
}

TEST_P(SocialHangarPlacementTest, TheFuelWindowsInviteButtonShowsTheNotLoggedInPicture) {
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    GUIPager::SetActivePage("RefillGasTank");
    Frames(1);
    auto* button = engine::FindObjectOfType<FriendInviteSocialButton>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->gameObject()->name(), "btnRefillInviteFriends");
    ASSERT_TRUE(button->socialNetworkLogo && button->socialNotLoggedInLogo);
    // Nobody is logged in, but inside the hangar the button stays usable.
    if (GameTitles::IsHangarScene()) {
        EXPECT_TRUE(button->gameObject()->activeInHierarchy());
    }
    // The two pictures exclude each other: without a login the network's logo is off and the other
    // picture is on.
    EXPECT_FALSE(button->socialNetworkLogo->gameObject()->activeSelf());
    EXPECT_TRUE(button->socialNotLoggedInLogo->activeSelf());
}

// Four names and two tests make eight runs. A further hangar scene is covered only once its name
// is added here.
INSTANTIATE_TEST_SUITE_P(Hangars, SocialHangarPlacementTest,
                         ::testing::Values("scnh_ug_standart", "scnh_ug_premium", "scnh_ug_standart_ny", "scnh_ug_premium_ny"));

}  // namespace
