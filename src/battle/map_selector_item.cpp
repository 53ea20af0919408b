/*
 * Ties a pooled list item's click surface to the scroll bar while the item is enabled, and gives
 * the item back to its pool under the template that Initialize stored.
 */
#include "src/battle/map_selector_item.h"

#include "platform/di/injector.h"
#include "platform/engine/game_object.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/ui_item.h"
#include "src/battle/map_selection_scrollbar.h"
#include "src/battle/map_selector_item_pool.h"

namespace {

// The typed pointer selects the overload that takes an element, and gives Add and Remove the same
// handler to match.
constexpr void (MapSelectorItem::*kSurfaceClick)(ui::UIItem*) = &MapSelectorItem::OnClick;

}  // namespace

void MapSelectorItem::FindParts() {
    m_uiToggleButton = gameObject()->GetComponent<ui::ToggleButton>();
    m_uiItem = gameObject()->GetComponent<ui::UIItem>();
}

void MapSelectorItem::Initialize(const std::shared_ptr<const engine::ObjectTemplate>& template_) {
    OnDespawn.Clear();
    m_template = template_;
    FindParts();
}

void MapSelectorItem::Inject(di::Injector& injector) {
    mapSelectorItemPool = injector.TryResolve<MapSelectorItemPool>();
    mapSelectionScrollbar = injector.TryResolve<MapSelectionScrollbar>();
}

void MapSelectorItem::Awake() { FindParts(); }

void MapSelectorItem::OnEnable() {
    // Remembers the surface actually subscribed to, so OnDisable unsubscribes from that one even
    // if SetUiItem or Initialize changed m_uiItem in between.
    m_listened = m_uiItem;
    if (ui::UIItem* item = m_listened.Get()) item->OnClickUIItem.Add({this, kSurfaceClick});
}

void MapSelectorItem::OnDisable() {
    if (ui::UIItem* item = m_listened.Get()) item->OnClickUIItem.Remove({this, kSurfaceClick});
    m_listened = nullptr;
}

void MapSelectorItem::OnClick(ui::UIItem* element) {
    if (mapSelectionScrollbar) mapSelectionScrollbar->SelectedItemToCenter(element);
}

void MapSelectorItem::Despawn() {
    // Without a pool or a template the item is not handed back, yet the listeners are still told.
    if (mapSelectorItemPool && m_template) mapSelectorItemPool->Despawn(m_template, *this);
    OnDespawn.Invoke(this);
}
