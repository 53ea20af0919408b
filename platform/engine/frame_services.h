// The platform pumps the frame loop runs at the start of every frame, before any behaviour: the
// web transfers and the room network register here when they are first used, so game code and
// driven tests never call them by hand. Process-wide, fixed capacity; main thread only.
#pragma once

#include <chrono>

namespace engine {

class FrameServices {
public:
    using Pump = void (*)();
    using Clock = std::chrono::steady_clock;
    // Waits until the time given, moving a pump's own work on meanwhile (the web's transfers), so
    // that a frame finds its answers ready instead of each handshake step taking a frame of its own.
    using IdleWait = void (*)(Clock::time_point until);

    // Adds the pump once; registering it again does nothing.
    static void Register(Pump pump);
    static void Unregister(Pump pump);
    // Runs every pump in registration order; called by the frame loop.
    static void RunAll();
    // The one wait the frame loop uses between frames; null puts back the plain sleep.
    static void SetIdleWait(IdleWait wait);
    // Sleeps until `until`, through the idle wait when one is set.
    static void WaitUntil(Clock::time_point until);
};

}  // namespace engine
