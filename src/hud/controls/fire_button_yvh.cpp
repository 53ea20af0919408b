/*
 * Blinks the fire button's sprite from aim events alone, without asking whether the weapon is
 * ready. `OnSACLOSAimed` starts and stops the endless `Blink` routine, which `OnDestroy` must also
 * stop because it paints through this component.
 */
#include "src/hud/controls/fire_button_yvh.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/wait_instructions.h"
#include "platform/ui/base_sprite.h"
#include "src/core/dispatcher.h"
#include "src/core/routine_helper.h"
#include "src/hud/controls/own_aim_event.h"

KR_DERIVED_COMPONENT(FireButtonYVH, FireButtonBase, KR_FIELD(normalColor), KR_FIELD(inactiveColor));

void FireButtonYVH::Awake() {
    FireButtonBase::Awake();
    Dispatcher::Subscribe(EventId::SACLOSAimed, {this, &FireButtonYVH::OnSACLOSAimed}, Dispatcher::NORMAL_PRIORITY);
    if (sprFireButton) sprFireButton->SetColor(inactiveColor);
}

void FireButtonYVH::OnDestroy() {
    FireButtonBase::OnDestroy();
    Dispatcher::Unsubscribe(EventId::SACLOSAimed, {this, &FireButtonYVH::OnSACLOSAimed});
    if (blinkStarted) RoutineHelper::Stop(blinkingRoutine);
}

void FireButtonYVH::OnSACLOSAimed(EventId, EventInfo* info) {
    const std::optional<bool> aimed = OwnAimEvent::Aimed(info);
    // No value leaves a running blink untouched; only a definite true or false goes on.
    if (!aimed) return;
    if (blinkStarted) {
        RoutineHelper::Stop(blinkingRoutine);
        // The routine may have been stopped in its lit half, so the resting colour is put back.
        if (sprFireButton) sprFireButton->SetColor(inactiveColor);
    }
    if (!*aimed) return;
    blinkingRoutine = RoutineHelper::Play(Blink());
    blinkStarted = true;
}

engine::Routine FireButtonYVH::Blink() {
    while (true) {
        if (sprFireButton) sprFireButton->SetColor(normalColor);
        // Each colour holds for 0.4 s, so a full blink takes 0.8 s.
        co_yield engine::WaitSeconds{BLINKING_FREQUENCY};
        if (sprFireButton) sprFireButton->SetColor(inactiveColor);
        co_yield engine::WaitSeconds{BLINKING_FREQUENCY};
    }
}
