/*
 * Keeps three records of the strip in step: the map from key to tab, the toggle list handed to the
 * group, and the layouts stacked in the container. Adding and removing a tab update them and then
 * measure the strip again. Selection runs through the group: SwitchTo just turns a toggle on, and
 * OnTabSelect translates the group's change into OnTabChanged.
 */
#include "src/gui/containers/tab_control.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/toggle_button_group.h"
#include "platform/ui/ui_layout_container.h"
#include "src/gui/containers/tab.h"

KR_COMPONENT(TabControl, KR_FIELD(tabsContainer), KR_FIELD(toggleButtonGroup), KR_FIELD(alignTabsByCenter));

void TabControl::Awake() {
    m_scrollableArea = gameObject()->GetComponent<ui::ScrollableArea>();
    if (toggleButtonGroup) toggleButtonGroup->OnChange.Add({this, &TabControl::OnTabSelect});
}

void TabControl::OnDestroy() {
    if (toggleButtonGroup) toggleButtonGroup->OnChange.Remove({this, &TabControl::OnTabSelect});
}

void TabControl::HandToggles() {
    if (!toggleButtonGroup) return;
    std::vector<ui::ToggleButton*> toggles;
    toggles.reserve(m_toggleBtns.size());
    for (const engine::Ref<ui::ToggleButton>& toggle : m_toggleBtns) toggles.push_back(toggle.Get());
    toggleButtonGroup->SetToggleBtns(toggles);
}

void TabControl::AddTab(int index, Tab* tab) {
    if (tab == nullptr || !tabsContainer) return;
    // Checked before anything is touched, so a refused tab keeps its parent and remains the
    // caller's to dispose of.
    if (m_tabs.count(tab->Room()) != 0) {
        engine::Debug::LogError(fmt::format("TabControl {0}: a tab {1} is already in the strip", name(), tab->Room().Name()));
        return;
    }
    tab->transform()->SetParent(tabsContainer->transform(), false);
    tab->transform()->SetLocalPosition(engine::Vector3::zero());
    m_tabs.emplace(tab->Room(), tab);
    // Toggles are listed in order of adding, whatever the index says, so a toggle's index in the
    // group can differ from its tab's place in the strip.
    m_toggleBtns.emplace_back(tab->toggleButton.Get());
    HandToggles();
    tabsContainer->InsertLayout(index, tab->Layout());
    SetupTabsContainerPosition();
}

void TabControl::RemoveTab(const TabKey& key) {
    const auto found = m_tabs.find(key);
    if (found == m_tabs.end()) {
        engine::Debug::LogWarning(fmt::format("Can't delete {0} tab, it doesn't exist!", key.Name()));
        return;
    }
    if (Tab* tab = found->second.Get()) {
        const auto toggle = std::find(m_toggleBtns.begin(), m_toggleBtns.end(), tab->toggleButton.Get());
        if (toggle != m_toggleBtns.end()) m_toggleBtns.erase(toggle);
        // The group and the container let go of the tab before its object is destroyed.
        HandToggles();
        if (tabsContainer) tabsContainer->RemoveLayout(tab->Layout());
        engine::Object::Destroy(tab->gameObject());
    }
    SetupTabsContainerPosition();
    m_tabs.erase(found);
}

void TabControl::SetupTabsContainerPosition() {
    if (!tabsContainer) return;
    // Arranged first, so that the length read below reflects the tabs just added or removed.
    tabsContainer->Arrange();
    if (!m_scrollableArea) return;
    const float length = tabsContainer->ItemCount() > 0 ? tabsContainer->GetMeasuredLength() : 0.0f;
    m_scrollableArea->SetContentLength(length);
    const float visible = m_scrollableArea->VisibleAreaLength();
    if (!alignTabsByCenter || length > visible) return;
    engine::Vector3 position = tabsContainer->transform()->localPosition();
    // A strip 400 long in a visible area of 600 starts at x = 100; one that fits exactly starts at
    // 0.
    position.x = (visible - length) * 0.5f;
    tabsContainer->transform()->SetLocalPosition(position);
}

void TabControl::SwitchTo(const TabKey& key) {
    if (!toggleButtonGroup) return;
    for (const engine::Ref<ui::ToggleButton>& toggle : toggleButtonGroup->ToggleBtns()) {
        if (!toggle) continue;
        // The tab is looked up on the toggle's own object, here and in OnTabSelect, so both
        // components must sit on the same object. An unknown key leaves the selection as it was.
        const Tab* tab = toggle->gameObject()->GetComponent<Tab>();
        if (tab != nullptr && tab->Room() == key) {
            toggle->SetIsOn(true);
            return;
        }
    }
}

void TabControl::DeselectAll() {
    if (toggleButtonGroup) toggleButtonGroup->SetSelectedIndex(-1);
}

void TabControl::OnTabSelect(ui::ToggleButtonGroup* group) {
    const ui::ToggleButton* selected = group != nullptr ? group->SelectedToggleButton() : nullptr;
    // A change that leaves nothing selected, as DeselectAll asks for, raises no OnTabChanged.
    if (selected == nullptr || selected->gameObject()->name().empty()) return;
    const Tab* tab = selected->gameObject()->GetComponent<Tab>();
    if (tab != nullptr && !tab->Room().empty()) OnTabChanged.Invoke(tab->Room());
}
