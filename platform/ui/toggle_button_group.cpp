/*
 * Holds one selected index and pushes it out to the toggles: a toggle is on when its place in the
 * list equals that index. Toggles point back through `m_group`, so a click on one arrives here as
 * SetSelectedIndex. A change stores the index, applies the states, with the toggles' own notices,
 * and raises OnChange last.
 */
#include "platform/ui/toggle_button_group.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/ui/toggle_button.h"

namespace ui {

void ToggleButtonGroup::SetToggleBtns(const std::vector<ToggleButton*>& toggles) {
    for (const auto& old : toggleBtns) {
        // A toggle that has since joined another group keeps its link to that group.
        if (ToggleButton* t = old.Get(); t != nullptr && t->m_group == this) t->m_group = nullptr;
    }
    toggleBtns.assign(toggles.begin(), toggles.end());
    for (const auto& toggle : toggleBtns) {
        if (ToggleButton* t = toggle.Get()) t->m_group = this;
    }
    // With index 2 selected, a new list of two entries resets the selection to none; OnChange is
    // not raised here.
    if (m_selected >= static_cast<int>(toggleBtns.size())) m_selected = -1;
    ApplyStates();
}

void ToggleButtonGroup::Awake() {
    for (const auto& toggle : toggleBtns) {
        if (ToggleButton* t = toggle.Get()) t->m_group = this;
    }
    // Shows a selection that was made before the group woke.
    ApplyStates();
}

void ToggleButtonGroup::SetSelectedIndex(int index) {
    if (index < -1 || index >= static_cast<int>(toggleBtns.size())) {
        engine::Debug::LogError("ToggleButtonGroup: no toggle at index " + std::to_string(index));
        return;
    }
    if (index == m_selected) return;
    m_selected = index;
    ApplyStates();
    OnChange.Invoke(this);
}

ToggleButton* ToggleButtonGroup::SelectedToggleButton() const {
    // The list is public and can shrink without the index being adjusted, so the range is checked
    // again.
    if (m_selected < 0 || m_selected >= static_cast<int>(toggleBtns.size())) return nullptr;
    return toggleBtns[static_cast<size_t>(m_selected)].Get();
}

int ToggleButtonGroup::IndexOf(const ToggleButton* toggle) const {
    for (size_t i = 0; i < toggleBtns.size(); ++i) {
        if (toggleBtns[i].Get() == toggle) return static_cast<int>(i);
    }
    return -1;
}

void ToggleButtonGroup::ApplyStates() {
    for (size_t i = 0; i < toggleBtns.size(); ++i) {
        // With -1 selected no index matches, so every toggle present goes off.
        if (ToggleButton* t = toggleBtns[i].Get()) t->ApplyState(static_cast<int>(i) == m_selected);
    }
}

KR_COMPONENT(ToggleButtonGroup, KR_FIELD(toggleBtns));

}  // namespace ui
