// The platform pumps the frame loop runs at the start of every frame, before any behaviour: the
// web transfers and the room network register here when they are first used, so game code and
// driven tests never call them by hand. Process-wide, fixed capacity; main thread only.
#pragma once

namespace engine {

class FrameServices {
public:
    using Pump = void (*)();

    // Adds the pump once; registering it again does nothing.
    static void Register(Pump pump);
    static void Unregister(Pump pump);
    // Runs every pump in registration order; called by the frame loop.
    static void RunAll();
};

}  // namespace engine
