// `CountdownBeep`: beeps at the own vehicle in the last 10 s of a battle, every second and every
// half second from 5 s left. A battle-scene component; the beep sequence is its routine and ends
// with it. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/engine/behaviour.h"

class CountdownBeep : public engine::Behaviour {
public:
    static constexpr std::int32_t COUNTDOWN_REMAINING_TIME_MIN = 5;
    static constexpr std::int32_t COUNTDOWN_REMAINING_TIME_MAX = 10;
    static constexpr float BEEP_FREQUENCY_MIN = 0.5f;
    static constexpr float BEEP_FREQUENCY_MAX = 1.0f;

    audio::AudioClipPtr timerTickSound;
    bool countdownStarted = false;

    // Starts a sequence within the last 10 s while 1 s or more is left and there is an own vehicle.
    void Update() override;

    // Nothing while a sequence runs; else starts one afresh.
    void PlayCountdownSound();
    void StopCountdownSound();

private:
    engine::Routine CountdownSoundPlaying();

    std::optional<engine::RoutineHandle> countdownSoundPlayingRoutine;
};
