/*
 * Checks how a context menu builds, places and hides its items, once with items added by key from
 * an item template and once with items already in the menu's own template. The fixture wires up a
 * menu by hand and installs a small text source through a process-wide link, which the menu's
 * items read their labels from. Both templates are JSON texts parsed on the spot, so no content
 * files are needed. Positions and the background's height are compared as exact numbers, since the
 * layout is a fixed pitch of 75 per item, divided by the background's scale for its height.
 */
#include "src/friends/context_menu_item.h"

#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/ui/sliced_sprite.h"
#include "src/core/text_lookup.h"
#include "src/core/upward_link.h"
#include "src/gui/widgets/context_menu.h"
#include "tests/testing/engine_fixture.h"

namespace {

// An unknown key gives an empty string, which the menu takes as a missing text.
class Texts : public TextLookup {
public:
    std::string Text(std::string_view key) const override { return key == "cmdBan" ? "Ban" : key == "cmdInfo" ? "Info" : ""; }
};

// The item template of the chat's menu: the clickable item and the label are children.
constexpr const char* kItemTemplate = R"({"objects": [{"name": "item", "components": [
    {"type": "ContextMenuItem", "fields": {"uiItem": {"ref": 2}, "textMesh": {"ref": 3}}}],
  "children": [
    {"id": 2, "name": "btn", "components": [{"type": "UIItem"}, {"type": "HitBox"}]},
    {"id": 3, "name": "lbl", "components": [{"type": "TextMesh", "fields": {"text": "template"}}]}]}]})";

class ContextMenuItemTest : public kr_test::EngineTest {
protected:
    // The menu is added to an inactive object so that it wakes only after its background, wrapper
    // and item template are set. Activating the object has to stay the last step.
    ContextMenuItemTest() {
        UpwardLink<TextLookup>::Install(&texts);
        engine::GameObject* object = engine::GameObject::Create("Menu");
        object->SetActive(false);
        menu = object->AddComponent<KR::ContextMenu>();
        engine::GameObject* bg = engine::GameObject::Create("sprBg");
        bg->transform()->SetParent(object->transform(), false);
        // The background's local position is where the first item goes, so (10, 20) comes back in
        // the expected positions.
        bg->transform()->SetLocalPosition(engine::Vector3(10.0f, 20.0f, 0.0f));
        menu->sprBg = bg->AddComponent<ui::SlicedSprite>();
        // The half scale makes the division visible: one item of pitch 75 needs 150 units of
        // unscaled background height.
        menu->sprBg->SetScale(engine::Vector3(1.0f, 0.5f, 1.0f));
        // The starting height of 500 differs from the expected 300, so a height that was added to
        // instead of reset would show.
        menu->sprBg->SetDimensions(engine::Vector2(200.0f, 500.0f));
        menu->wrapper = engine::GameObject::Create("wrapper");
        menu->wrapper->transform()->SetParent(object->transform(), false);
        menu->menuItemPrefab = std::dynamic_pointer_cast<engine::ObjectTemplate>(
            engine::Resources::FromText(kItemTemplate, typeid(engine::ObjectTemplate), "item template"));
        object->SetActive(true);
    }
    // The link holds the address of a member. A destructor's body runs before the members are
    // destroyed, so the link is emptied while the texts still exist.
    ~ContextMenuItemTest() override { UpwardLink<TextLookup>::Install(nullptr); }

    // The cast holds because the item templates used here carry a ContextMenuItem. An index past
    // the end throws from at().
    ContextMenuItem* Item(size_t index) const { return static_cast<ContextMenuItem*>(menu->menuItems.at(index).Get()); }

    Texts texts;
    KR::ContextMenu* menu = nullptr;
};

