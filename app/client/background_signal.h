// The desktop's stand-in for a phone sending the game to the background: SIGTSTP (a terminal's
// Ctrl-Z, or `kill -TSTP`) tells every behaviour the application paused, lets a few frames carry
// what they sent to the network, then stops the process; once it is continued (SIGCONT) they are
// told the application resumed. A behaviour on the object main makes; main thread only (the
// signal handler only raises a flag).
#pragma once

#include "platform/engine/behaviour.h"

namespace client {

class BackgroundSignal : public engine::Behaviour {
public:
    // Frames between the pause notice and the stop, so the notice's messages leave.
    static constexpr int kFramesBeforeStop = 5;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    int m_framesToStop = -1;
};

}  // namespace client
