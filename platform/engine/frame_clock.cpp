/*
 * Advances the clocks once per frame and then deals out fixed steps. BeginFrame adds the scaled
 * delta to the accumulator, and NextFixedStep is called until it returns false, each true answer
 * consuming one step and switching time() and deltaTime() to the fixed clock.
 */
#include "platform/engine/frame_clock.h"

#include <cmath>

namespace engine {

namespace {
// Weight of the newest frame in the smoothed delta.
constexpr float kSmoothing = 0.2f;
}  // namespace

Micros ToMicros(float seconds) {
    // Written negated so that not-a-number, which fails every comparison, also gives 0.
    if (!(seconds > 0.0f)) {
        return 0;
    }
    const double us = static_cast<double>(seconds) * 1e6;
    // Anything beyond a few centuries is "never" for a game; keep the sums clear of overflow.
    constexpr double kLimit = 1e16;
    return static_cast<Micros>(std::llround(us < kLimit ? us : kLimit));
}

void FrameClock::BeginFrame(Micros unscaledDelta) {
    ++m_frameCount;
    m_unscaledDelta = unscaledDelta;
    m_unscaledTime += unscaledDelta;
    m_delta = static_cast<Micros>(std::llround(static_cast<double>(unscaledDelta) * m_timeScale));
    m_time += m_delta;
    m_accumulator += m_delta;
    m_stepsThisFrame = 0;
    const float delta = ToSeconds(m_delta);
    // The first frame seeds the average, which would otherwise climb slowly from zero.
    m_smoothDelta = m_frameCount == 1 ? delta : m_smoothDelta + (delta - m_smoothDelta) * kSmoothing;
}

bool FrameClock::NextFixedStep() {
    if (m_accumulator < m_fixedDelta) {
        m_inFixedStep = false;
        return false;
    }
    if (m_stepsThisFrame == kMaxFixedStepsPerFrame) {
        // Dropped steps still move the fixed clock, so it never falls behind game time.
        const Micros dropped = m_accumulator / m_fixedDelta;
        // With 500000 banked and 20000 steps, ten steps use 200000; the other 15 are skipped here,
        // moving the fixed clock by 300000.
        m_fixedTime += dropped * m_fixedDelta;
        m_accumulator -= dropped * m_fixedDelta;
        m_inFixedStep = false;
        return false;
    }
    ++m_stepsThisFrame;
    m_accumulator -= m_fixedDelta;
    m_fixedTime += m_fixedDelta;
    m_inFixedStep = true;
    return true;
}

// Backdates the start by the unscaled time so far, so real time continues without a jump.
void FrameClock::StartRealClock() { m_realStart = std::chrono::steady_clock::now() - std::chrono::microseconds(m_unscaledTime); }

Micros FrameClock::realtimeSinceStartup() const {
    if (!m_realStart) {
        return m_unscaledTime;
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - *m_realStart).count();
}

bool FrameClock::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || std::isinf(scale)) {
        return false;
    }
    m_timeScale = scale;
    return true;
}

bool FrameClock::SetFixedDeltaTime(float seconds) {
    // The lower bound also keeps m_fixedDelta above zero, which NextFixedStep divides by.
    if (!(seconds >= 0.001f) || std::isinf(seconds)) {
        return false;
    }
    m_fixedDelta = ToMicros(seconds);
    return true;
}

}  // namespace engine
