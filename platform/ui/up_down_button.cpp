/*
 * Finds the item a control works with, and switches the button's two state objects as that item
 * goes down and up.
 */
#include "platform/ui/up_down_button.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/ui_item.h"

namespace ui {

void UIBaseItemControl::Awake() {
    if (!uiItem) uiItem = GetComponent<UIItem>();
}

void UpDownButton::OnEnable() {
    UIItem* item = uiItem.Get();
    if (item == nullptr) return;
    item->OnDown.Add({this, &UpDownButton::OnItemDown});
    item->OnUp.Add({this, &UpDownButton::OnItemUp});
    // The item may have been pressed or let go while the button was disabled and not listening, so
    // its present state is shown at once.
    ShowState(item->IsPressed());
}

void UpDownButton::OnDisable() {
    if (UIItem* item = uiItem.Get()) {
        item->OnDown.Remove({this, &UpDownButton::OnItemDown});
        item->OnUp.Remove({this, &UpDownButton::OnItemUp});
    }
}

void UpDownButton::ShowState(bool down) {
    if (engine::GameObject* up = upStateGO.Get()) up->SetActive(!down);
    if (engine::GameObject* pressed = downStateGO.Get()) pressed->SetActive(down);
}

KR_COMPONENT(UIBaseItemControl);
KR_DERIVED_COMPONENT(UpDownButton, UIBaseItemControl);

}  // namespace ui
