// `FortuneWheelController`: the local half of the wheel's wait. It counts the seconds the game
// runs with focus ("TimeOnline", saved every 60 ticks) and keeps in the stored preferences the
// wait that was due at the last refresh ("Timeout") and the time of the last successful roll
// ("LastTimeSpin", Unix seconds as decimal text, so no locale can make it unreadable). A hangar
// scene component listening to `TimerTick` while enabled and focused; the rest is static. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"
#include "src/core/event_id.h"

class EventInfo;

class FortuneWheelController : public engine::Behaviour {
public:
    static std::int32_t Timeout();
    static void SetTimeout(std::int32_t seconds);
    // The saved online seconds and those counted since.
    static std::int32_t TimeOnline();
    static void SetTimeOnline(std::int32_t seconds);
    // The stored text; now, when none is stored.
    static std::string LastTimeSpin();
    static void SetLastTimeSpin(const std::string& text);

    // "Timeout" = profile "timeout" − the game clock.
    static void RefreshTimeout();
    static void SaveLastTimeSpin();
    static void SaveTimeOnline();
    static void ResetTimer() { timerCount = 0; }
    static void ResetTimeOnline();

    static std::int32_t TimerCount() { return timerCount; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void OnTimerTick(EventId id, EventInfo* info);

private:
    void Listen(bool listen);

    inline static std::int32_t timerCount = 0;
};
