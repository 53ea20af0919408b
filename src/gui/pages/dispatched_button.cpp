/*
 * Connects the item's click event to the dispatcher between `OnEnable` and `OnDisable`, using the
 * item found on its own object at enabling.
 */
#include "src/gui/pages/dispatched_button.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_item.h"
#include "src/gui/pages/gui_controller.h"

KR_COMPONENT(DispatchedButton);

void DispatchedButton::OnEnable() {
    m_item = gameObject()->GetComponent<ui::UIItem>();
    if (!m_item) {
        engine::Debug::LogError("DispatchedButton on " + gameObject()->name() + " has no UIItem");
        return;
    }
    m_item->OnClickUIItem += {this, &DispatchedButton::OnClicked};
}

void DispatchedButton::OnDisable() {
    // Empty when `OnEnable` found no item, in which case nothing was connected.
    if (m_item) m_item->OnClickUIItem -= {this, &DispatchedButton::OnClicked};
    m_item = nullptr;
}

void DispatchedButton::OnClicked(ui::UIItem* item) {
    GUIController* dispatcher = GUIController::Instance();
    if (dispatcher == nullptr) return;
    // Name-only handlers run before those that also receive the item.
    dispatcher->ButtonClick(item);
    dispatcher->ButtonClickUIItem(item);
}
