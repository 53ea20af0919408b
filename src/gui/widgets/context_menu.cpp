/*
 * Keeps a vertical list of entries, its background and one shared highlight in step while entries
 * are hidden, shown or appended. Hiding and showing find the entry by object name, shift the
 * entries after it by one `itemHeight` and resize the background by one item. Appending puts a new
 * entry under the last one and grows the background the same way. Awake binds the highlight to the
 * entries present at that time and leaves the menu hidden; OnDestroy unbinds those same entries.
 */
#include "src/gui/widgets/context_menu.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_manager.h"
#include "src/core/text_lookup.h"
#include "src/gui/widgets/context_menu_entry.h"

namespace KR {

KR_COMPONENT(ContextMenu, KR_FIELD(sprBg), KR_FIELD(minSprBgHeight), KR_FIELD(sprHover), KR_FIELD(menuItemPrefab),
             KR_FIELD(menuItems), KR_FIELD(wrapper), KR_FIELD(itemHeight), KR_FIELD(firstMenuItemPos));

void ContextMenu::Awake() {
    for (const engine::Ref<ContextMenuEntry>& entry : menuItems) {
        ui::UIItem* item = entry ? entry->UiItem() : nullptr;
        if (item == nullptr) continue;
        // Hover notices come only while multi-touch is off.
        ui::UIManager::SetUseMultiTouch(false);
        item->OnHoverOverUIItem.Add({this, &ContextMenu::OnItemHoverOver});
        item->OnHoverOutUIItem.Add({this, &ContextMenu::OnItemHoverOut});
        m_hoverItems.emplace_back(item);
    }
    HideContextMenu();
}

void ContextMenu::OnDestroy() {
    for (const engine::Ref<ui::UIItem>& item : m_hoverItems) {
        if (!item) continue;
        item->OnHoverOverUIItem.Remove({this, &ContextMenu::OnItemHoverOver});
        item->OnHoverOutUIItem.Remove({this, &ContextMenu::OnItemHoverOut});
    }
    m_hoverItems.clear();
}

// Counts by each entry's own switch, so the result stays right while the wrapper is off and
// nothing is visible.
int ContextMenu::Count() const {
    return static_cast<int>(std::count_if(menuItems.begin(), menuItems.end(), [](const engine::Ref<ContextMenuEntry>& item) {
        return item && item->gameObject()->activeSelf();
    }));
}

void ContextMenu::HideContextMenu() {
    if (wrapper) wrapper->SetActive(false);
}

// The entry at a returned index is never null, which lets the callers use it unchecked once they
// have ruled out -1.
int ContextMenu::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < menuItems.size(); ++i) {
        if (menuItems[i] && menuItems[i]->gameObject()->name() == name) return static_cast<int>(i);
    }
    return -1;
}

void ContextMenu::HideMenuItem(std::string_view name) {
    const int index = IndexOf(name);
    // The sign test must come first: -1 cast to size_t would index far outside the list. Leaving
    // early on a hidden entry keeps the gap from being closed twice.
    if (index < 0 || !menuItems[static_cast<size_t>(index)]->gameObject()->activeSelf()) return;
    menuItems[static_cast<size_t>(index)]->gameObject()->SetActive(false);
    // With the default pitch of 75 and entries at y 0, -75 and -150, hiding the second lifts the
    // third to -75; showing it again puts the third back at -150.
    MoveItemsAfter(index, static_cast<float>(itemHeight));
    AddItemsToBgSize(-1);
    // Works because the entry was already switched off above, so it is no longer counted.
    if (Count() == 0) HideContextMenu();
}

void ContextMenu::ShowMenuItem(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0 || menuItems[static_cast<size_t>(index)]->gameObject()->activeSelf()) return;
    menuItems[static_cast<size_t>(index)]->gameObject()->SetActive(true);
    MoveItemsAfter(index, -static_cast<float>(itemHeight));
    AddItemsToBgSize(1);
}

