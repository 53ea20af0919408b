// `KR::ContextMenu`: the small pop-up list of named commands beside a player or clan row. Its items
// stand in the scene at the pitch `itemHeight`; the owner shows or hides them by name before it
// opens the menu, and the menu closes the gaps, sizes its background to the shown items and hides
// itself when none is left. A highlight follows the pointer over the items bound at creation.
// Items can be added at run time from a template. Placing and opening the menu belong to its
// owner (`MenuBehaviour`). A component of the menu's object; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"

class ContextMenuEntry;

namespace ui {
class SlicedSprite;
class UIItem;
}  // namespace ui

namespace KR {

class ContextMenu : public engine::Behaviour {
public:
    engine::Ref<ui::SlicedSprite> sprBg;
    float minSprBgHeight = 0.0f;
    engine::Ref<engine::GameObject> sprHover;
    // A template whose root carries a `ContextMenuEntry`.
    std::shared_ptr<engine::ObjectTemplate> menuItemPrefab;
    // Top to bottom.
    std::vector<engine::Ref<ContextMenuEntry>> menuItems;
    engine::Ref<engine::GameObject> wrapper;
    std::int32_t itemHeight = 75;
    engine::Vector2 firstMenuItemPos;

    // Items whose own object is on.
    int Count() const;
    void HideContextMenu();
    // A name no item has, or an item already in that state, changes nothing.
    void ShowMenuItem(std::string_view name);
    void HideMenuItem(std::string_view name);
    // Appends an item made from `menuItemPrefab`, named `menuItemName`, its label's object named
    // `lblName` and showing the text of the key `menuItemName`.
    void AddMenuItem(const std::string& menuItemName, const std::string& lblName);

    void Awake() override;
    void OnDestroy() override;

private:
    // Index of the first item of that name; -1 when none.
    int IndexOf(std::string_view name) const;
    // Moves every item after `index` by `dy` world units.
    void MoveItemsAfter(int index, float dy);
    // Grows (or shrinks) the background by whole items, never below `minSprBgHeight`.
    void AddItemsToBgSize(int items);
    void ResetMenu();
    void OnItemHoverOver(ui::UIItem* item);
    void OnItemHoverOut(ui::UIItem* item);

    // The clickable items the highlight was bound to, so it is unbound from the same ones.
    std::vector<engine::Ref<ui::UIItem>> m_hoverItems;
};

}  // namespace KR
