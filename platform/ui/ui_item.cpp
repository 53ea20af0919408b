/*
 * Turns the manager's calls into notices, the plain form first and then the one with the item, and
 * registers the item with the manager while it is enabled.
 */
#include "platform/ui/ui_item.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/ui_manager.h"

namespace ui {

// Looked up on each call and not cached.
HitBox* UIItem::hitBox() const { return GetComponent<HitBox>(); }

void UIItem::OnEnable() { UIManager::Register(this); }

void UIItem::OnDisable() {
    // A disabled item lets go silently: it hears nothing more from the touch that held it.
    UIManager::Unregister(this);
    m_pointerId = kNoPointer;
    m_pressed = false;
}

void UIItem::Down() {
    // Set before the notices, so that a handler already finds IsPressed true; Up clears it first
    // in the same way.
    m_pressed = true;
    OnDown.Invoke();
    OnDownUIItem.Invoke(this);
}

void UIItem::Up() {
    m_pressed = false;
    OnUp.Invoke();
    OnUpUIItem.Invoke(this);
}

void UIItem::Click() {
    OnClick.Invoke();
    OnClickUIItem.Invoke(this);
}

void UIItem::Release() {
    // Handlers already find IsHeld false, while `m_touch` keeps the last touch for them to read.
    m_pointerId = kNoPointer;
    OnRelease.Invoke();
    OnReleaseUIItem.Invoke(this);
}

void UIItem::HoverOver() {
    OnHoverOver.Invoke();
    OnHoverOverUIItem.Invoke(this);
}

void UIItem::HoverOut() {
    OnHoverOut.Invoke();
    OnHoverOutUIItem.Invoke(this);
}

KR_COMPONENT(UIItem);

}  // namespace ui
