/*
 * Drives a context menu through creation, hiding and showing items by name, and hovering. The
 * fixture builds a menu of four evenly spaced items, lets creation hide the wrapper and opens it
 * again. The tests then read back item positions, background height, item count and the wrapper's
 * state. Hover is raised by hand on an item's clickable part, and the shared highlight object is
 * expected to move under that item.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_manager.h"
#include "src/gui/widgets/context_menu.h"
#include "src/gui/widgets/context_menu_entry.h"
#include "tests/testing/engine_fixture.h"

namespace {

// An item whose clickable part is a child, as in the menus' templates.
class MenuEntry : public ContextMenuEntry {
public:
    // Pointer events come from this item, which Make places on a child button, so the entry's
    // object and the clicked object differ.
    ui::UIItem* UiItem() const override { return item; }
    ui::TextMesh* Label() const override { return nullptr; }
    ui::UIItem* item = nullptr;
};

class ContextMenuTest : public kr_test::EngineTest {
protected:
    // Four items "a".."d" at the pitch 75 under the wrapper; the background 300 high at y scale -0.5.
    void Make(float bgScaleY = -0.5f) {
        engine::GameObject* object = engine::GameObject::Create("Menu");
        // Kept inactive until the fields below are filled, because creation already hides the
        // wrapper and needs it in place.
        object->SetActive(false);
        menu = object->AddComponent<KR::ContextMenu>();
        engine::GameObject* bg = engine::GameObject::Create("sprBg");
        bg->transform()->SetParent(object->transform(), false);
        menu->sprBg = bg->AddComponent<ui::SlicedSprite>();
        // The scale divides the item pitch when the background is resized, with its sign dropped;
        // 0 leaves nothing to divide by.
        menu->sprBg->SetScale(engine::Vector3(1.0f, bgScaleY, 1.0f));
        menu->sprBg->SetDimensions(engine::Vector2(200.0f, 300.0f));
        menu->minSprBgHeight = 100.0f;
        menu->wrapper = engine::GameObject::Create("wrapper");
        menu->wrapper->transform()->SetParent(object->transform(), false);
        // Starts without a parent; the menu attaches it to an item when the pointer comes over
        // one.
        menu->sprHover = engine::GameObject::Create("sprHover");
        menu->sprHover->SetActive(false);
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* itemObject = engine::GameObject::Create(std::string(1, static_cast<char>('a' + i)));
            itemObject->transform()->SetParent(menu->wrapper->transform(), false);
            itemObject->transform()->SetLocalPosition(engine::Vector3(0.0f, -75.0f * static_cast<float>(i), 0.0f));
            MenuEntry* entry = itemObject->AddComponent<MenuEntry>();
            engine::GameObject* button = engine::GameObject::Create("btn");
            button->transform()->SetParent(itemObject->transform(), false);
            entry->item = button->AddComponent<ui::UIItem>();
            menu->menuItems.emplace_back(entry);
        }
        object->SetActive(true);
        menu->wrapper->SetActive(true);  // as the owner opens it
    }
    // Lists hidden items too. The values are world heights, equal to the local offsets here
    // because the menu and wrapper stay at height 0.
    std::vector<float> ItemYs() const {
        std::vector<float> ys;
        for (const auto& item : menu->menuItems) ys.push_back(item->transform()->position().y);
        return ys;
    }
    float BgHeight() const { return menu->sprBg->dimensions.y; }

    KR::ContextMenu* menu = nullptr;
};

TEST_F(ContextMenuTest, CreationHidesTheMenuAndTurnsMultiTouchOff) {
    // Switched on first, so that the false read at the end can come from the menu alone.
    ui::UIManager::SetUseMultiTouch(true);
    engine::GameObject* object = engine::GameObject::Create("Menu");
    object->SetActive(false);
    // Built by hand because Make opens the wrapper again, which would cover up what creation did
    // to it.
    auto* made = object->AddComponent<KR::ContextMenu>();
    made->wrapper = engine::GameObject::Create("wrapper");
    engine::GameObject* itemObject = engine::GameObject::Create("a");
    MenuEntry* entry = itemObject->AddComponent<MenuEntry>();
    entry->item = itemObject->AddComponent<ui::UIItem>();
    made->menuItems.emplace_back(entry);
    object->SetActive(true);
    EXPECT_FALSE(made->wrapper->activeSelf());
    EXPECT_FALSE(ui::UIManager::UseMultiTouch());
}

TEST_F(ContextMenuTest, HidingAndShowingCloseTheGapsAndSizeTheBackground) {
    struct Step {
        const char* what;
        bool show;
        const char* name;
        std::vector<float> ys;
        float bgHeight;
        int count;
        bool menuShown;
    };
    // One item is 75 / |-0.5| = 150 of background; it never gets lower than 100.
    const std::vector<Step> steps = {
        {"hide b", false, "b", {0, -75, -75, -150}, 150, 3, true},
        {"hide b again", false, "b", {0, -75, -75, -150}, 150, 3, true},
        {"unknown name", false, "zz", {0, -75, -75, -150}, 150, 3, true},
        {"show b", true, "b", {0, -75, -150, -225}, 300, 4, true},
        {"show b again", true, "b", {0, -75, -150, -225}, 300, 4, true},
        {"hide a", false, "a", {0, 0, -75, -150}, 150, 3, true},
        {"hide c", false, "c", {0, 0, -75, -75}, 100, 2, true},
        {"hide d", false, "d", {0, 0, -75, -75}, 100, 1, true},
        {"hide the last", false, "b", {0, 0, 0, 0}, 100, 0, false},
    };
    Make();
    // The steps share one menu, so their order matters. An item's y is -75 times the number of
    // shown items before it, even if it is hidden itself: with a and c hidden, d has just b before
    // it and lies at -75. Hiding a takes the background from 300 to 150; hiding c would take it to
    // 0, so the minimum of 100 holds.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.show) {
            menu->ShowMenuItem(step.name);
        } else {
            menu->HideMenuItem(step.name);
        }
        EXPECT_EQ(ItemYs(), step.ys);
        EXPECT_FLOAT_EQ(BgHeight(), step.bgHeight);
        EXPECT_EQ(menu->Count(), step.count);
        // Hiding the last shown item also closes the wrapper.
        EXPECT_EQ(menu->wrapper->activeSelf(), step.menuShown);
    }
}

TEST_F(ContextMenuTest, ZeroBackgroundScaleChangesNoBackground) {
    Make(0.0f);
    // The items still close the gap; the background step alone is skipped, with an error logged,
    // since 75 / 0 gives no height.
    menu->HideMenuItem("b");
    EXPECT_FLOAT_EQ(BgHeight(), 300.0f);
    EXPECT_EQ(ItemYs(), (std::vector<float>{0, -75, -75, -150}));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "the background's y scale is 0"));
}

TEST_F(ContextMenuTest, HighlightFollowsThePointer) {
    Make();
    // The downcast holds because Make fills the list with MenuEntry objects.
    ui::UIItem* c = static_cast<MenuEntry*>(menu->menuItems[2].Get())->item;
    menu->sprHover->transform()->SetLocalPosition(engine::Vector3(5.0f, 6.0f, 0.0f));
    c->OnHoverOverUIItem.Invoke(c);
    // The new parent is the entry's object, not the button that raised the event. The local
    // position survives the move, so the highlight keeps the same offset within whichever item
    // holds it.
    EXPECT_EQ(menu->sprHover->transform()->parent(), menu->menuItems[2]->transform());
    EXPECT_EQ(menu->sprHover->transform()->localPosition(), engine::Vector3(5.0f, 6.0f, 0.0f));
    EXPECT_TRUE(menu->sprHover->activeSelf());
    c->OnHoverOutUIItem.Invoke(c);
    EXPECT_FALSE(menu->sprHover->activeSelf());
}

}  // namespace
