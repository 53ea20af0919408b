// `KrovalTimer`: the client's one-second clock for the hangar and the profile. Each second it sends
// the local `TimerTick` and runs the actions registered for that second of the server's Unix time,
// first those of earlier seconds that have not run yet, in time order. The game data adds it to
// its own object; the registrations are static and outlive a destroyed component, but only a live
// one ticks. Main thread only; actions may register and remove actions while they run.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/delegate.h"

class KrovalTimer : public engine::Behaviour {
public:
    using Action = engine::Delegate<void()>;

    // Enables the debug lines.
    bool showLogs = false;

    static KrovalTimer* Instance();
    static bool ShowLogs();
    // The second of the last tick, -1 before the first.
    static std::int64_t LastTime();

    void Awake() override;
    void OnDestroy() override;

    // Runs `handler` at `timeToRing` (Unix seconds; with the flag, seconds of the game clock counted
    // from 1971, to which 365 days are added). A time not after the last tick is refused with an
    // error line; the same action twice at one time runs once.
    static void Subscribe(std::int64_t timeToRing, Action handler, bool timeToRingIsServerBuggedTime);
    static void Unsubscribe(std::int64_t timeToRing, const Action& handler);
    // From every time it is registered at.
    static void Unsubscribe(const Action& handler);

    // The tick, once a second from the component's creation on.
    void OnTimerTick();

private:
    static void RunTime(std::int64_t time);
    static void CleanUp();
};
