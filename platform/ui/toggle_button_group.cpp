#include "platform/ui/toggle_button_group.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/ui/toggle_button.h"

namespace ui {

void ToggleButtonGroup::SetToggleBtns(const std::vector<ToggleButton*>& toggles) {
    for (const auto& old : m_toggles) {
        if (ToggleButton* t = old.Get(); t != nullptr && t->m_group == this) t->m_group = nullptr;
    }
    m_toggles.assign(toggles.begin(), toggles.end());
    for (const auto& toggle : m_toggles) {
        if (ToggleButton* t = toggle.Get()) t->m_group = this;
    }
    if (m_selected >= static_cast<int>(m_toggles.size())) m_selected = -1;
    ApplyStates();
}

void ToggleButtonGroup::SetSelectedIndex(int index) {
    if (index < -1 || index >= static_cast<int>(m_toggles.size())) {
        engine::Debug::LogError("ToggleButtonGroup: no toggle at index " + std::to_string(index));
        return;
    }
    if (index == m_selected) return;
    m_selected = index;
    ApplyStates();
    OnChange.Invoke(this);
}

ToggleButton* ToggleButtonGroup::SelectedToggleButton() const {
    return m_selected >= 0 ? m_toggles[static_cast<size_t>(m_selected)].Get() : nullptr;
}

int ToggleButtonGroup::IndexOf(const ToggleButton* toggle) const {
    for (size_t i = 0; i < m_toggles.size(); ++i) {
        if (m_toggles[i].Get() == toggle) return static_cast<int>(i);
    }
    return -1;
}

void ToggleButtonGroup::ApplyStates() {
    for (size_t i = 0; i < m_toggles.size(); ++i) {
        if (ToggleButton* t = m_toggles[i].Get()) t->ApplyState(static_cast<int>(i) == m_selected);
    }
}

KR_COMPONENT(ToggleButtonGroup);

}  // namespace ui
