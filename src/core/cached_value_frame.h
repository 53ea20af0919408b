// `CachedValueFrame<T>`: a value with the frame it was computed in, so a per-frame question
// (ownership, ground contact, input axes) is worked out at most once a frame:
//     if (!cache.IsUpdated()) cache.GetUpdatedValue(Compute());  then use cache.LastValue().
// A small value held by its user; main thread only (reads the engine's frame count).
#pragma once

#include <cstdint>

#include "platform/engine/time.h"

template <class T>
class CachedValueFrame {
public:
    // Never stored into: frame 0 and T's default.
    CachedValueFrame() = default;
    CachedValueFrame(T value) : lastFrameUpdated(engine::Time::frameCount()), m_lastValue(value) {}

    const T& LastValue() const { return m_lastValue; }
    // Leaves the frame as it was.
    void SetLastValue(T value) { m_lastValue = value; }
    bool IsUpdated() const { return lastFrameUpdated == engine::Time::frameCount(); }
    T GetUpdatedValue(T value) {
        lastFrameUpdated = engine::Time::frameCount();
        m_lastValue = value;
        return m_lastValue;
    }
    operator T() const { return m_lastValue; }

    std::int32_t lastFrameUpdated = 0;

private:
    T m_lastValue{};
};
