// The engine's time as game code reads it, from the running Runtime's clock (all zero when there
// is none). Inside a fixed step `time` and `deltaTime` read the fixed clock, as physics code
// expects. Main thread only.
#pragma once

namespace engine {

class Time {
public:
    // Game time in seconds at the start of this frame (scaled by timeScale).
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();
    static float fixedTime();
    static float fixedDeltaTime();
    // Refuses steps under a millisecond with a logged error.
    static void SetFixedDeltaTime(float seconds);
    static int frameCount();
    static float timeScale();
    // Refuses negative scales with a logged error; 0 stops game time (real-time waits go on).
    static void SetTimeScale(float scale);
};

}  // namespace engine
