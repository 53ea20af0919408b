/*
 * Once per frame the component checks the battle's time and vehicle and, inside the countdown
 * window, starts one routine that beeps until either condition fails. The routine reads both
 * afresh before each beep, and `countdownStarted` keeps later frames from starting a second one.
 */
#include "src/fx/audio/countdown_beep.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/wait_instructions.h"
#include "src/core/upward_link.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/countdown_battle.h"

KR_COMPONENT(CountdownBeep, KR_FIELD(timerTickSound));

namespace {

// Zero is outside the window, and so is the maximum value reported without a battle.
bool IsCountingDown(std::int32_t secondsLeft) {
    return secondsLeft >= 1 && secondsLeft <= CountdownBeep::COUNTDOWN_REMAINING_TIME_MAX;
}

}  // namespace

void CountdownBeep::Update() {
    const CountdownBattle& battle = UpwardLink<CountdownBattle>::Get();
    // A sequence started outside these would end at once, so none is started each frame.
    if (IsCountingDown(battle.TimeRemaining()) && battle.MyVehicle() != nullptr) PlayCountdownSound();
}

void CountdownBeep::PlayCountdownSound() {
    if (countdownStarted) return;
    // The handle outlives a routine that ended by itself, so it is dropped before being replaced.
    if (countdownSoundPlayingRoutine) StopRoutine(*countdownSoundPlayingRoutine);
    countdownStarted = false;
    countdownSoundPlayingRoutine = StartRoutine(CountdownSoundPlaying());
}

void CountdownBeep::StopCountdownSound() {
    if (countdownSoundPlayingRoutine) StopRoutine(*countdownSoundPlayingRoutine);
    countdownSoundPlayingRoutine.reset();
    countdownStarted = false;
}

engine::Routine CountdownBeep::CountdownSoundPlaying() {
    countdownStarted = true;
    while (true) {
        const CountdownBattle& battle = UpwardLink<CountdownBattle>::Get();
        const std::int32_t secondsLeft = battle.TimeRemaining();
        engine::Transform* vehicle = battle.MyVehicle();
        if (!IsCountingDown(secondsLeft) || vehicle == nullptr) break;
        AudioDispatcher::PlayClipAtPosition(timerTickSound, vehicle);
        // With 6 s left the next beep comes after 1 s, with 5 s left after 0.5 s.
        co_yield engine::WaitSeconds{secondsLeft <= COUNTDOWN_REMAINING_TIME_MIN ? BEEP_FREQUENCY_MIN
                                                                                  : BEEP_FREQUENCY_MAX};
    }
    // Lets `Update` start a new sequence if the time enters the window again.
    countdownStarted = false;
}