void ContextMenu::MoveItemsAfter(int index, float dy) {
    // Hidden entries move too, so that each one is already in its right place when it is shown
    // later.
    for (size_t i = static_cast<size_t>(index) + 1; i < menuItems.size(); ++i) {
        if (!menuItems[i]) continue;
        engine::Transform* item = menuItems[i]->transform();
        item->SetPosition(item->position() + engine::Vector3(0.0f, dy, 0.0f));
    }
}

void ContextMenu::AddItemsToBgSize(int items) {
    if (!sprBg) return;
    // A mirrored sprite has a negative scale; without the absolute value, adding items would
    // shrink it.
    const float scaleY = std::fabs(sprBg->scale().y);
    if (engine::Mathf::Approximately(scaleY, 0.0f)) {
        engine::Debug::LogError(fmt::format("ContextMenu {0}: the background's y scale is 0, its size stays", name()));
        return;
    }
    // Dimensions are measured before scaling, so the pitch is divided by the scale: one item of 75
    // at a y scale of 0.5 adds 150.
    const float change = static_cast<float>(items) * static_cast<float>(itemHeight) / scaleY;
    const engine::Vector2 size = sprBg->dimensions;
    sprBg->SetDimensions(engine::Vector2(size.x, std::max(minSprBgHeight, size.y + change)));
}

// Takes the background's own position as the place of the first entry and drops its height to 0,
// so the height is built up again from the items added next.
void ContextMenu::ResetMenu() {
    if (!sprBg) return;
    const engine::Vector3 position = sprBg->transform()->localPosition();
    firstMenuItemPos = engine::Vector2(position.x, position.y);
    sprBg->SetDimensions(engine::Vector2(sprBg->dimensions.x, 0.0f));
}

void ContextMenu::AddMenuItem(const std::string& menuItemName, const std::string& lblName) {
    engine::Vector3 position;
    if (menuItems.empty()) {
        ResetMenu();
        position = engine::Vector3(firstMenuItemPos.x, firstMenuItemPos.y, 0.0f);
    } else if (const engine::Ref<ContextMenuEntry>& last = menuItems.back()) {
        position = last->transform()->localPosition() - engine::Vector3(0.0f, static_cast<float>(itemHeight), 0.0f);
    }
    engine::GameObject* made =
        menuItemPrefab ? engine::Instantiate(*menuItemPrefab, position, engine::Quaternion::identity()) : nullptr;
    ContextMenuEntry* item = made != nullptr ? made->GetComponent<ContextMenuEntry>() : nullptr;
    if (item == nullptr) {
        engine::Debug::LogError(fmt::format("ContextMenu {0}: no menu item made for {1}", name(), menuItemName));
        // Without this, an instance lacking the entry component would stay in the scene with
        // nothing referring to it.
        if (made != nullptr) engine::Object::Destroy(made);
        return;
    }
    made->SetName(menuItemName);
    if (ui::TextMesh* label = item->Label()) {
        label->gameObject()->SetName(lblName);
        const std::string text = TextLookup::GetText(menuItemName);
        if (text.empty()) {
            engine::Debug::LogError(fmt::format("localization key {0} not found", menuItemName));
        } else {
            label->SetText(text);
        }
    }
    // Passing false keeps the local position, so the coordinates given at creation now count
    // relative to the wrapper.
    made->transform()->SetParent(wrapper ? wrapper->transform() : nullptr, false);
    AddItemsToBgSize(1);
    menuItems.emplace_back(item);
}

void ContextMenu::OnItemHoverOver(ui::UIItem* item) {
    if (!sprHover || item == nullptr) return;
    // The highlight takes the hovered item's parent and keeps its own local offset, so one object
    // serves all the bound items.
    sprHover->transform()->SetParent(item->transform()->parent(), false);
    sprHover->SetActive(true);
}

void ContextMenu::OnItemHoverOut(ui::UIItem*) {
    if (sprHover) sprHover->SetActive(false);
}

}  // namespace KR
