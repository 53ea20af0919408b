/*
 * Repaints the fire buttons' icons whenever a press, release or reload hook runs. Each `Refresh`
 * works the look out anew from the button's current state, not from the call that led to it, so
 * repeated calls give the same colours. `FireButtonDQ` also depends on `CanUseWeapon`, kept up to
 * date by a subscription that lasts from `Awake` to `OnDestroy`.
 */
#include "src/hud/controls/fire_button_icons.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"

KR_DERIVED_COMPONENT(FireButtonLK, FireButtonBase, KR_FIELD(sprIcon), KR_FIELD(sprGlow), KR_FIELD(sprIconNormalColor),
                     KR_FIELD(sprIconReloadingColor));
KR_DERIVED_COMPONENT(FireButtonDQ, FireButtonBase, KR_FIELD(sprIcon), KR_FIELD(sprIconNormalColor),
                     KR_FIELD(sprIconReloadingColor), KR_FIELD(CanUseWeapon));

void FireButtonLK::Refresh() {
    if (sprGlow) sprGlow->gameObject()->SetActive(IsPressed());
    if (sprIcon) sprIcon->SetColor(IsReloading() ? sprIconReloadingColor : sprIconNormalColor);
}

void FireButtonDQ::Awake() {
    FireButtonBase::Awake();
    Dispatcher::Subscribe(EventId::CanUseWeapon, {this, &FireButtonDQ::OnCanUseWeapon}, Dispatcher::NORMAL_PRIORITY);
}

void FireButtonDQ::OnDestroy() {
    FireButtonBase::OnDestroy();
    Dispatcher::Unsubscribe(EventId::CanUseWeapon, {this, &FireButtonDQ::OnCanUseWeapon});
}

void FireButtonDQ::FireButton_Down() {
    // With the flag false, `Refresh` could only choose the reloading tint, so the repaint is
    // skipped.
    if (CanUseWeapon) Refresh();
}

void FireButtonDQ::FireButton_Up() {
    if (CanUseWeapon) Refresh();
}

void FireButtonDQ::Refresh() {
    if (!sprIcon) return;
    // A loaded and permitted weapon still gets the reloading tint while the button is held.
    const bool usable = !IsReloading() && !IsPressed() && CanUseWeapon;
    sprIcon->SetColor(usable ? sprIconNormalColor : sprIconReloadingColor);
}

void FireButtonDQ::OnCanUseWeapon(EventId, EventInfo* info) {
    // A local event: no peer may lock the own weapon.
    const auto* allowed = dynamic_cast<const EventInfo_B*>(info);
    // A null or differently typed payload casts to null and leaves the flag as it was.
    if (allowed == nullptr || Dispatcher::CurrentSender() != 0) return;
    CanUseWeapon = allowed->bool1;
    Refresh();
}
