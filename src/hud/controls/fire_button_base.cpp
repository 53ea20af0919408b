/*
 * Links a held screen item to one weapon's fire input and tracks that weapon's reload mark. Awake
 * attaches the item's press events and the reload event until OnDestroy, while the input hook
 * lives only from OnEnable to OnDisable. The reload mark does not gate the input; it is there for
 * subclasses to choose their look.
 */
#include "src/hud/controls/fire_button_base.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/input.h"

KR_COMPONENT(FireButtonBase, KR_FIELD(fireButton), KR_FIELD(sprFireButton), KR_FIELD(shellType));

bool FireButtonBase::IsPressed() const { return fireButton && fireButton->IsPressed(); }

// Only sets the mark and calls no look hook, so a subclass shows it at its next press or release
// unless it overrides this.
void FireButtonBase::SimulateReloading() { m_isReloading = true; }

void FireButtonBase::Awake() {
    touchController = Kroval::Input::TouchController();
    if (fireButton) {
        fireButton->OnUp.Add({this, &FireButtonBase::FireButton_Up});
        fireButton->OnDown.Add({this, &FireButtonBase::FireButton_Down});
    }
    Dispatcher::Subscribe(EventId::WeaponReloaded, {this, &FireButtonBase::OnReloaded}, Dispatcher::NORMAL_PRIORITY);
    m_listening = true;
}

void FireButtonBase::OnEnable() {
    inputHook.Add({this, &FireButtonBase::OnInputUpdate});
}

void FireButtonBase::OnDisable() {
    // A continuous weapon must not go on firing behind a button that went away.
    if (inputHook.Remove() && touchController != nullptr) touchController->SetButtonValue(static_cast<int>(shellType), false);
}

void FireButtonBase::OnDestroy() {
    // Nothing is detached unless Awake attached it, and a second call does nothing.
    if (!m_listening) return;
    m_listening = false;
    if (fireButton) {
        fireButton->OnUp.Remove({this, &FireButtonBase::FireButton_Up});
        fireButton->OnDown.Remove({this, &FireButtonBase::FireButton_Down});
    }
    Dispatcher::Unsubscribe(EventId::WeaponReloaded, {this, &FireButtonBase::OnReloaded});
}

void FireButtonBase::OnReloaded(EventId, EventInfo* info) {
    const auto* reloaded = dynamic_cast<const EventInfo_I*>(info);
    // Another weapon's reload leaves this button as it is.
    if (reloaded == nullptr || reloaded->int1 != static_cast<std::int32_t>(shellType)) return;
    // Cleared before the hook, so an override that asks IsReloading already sees the weapon ready.
    m_isReloading = false;
    AfterReloaded();
}

void FireButtonBase::OnInputUpdate() {
    // Written on every update, false included, so letting go of the item ends the fire input.
    if (touchController != nullptr) touchController->SetButtonValue(static_cast<int>(shellType), IsPressed());
}
