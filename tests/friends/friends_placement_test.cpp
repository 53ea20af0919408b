// The Ugrastan hangars as the client opens them: the friend list on the leaderboard box's
// container, the platoon cards of the map selection, the hangar's new-platoon handler, the
// battle's view of the player's platoons, and the chat's player menu beside a clicked item.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/ui_layout.h"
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
#include "tests/friends/clicked_chat_item.h"
#include "tests/hangar/support/hangar_placement_fixture.h"

namespace {

// The template's root holds a component of that type.
bool RootHas(const std::shared_ptr<engine::ObjectTemplate>& made, const std::string& type) {
    // A null template counts as lacking the component, so a template that was never assigned fails
    // the expectation instead of crashing the test.
    if (!made) return false;
    for (const Json& component : made->root().value("components", Json::array())) {
        if (component.value("type", "") == type) return true;
    }
    return false;
}

// The parameter is the name of the hangar scene to open. WithParamInterface is mixed in rather
// than TestWithParam, because the placement fixture already brings the testing::Test base and a
// second one would be ambiguous.
class FriendsPlacementTest : public kr_test::HangarPlacementTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FriendsPlacementTest, TheHangarHoldsTheFriendsAndThePlatoons) {
    LinksInstaller::Install();
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    engine::GameObject* container = engine::GameObject::Find("ScoresBoxContainer");
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->GetComponent<FriendsManager>(), nullptr);
    // Both ways of reaching the manager must give the same object; a second manager elsewhere that
    // took over the instance would fail here.
    EXPECT_EQ(FriendsManager::Instance(), container->GetComponent<FriendsManager>());
    EXPECT_NE(PlatoonsController::Instance(), nullptr);
    EXPECT_NE(scene->TryResolve<MyNewPlatoonsHandler>(), nullptr);
    // The link hands out a reference to the interface. Casting its address gives null when another
    // implementation is installed, where casting the reference would throw.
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
    // The search starts at the anchor, so a chat controller placed elsewhere in the scene does not
    // satisfy the test.
    auto* chat = anchor->GetComponentInChildren<ChatController>(true);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(ChatController::Instance(), chat);
    EXPECT_NE(chat->chatMessageTemplate, nullptr);
    EXPECT_NE(chat->requestToJoinClanTemplate, nullptr);
    ASSERT_NE(ChatMenuBehaviour::Instance(), nullptr);
    // The behaviour's menu must be the player menu itself; merely having some context menu
    // assigned is not enough.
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
    // Exactly one page may carry the name: 0 means the button has nothing to open, 2 means the
    // name is ambiguous.
    EXPECT_EQ(std::ranges::count(GUIPager::Instance()->pages, std::string("Chat"), &GUIPager::Page::name), 1);
}

