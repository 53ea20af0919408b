/*
 * Counts the guided missiles in flight at the own player and blinks the flare buttons' backgrounds
 * while any remain. `Start` picks those buttons out of the watched ones, launch events move the
 * counter, and `StartAlarmBlinking` switches the backgrounds, the sound event and the routine
 * together. `blinking` tells whether a routine is there to be stopped.
 */
#include "src/hud/controls/module_alarm_buttons.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/base_sprite.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/routine_helper.h"
#include "src/data/records/consumable_info.h"
#include "src/hud/controls/battle_consumable_button.h"

KR_COMPONENT(Module_AlarmButtons, KR_FIELD(battleConsumableButtons), KR_FIELD(alarmColorMax),
             KR_FIELD(alarmColorMin));

namespace {

// The two flares of the catalogue.
bool IsFlare(std::int32_t consumableId) { return consumableId == 8 || consumableId == 9; }

}  // namespace

void Module_AlarmButtons::Awake() {
    Dispatcher::Subscribe(EventId::SACLOSLaunched, {this, &Module_AlarmButtons::OnSACLOSLaunched}, 3);
    Dispatcher::Subscribe(EventId::MyVehicleCrashing, {this, &Module_AlarmButtons::OnOwnVehicleGone}, 3);
    Dispatcher::Subscribe(EventId::MyTankRespawned, {this, &Module_AlarmButtons::OnOwnVehicleGone}, 3);
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility,
                          {this, &Module_AlarmButtons::OnStatTableChangeVisibility}, 3);
}

void Module_AlarmButtons::Start() { CheckButtonsWithFlare(); }

void Module_AlarmButtons::CheckButtonsWithFlare() {
    // Rebuilt from nothing, so a repeated call adds no duplicates. Call it only while no alarm
    // blinks, because `BlinkingAlarm` iterates over this list across frames. A button rebound
    // later is noticed only on the next call.
    buttonsWithFlare.clear();
    for (const auto& button : battleConsumableButtons) {
        const ConsumableInfo* info = button ? button->Info() : nullptr;
        if (info != nullptr && IsFlare(info->id)) buttonsWithFlare.push_back(button);
    }
}

void Module_AlarmButtons::OnSACLOSLaunched(EventId /*id*/, EventInfo* info) {
    const auto* launch = dynamic_cast<const EventInfo_IB*>(info);
    // Launches are counted only while at least one flare button is known.
    if (launch == nullptr || buttonsWithFlare.empty() || launch->int1 != BattleState::MyPlayerId()) return;
    if (launch->bool1) {
        // Two launches bring the count to 2. The first end lowers it to 1 and returns, the second
        // lowers it to 0 and stops the alarm. An end that arrives at 0 subtracts nothing, so the
        // count never goes negative.
        ++openLaunches;
    } else if (openLaunches > 0 && --openLaunches > 0) {
        return;
    }
    StartAlarmBlinking(launch->bool1);
}

void Module_AlarmButtons::OnOwnVehicleGone(EventId /*id*/, EventInfo* /*info*/) {
    // Missiles aimed at the former vehicle no longer count, so the next launch starts again from
    // 1.
    openLaunches = 0;
    StartAlarmBlinking(false);
}

void Module_AlarmButtons::OnStatTableChangeVisibility(EventId /*id*/, EventInfo* /*info*/) {}

void Module_AlarmButtons::StartAlarmBlinking(bool isStartToBlink) {
    // A further launch during an alarm also passes here: listeners get false, then true, and the
    // blink starts over with a single routine.
    if (blinking) {
        blinking = false;
        PlayAlarmSound.Invoke(false);
        RoutineHelper::Stop(blinkingRoutineAlarm);
    }
    for (const auto& button : buttonsWithFlare) {
        if (button && button->bgForAlarm) button->bgForAlarm->gameObject()->SetActive(isStartToBlink);
    }
    if (!isStartToBlink) return;
    PlayAlarmSound.Invoke(true);
    blinkingRoutineAlarm = RoutineHelper::Play(BlinkingAlarm(kBlinkPeriod));
    blinking = true;
}

engine::Routine Module_AlarmButtons::BlinkingAlarm(float period) {
    // One button a frame, so the backgrounds light up in turn.
    while (true) {
        // With three buttons, each colour takes three frames to spread and then holds for
        // `period`. The colours are read through pointers, so a changed value shows at the next
        // step.
        for (const engine::Color* color : {&alarmColorMax, &alarmColorMin}) {
            for (const auto& button : buttonsWithFlare) {
                if (button && button->bgForAlarm) button->bgForAlarm->SetColor(*color);
                // Also waits a frame for a button without a background, so the rhythm depends only
                // on the list's length.
                co_yield engine::NextFrame{};
            }
            co_yield engine::WaitSeconds{period};
        }
    }
}

void Module_AlarmButtons::OnDestroy() {
    // The routine reads this component's colours and button list, so it has to end with the
    // component.
    if (blinking) RoutineHelper::Stop(blinkingRoutineAlarm);
    Dispatcher::Unsubscribe(EventId::SACLOSLaunched, {this, &Module_AlarmButtons::OnSACLOSLaunched});
    Dispatcher::Unsubscribe(EventId::MyVehicleCrashing, {this, &Module_AlarmButtons::OnOwnVehicleGone});
    Dispatcher::Unsubscribe(EventId::MyTankRespawned, {this, &Module_AlarmButtons::OnOwnVehicleGone});
    Dispatcher::Unsubscribe(EventId::OnStatTableChangeVisibility,
                            {this, &Module_AlarmButtons::OnStatTableChangeVisibility});
}
