// The Ugrastan hangars as the client opens them: the friend list on the leaderboard box's
// container, the platoon cards of the map selection, the hangar's new-platoon handler, and the
// battle's view of the player's platoons.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/ui/ui_layout_container.h"
#include "src/core/upward_link.h"
#include "src/friends/chat_button.h"
#include "src/friends/chat_controller.h"
#include "src/friends/chat_menu_behaviour.h"
#include "src/friends/clans_manager.h"
#include "src/friends/friends_tab.h"
#include "src/friends/player_context_menu.h"
#include "src/friends/friends_manager.h"
#include "src/friends/my_new_platoons_handler.h"
#include "src/friends/platoon_membership_link.h"
#include "src/friends/platoons_controller.h"
#include "src/gui/containers/tab_control.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/context_menu.h"
#include "src/gui/widgets/indicator.h"
#include "src/hangar/pages/map_selection.h"
#include "src/installers/links_installer.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

// The template's root holds a component of that type.
bool RootHas(const std::shared_ptr<engine::ObjectTemplate>& made, const std::string& type) {
    if (!made) return false;
    for (const Json& component : made->root().value("components", Json::array())) {
        if (component.value("type", "") == type) return true;
    }
    return false;
}

class FriendsPlacementTest : public kr_test::HangarPlacementTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FriendsPlacementTest, TheHangarHoldsTheFriendsAndThePlatoons) {
    LinksInstaller::Install();
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    engine::GameObject* container = engine::GameObject::Find("ScoresBoxContainer");
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->GetComponent<FriendsManager>(), nullptr);
    EXPECT_EQ(FriendsManager::Instance(), container->GetComponent<FriendsManager>());
    EXPECT_NE(PlatoonsController::Instance(), nullptr);
    EXPECT_NE(scene->TryResolve<MyNewPlatoonsHandler>(), nullptr);
    EXPECT_NE(dynamic_cast<PlatoonMembershipLink*>(&UpwardLink<PlatoonMembership>::Get()), nullptr);

    auto* maps = engine::FindObjectOfType<MapSelection>(true);
    ASSERT_NE(maps, nullptr);
    EXPECT_TRUE(RootHas(maps->createPlatoonMapSelectorTemplate, "CreatePlatoonMapSelectorItem"));
    EXPECT_TRUE(RootHas(maps->platoonCreationMapSelectorTemplate, "PlatoonCreationMapSelectorItem"));
    EXPECT_TRUE(RootHas(maps->platoonMapSelectorTemplate, "PlatoonMapSelectorItem"));

    // The leaderboard's row menus are typed by the rows they serve.
    EXPECT_NE(engine::FindObjectOfType<PlayerContextMenu>(true), nullptr);
    EXPECT_NE(engine::FindObjectOfType<ClanContextMenu>(true), nullptr);
}

TEST_P(FriendsPlacementTest, TheHangarHoldsTheChatItsButtonAndTheClans) {
    LinksInstaller::Install();
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    engine::GameObject* anchor = engine::GameObject::Find("/ControllerHangarUG/Hangar2D/TopPanel/Anchor (UpperLeft)/Chat");
    ASSERT_NE(anchor, nullptr);
    auto* chat = anchor->GetComponentInChildren<ChatController>(true);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(ChatController::Instance(), chat);
    EXPECT_NE(chat->chatMessageTemplate, nullptr);
    EXPECT_NE(chat->requestToJoinClanTemplate, nullptr);
    ASSERT_NE(ChatMenuBehaviour::Instance(), nullptr);
    EXPECT_NE(dynamic_cast<PlayerContextMenu*>(ChatMenuBehaviour::Instance()->contextMenu.Get()), nullptr);
    ASSERT_NE(chat->friendsTab, nullptr);
    EXPECT_EQ(chat->friendsTab->Room(), TabKey::Of(ChatRoomKind::Friends));
    EXPECT_NE(chat->friendsTab->requestsIndicator, nullptr);
    ASSERT_NE(chat->tabControl, nullptr);
    EXPECT_NE(chat->tabControl->tabsContainer, nullptr);
    EXPECT_TRUE(RootHas(chat->countryTabTemplate, "CountryTab"));
    EXPECT_TRUE(RootHas(chat->clanTabTemplate, "ClanTab"));
    EXPECT_NE(engine::FindObjectOfType<ChatButton>(true), nullptr);
    EXPECT_NE(ClansManager::Instance(), nullptr);
    // The chat button opens the pager's page "Chat".
    ASSERT_NE(GUIPager::Instance(), nullptr);
    EXPECT_EQ(std::ranges::count(GUIPager::Instance()->pages, std::string("Chat"), &GUIPager::Page::name), 1);
}

INSTANTIATE_TEST_SUITE_P(Hangars, FriendsPlacementTest,
                         ::testing::Values("scnh_ug_standart", "scnh_ug_premium", "scnh_ug_standart_ny", "scnh_ug_premium_ny"));

}  // namespace