// The menu's box stands 55 right of the clicked item's upper right corner; near the chat's bottom
// its background flips (height scale negative, hung from its lower left corner) and the menu rises
// so the box ends on the item's lower edge. The entries stay inside the box either way.
TEST_P(FriendsPlacementTest, TheChatMenuOpensBesideTheItemAndUpwardsNearTheChatsBottom) {
    LinksInstaller::Install();
    Open(GetParam());
    ASSERT_NE(scene, nullptr);
    ChatMenuBehaviour* menu = ChatMenuBehaviour::Instance();
    ASSERT_NE(menu, nullptr);
    // All three are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(menu->chatScrollArea && menu->contextMenu && menu->contextMenu->sprBg);
    const ui::UILayout& area = *menu->chatScrollArea->GetComponent<ui::UILayout>();
    // The layout's bounds are local to it. They are turned into world coordinates because the
    // item's position and the menu's box are compared in world space.
    const float areaBottom = area.transform()->TransformPoint(area.GetMinBounds()).y;
    const float areaTop = area.transform()->TransformPoint(area.GetMaxBounds()).y;
    // Held by reference, so each later read of scale and anchor shows the state left by the latest
    // opening.
    const ui::SlicedSprite& background = *menu->contextMenu->sprBg;
    kr_test::ClickedChatItem clicked;
    KR::Models::Player other;
    other.SetId(555);
    other.SetNickName("Other");
    struct Box {
        float left, right, bottom, top;
    };
    // Puts the item's top edge at the given world height, opens the menu for it and returns the
    // world rectangle of the menu's background.
    const auto openAt = [&](float itemTop) {
        clicked.PlaceTopAt(itemTop);
        menu->ShowContextMenu(clicked.item, clicked.layout, other);
        const engine::Bounds local = background.GetBounds();
        const engine::Vector3 a = background.transform()->TransformPoint(local.min());
        const engine::Vector3 b = background.transform()->TransformPoint(local.max());
        // A negative height scale maps the local minimum to the upper edge, so the corners are
        // sorted per axis. Without that, the flipped box would come back with bottom above top and
        // a negative height.
        return Box{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
    };
    const auto entriesInside = [&](const Box& box) {
        return std::ranges::all_of(menu->contextMenu->menuItems, [&](const auto& entry) {
            const engine::Vector3 at = entry->transform()->position();
            // Hidden entries are passed over, since they may lie anywhere. For the active ones the
            // position is tested, not the full extent of the entry.
            return !entry->gameObject()->activeSelf() || (at.x > box.left && at.x < box.right && at.y > box.bottom && at.y < box.top);
        });
    };

    // With the item's top 10 below the area's top, the menu has nearly the whole area to hang down
    // into.
    const Box beside = openAt(areaTop - 10.0f);
    // This guards the premise of the first case: were the chat's area too short, the menu would
    // have reason to flip already and the downward checks below would mean nothing.
    ASSERT_GE(beside.bottom, areaBottom) << "the chat's area holds the menu below the item";
    EXPECT_FLOAT_EQ(beside.left, 155.0f) << "55 right of the item's corner at 100";
    EXPECT_FLOAT_EQ(beside.top, areaTop - 10.0f);
    EXPECT_GT(background.scale().y, 0.0f);
    EXPECT_EQ(background.anchor, ui::Anchor::UpperLeft);
    EXPECT_TRUE(entriesInside(beside));
    const float height = beside.top - beside.bottom;
    // The item is 60 high. A menu taller than that must overrun the area's bottom in the next case
    // and, once raised, reach above the item's top.
    ASSERT_GT(height, 60.0f);

    // The item's top is 40 above the area's bottom. A menu 200 high, for example, would hang down
    // to 160 below that bottom, so it has to rise instead.
    const Box upwards = openAt(areaBottom + 40.0f);
    EXPECT_LT(background.scale().y, 0.0f);
    EXPECT_EQ(background.anchor, ui::Anchor::LowerLeft);
    EXPECT_FLOAT_EQ(upwards.left, 155.0f);
    // The item's lower edge is 20 below the area's bottom here, and the raised box still ends on
    // that edge; it is aligned to the item, not to the area.
    EXPECT_FLOAT_EQ(upwards.bottom, areaBottom + 40.0f - 60.0f) << "on the item's lower edge";
    EXPECT_FLOAT_EQ(upwards.top - upwards.bottom, height);
    EXPECT_TRUE(entriesInside(upwards));

    // The same background object serves every opening, so the scale and anchor left by the flip
    // have to be undone when there is room below again.
    openAt(areaTop - 10.0f);
    EXPECT_GT(background.scale().y, 0.0f) << "downwards again, unflipped";
    EXPECT_EQ(background.anchor, ui::Anchor::UpperLeft);
}

// Each of the three tests above runs once per scene, which makes twelve runs. A new hangar scene
// is covered by adding its name here.
INSTANTIATE_TEST_SUITE_P(Hangars, FriendsPlacementTest,
                         ::testing::Values("scnh_ug_standart", "scnh_ug_premium", "scnh_ug_standart_ny", "scnh_ug_premium_ny"));

}  // namespace
