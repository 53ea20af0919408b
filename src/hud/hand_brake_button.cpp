/*
 * Tracks the current scene's button so that `IsPressed` can be asked without holding one.
 */
#include "src/hud/hand_brake_button.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/ui_item.h"

namespace {

engine::Ref<HandBrakeButton> instance;

}  // namespace

HandBrakeButton* HandBrakeButton::Instance() { return instance.Get(); }

bool HandBrakeButton::IsPressed() {
    const HandBrakeButton* button = instance.Get();
    const ui::UIItem* item = button != nullptr ? button->btnHandBrake.Get() : nullptr;
    return item != nullptr && item->IsPressed();
}

void HandBrakeButton::Awake() { instance = this; }

void HandBrakeButton::OnDestroy() {
    // When a new scene's button wakes before the old one is destroyed, the old one must not clear
    // the newer reference.
    if (instance.Get() == this) instance = nullptr;
}

KR_COMPONENT(HandBrakeButton, KR_FIELD(btnHandBrake));
