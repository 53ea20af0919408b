// `Module_AlarmButtons`: while a guided missile aimed at the own vehicle flies, the watched buttons
// that hold flares show a blinking alarm background; it stops when the last such missile ends or the
// own vehicle crashes or respawns. Launches are counted, so one missile's end leaves the alarm of
// another running. A component of the battle interface; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine_scheduler.h"
#include "src/core/event_id.h"

class BattleConsumableButton;
class EventInfo;

class Module_AlarmButtons : public engine::Behaviour {
public:
    static constexpr float kBlinkPeriod = 0.4f;

    std::vector<engine::Ref<BattleConsumableButton>> battleConsumableButtons;
    std::vector<engine::Ref<BattleConsumableButton>> buttonsWithFlare;
    engine::Color alarmColorMax;
    engine::Color alarmColorMin;

    // True when an alarm starts, false when a running one stops; the hook for an alarm sound.
    static inline engine::Event<bool> PlayAlarmSound;

    // Keeps the watched buttons bound to a flare, in list order.
    void CheckButtonsWithFlare();
    // Restarts the blink from its start, or stops it.
    void StartAlarmBlinking(bool isStartToBlink);
    engine::Routine BlinkingAlarm(float period);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSACLOSLaunched(EventId id, EventInfo* info);
    void OnOwnVehicleGone(EventId id, EventInfo* info);
    void OnStatTableChangeVisibility(EventId id, EventInfo* info);

    engine::RoutineHandle blinkingRoutineAlarm;
    bool blinking = false;
    std::int32_t openLaunches = 0;
};
