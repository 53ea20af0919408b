// The clocks of the frame loop: game time (scaled), unscaled time, real time and the fixed-step
// accumulator. Kept in whole microseconds so that driven frames add up exactly (twenty frames of
// 0.1 s are 2 s, not 1.9999999). Owned by the Runtime; main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

using Micros = int64_t;

// Seconds to whole microseconds, rounded to the nearest; not-a-number and negatives read as 0.
Micros ToMicros(float seconds);
inline float ToSeconds(Micros us) { return static_cast<float>(static_cast<double>(us) * 1e-6); }

class FrameClock {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    // More steps than this in one frame are dropped, so a long stall cannot spiral.
    static constexpr int kMaxFixedStepsPerFrame = 10;

    // Starts a frame that lasts `unscaledDelta` microseconds of unscaled time.
    void BeginFrame(Micros unscaledDelta);
    // Takes the next fixed step of this frame when one is due; false when none is left.
    bool NextFixedStep();
    void EndFixedSteps() { m_inFixedStep = false; }
    void MarkLevelLoaded() { m_levelLoadTime = m_time; }

    // Real time comes from the steady clock once started; until then it follows unscaled time.
    void StartRealClock();

    Micros time() const { return m_inFixedStep ? m_fixedTime : m_time; }
    Micros frameTime() const { return m_time; }
    Micros deltaTime() const { return m_inFixedStep ? m_fixedDelta : m_delta; }
    Micros unscaledTime() const { return m_unscaledTime; }
    Micros unscaledDeltaTime() const { return m_unscaledDelta; }
    Micros fixedTime() const { return m_fixedTime; }
    Micros fixedDeltaTime() const { return m_fixedDelta; }
    Micros timeSinceLevelLoad() const { return time() - m_levelLoadTime; }
    Micros realtimeSinceStartup() const;
    float smoothDeltaTime() const { return m_smoothDelta; }
    int frameCount() const { return m_frameCount; }
    bool inFixedStep() const { return m_inFixedStep; }

    float timeScale() const { return m_timeScale; }
    // Negative or not-a-number scales are refused (false); 0 stops game time.
    bool SetTimeScale(float scale);
    // Steps shorter than a millisecond (or not a number) are refused (false).
    bool SetFixedDeltaTime(float seconds);

private:
    Micros m_time = 0;
    Micros m_delta = 0;
    Micros m_unscaledTime = 0;
    Micros m_unscaledDelta = 0;
    Micros m_fixedTime = 0;
    Micros m_fixedDelta = 20000;
    Micros m_accumulator = 0;
    Micros m_levelLoadTime = 0;
    float m_smoothDelta = 0.0f;
    float m_timeScale = 1.0f;
    int m_frameCount = 0;
    int m_stepsThisFrame = 0;
    bool m_inFixedStep = false;
    std::optional<std::chrono::steady_clock::time_point> m_realStart;
};

}  // namespace engine
