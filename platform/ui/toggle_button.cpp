/*
 * Shows one of two state objects and leaves the choice to the group when there is one. In a group,
 * SetIsOn and clicks change the group's selection, and the group answers through ApplyState;
 * alone, the toggle calls ApplyState itself. Awake finds the item whose click notice is hooked
 * while the toggle is enabled.
 */
#include "platform/ui/toggle_button.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/toggle_button_group.h"
#include "platform/ui/ui_item.h"

namespace ui {

void ToggleButton::Awake() {
    if (!uiItem) uiItem = GetComponent<UIItem>();
    // The value equals the current state, so the two objects are brought in line without a notice.
    ApplyState(m_isOn);
}

void ToggleButton::OnEnable() {
    if (UIItem* item = uiItem.Get()) item->OnClick.Add({this, &ToggleButton::OnItemClick});
}

void ToggleButton::OnDisable() {
    if (UIItem* item = uiItem.Get()) item->OnClick.Remove({this, &ToggleButton::OnItemClick});
}

void ToggleButton::SetIsOn(bool value) {
    if (ToggleButtonGroup* group = m_group.Get()) {
        const int index = group->IndexOf(this);
        if (value) {
            group->SetSelectedIndex(index);
        } else if (group->SelectedIndex() == index) {
            group->SetSelectedIndex(-1);
        }
        // The group calls ApplyState when its selection changes; setting the state here as well
        // could leave two toggles on.
        return;
    }
    ApplyState(value);
}

void ToggleButton::ApplyState(bool value) {
    const bool changed = value != m_isOn;
    // Stored before the objects switch and the notice goes out, so handlers read the new state.
    m_isOn = value;
    if (engine::GameObject* on = onStateGO.Get()) on->SetActive(value);
    if (engine::GameObject* off = offStateGO.Get()) off->SetActive(!value);
    if (changed) OnToggle.Invoke(this);
}

void ToggleButton::OnItemClick() {
    if (m_group) {
        SetIsOn(true);
    } else {
        SetIsOn(!m_isOn);
    }
}

KR_COMPONENT(ToggleButton, KR_FIELD(uiItem), KR_FIELD(onStateGO), KR_FIELD(offStateGO));

}  // namespace ui