TEST_F(ContextMenuItemTest, AddedItemsStackUnderTheWrapperFromTheBackgroundsCorner) {
    ASSERT_TRUE(menu->menuItemPrefab);
    menu->AddMenuItem("cmdBan", "lblBan");
    menu->AddMenuItem("cmdInfo", "lblInfo");
    ASSERT_EQ(menu->menuItems.size(), 2u);
    EXPECT_EQ(Item(0)->gameObject()->name(), "cmdBan");
    EXPECT_EQ(Item(0)->textMesh->gameObject()->name(), "lblBan");
    EXPECT_EQ(Item(0)->textMesh->text(), "Ban");
    EXPECT_EQ(Item(1)->textMesh->text(), "Info");
    EXPECT_EQ(Item(0)->transform()->parent(), menu->wrapper->transform());
    EXPECT_EQ(Item(0)->transform()->localPosition(), engine::Vector3(10.0f, 20.0f, 0.0f));
    // One pitch below the first item: 20 - 75 = -55, with x unchanged.
    EXPECT_EQ(Item(1)->transform()->localPosition(), engine::Vector3(10.0f, -55.0f, 0.0f));
    EXPECT_EQ(menu->firstMenuItemPos, engine::Vector2(10.0f, 20.0f));
    // Reset to 0, then one item pitch (75 / 0.5) per item.
    EXPECT_FLOAT_EQ(menu->sprBg->dimensions.y, 300.0f);
    EXPECT_EQ(menu->Count(), 2);
}

// A missing text doesn't stop the item from being added: it keeps the text its template came with,
// and the error names the key.
TEST_F(ContextMenuItemTest, AMissingTextIsLoggedUnderTheItemsName) {
    menu->AddMenuItem("cmdNope", "lblNope");
    ASSERT_EQ(menu->menuItems.size(), 1u);
    EXPECT_EQ(Item(0)->textMesh->text(), "template");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "localization key cmdNope not found"));
}

// A menu without an item template logs an error for the key and leaves its list empty, with no
// half-made entry in it.
TEST_F(ContextMenuItemTest, WithoutATemplateNothingIsAdded) {
    menu->menuItemPrefab = nullptr;
    menu->AddMenuItem("cmdBan", "lblBan");
    EXPECT_TRUE(menu->menuItems.empty());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "no menu item made for cmdBan"));
}

// The chat's menu as its scene holds it: two items at the pitch under the wrapper.
constexpr const char* kMenuTemplate = R"({"objects": [{"name": "PlayerMenu", "components": [
    {"type": "ContextMenu", "fields": {"sprBg": {"ref": 2}, "wrapper": {"ref": 3}, "minSprBgHeight": 10,
      "menuItems": [{"ref": 4}, {"ref": 5}]}}],
  "children": [
    {"id": 2, "name": "sprBg", "components": [{"type": "SlicedSprite", "fields": {"dimensions": [200, 150]}}]},
    {"id": 3, "name": "wrapper", "children": [
      {"id": 4, "name": "btnBan", "components": [{"type": "ContextMenuItem"}]},
      {"id": 5, "name": "btnInfo", "transform": {"position": [0, -75, 0]}, "components": [{"type": "ContextMenuItem"}]}]}]}]})";

TEST_F(ContextMenuItemTest, AMenuFromItsTemplateHoldsItsItemsAndStartsHidden) {
    const auto source = std::dynamic_pointer_cast<engine::ObjectTemplate>(
        engine::Resources::FromText(kMenuTemplate, typeid(engine::ObjectTemplate), "menu template"));
    ASSERT_TRUE(source);
    engine::GameObject* made = engine::Instantiate(*source);
    auto* scene = made->GetComponent<KR::ContextMenu>();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->menuItems.size(), 2u);
    EXPECT_EQ(scene->Count(), 2);
    // Waking the menu hides its wrapper, though the template doesn't mark it inactive.
    EXPECT_FALSE(scene->wrapper->activeSelf());
    // Hiding the first item closes the gap: the second moves up from -75 to 0, and the background
    // shrinks by one pitch from 150 to 75, still above the minimum of 10. The background has no
    // scale of its own here, so the pitch counts in full.
    scene->HideMenuItem("btnBan");
    EXPECT_FLOAT_EQ(scene->menuItems[1]->transform()->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(scene->sprBg->dimensions.y, 75.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
