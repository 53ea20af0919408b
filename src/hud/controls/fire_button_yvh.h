// `FireButtonYVH` (Yorvath): the fire button that blinks between `normalColor` and `inactiveColor`
// while the own main vehicle's guided missile holds its target (`SACLOSAimed`, a local event),
// and rests in `inactiveColor`. The blink runs on the global routine runner. A component of the
// battle interface; main thread only.
#pragma once

#include "platform/engine/color.h"
#include "platform/engine/routine_scheduler.h"
#include "src/hud/controls/fire_button_base.h"

class FireButtonYVH : public FireButtonBase {
public:
    static constexpr float BLINKING_FREQUENCY = 0.4f;

    engine::Color normalColor;
    engine::Color inactiveColor;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSACLOSAimed(EventId id, EventInfo* info);
    engine::Routine Blink();

    engine::RoutineHandle blinkingRoutine;
    bool blinkStarted = false;
};
