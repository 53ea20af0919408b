// An animation clip as the engine loads it: its length, how it wraps, and the events it raises at
// times within it. Headless, so it holds no curves; what moves is the clip's time, which animation
// components advance and report. Loaded as a data asset ({"type": "AnimationClip", "fields":
// {"length": 1.5, "wrapMode": 2, "events": [{"time": 0.5, "functionName": "Fire"}]}}) or made in
// code; shared by the components that play it (std::shared_ptr). Main thread only.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/data_asset.h"

namespace engine {

enum class WrapMode : int32_t { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// An event at `time` seconds into a clip; the receiver picks its work by `functionName`.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int32_t intParameter = 0;
};

class AnimationClip final : public DataAsset {
public:
    static std::shared_ptr<AnimationClip> Create(std::string name, float length, WrapMode wrapMode = WrapMode::Default,
                                                 std::vector<AnimationEvent> events = {});

    float length() const { return m_length; }
    WrapMode wrapMode() const { return m_wrapMode; }
    // In time order.
    const std::vector<AnimationEvent>& events() const { return m_events; }
    // Whether a pass over the end starts the clip again (Loop and PingPong).
    static bool Repeats(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

    // Calls `fire` for each event met while the clip's unwrapped time (seconds since the play
    // began, passes laid end to end) moves from `from` to `to`, in the order met: events in (from,
    // to] going forward, [to, from) going back, and also one at `from` itself when `includeFrom`.
    // Each event fires once per pass; a clip that does not repeat has only its first pass.
    template <class Fire>
    void ForEachEventBetween(double from, double to, bool includeFrom, WrapMode mode, Fire&& fire) const;

    // A negative or NaN length reads 0; events at invalid times or beyond the length are dropped;
    // each with one error line naming the clip.
    void OnLoaded() override;

private:
    float m_length = 0.0f;
    WrapMode m_wrapMode = WrapMode::Default;
    std::vector<AnimationEvent> m_events;

    static const bool s_registered;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

template <class Fire>
void AnimationClip::ForEachEventBetween(double from, double to, bool includeFrom, WrapMode mode, Fire&& fire) const {
    if (m_events.empty() || m_length <= 0.0f) return;
    const double length = m_length;
    const bool repeats = Repeats(mode);
    const bool forward = to >= from;
    const double low = std::min(from, to), high = std::max(from, to);
    const auto inRange = [&](double t) {
        if (includeFrom && t == from) return true;
        return forward ? (t > from && t <= to) : (t >= to && t < from);
    };
    const long firstPass = repeats ? static_cast<long>(std::floor(low / length)) : 0;
    const long lastPass = repeats ? static_cast<long>(std::floor(high / length)) : 0;
    const auto at = [&](long pass, const AnimationEvent& event) {
        const bool mirrored = mode == WrapMode::PingPong && (pass % 2 != 0);
        return pass * length + (mirrored ? length - event.time : event.time);
    };
    // Walk the passes (and within a pass the events) in the direction of travel.
    for (long step = 0; step <= lastPass - firstPass; ++step) {
        const long pass = forward ? firstPass + step : lastPass - step;
        const bool mirrored = mode == WrapMode::PingPong && (pass % 2 != 0);
        const bool ascending = forward != mirrored;
        for (size_t i = 0; i < m_events.size(); ++i) {
            const AnimationEvent& event = m_events[ascending ? i : m_events.size() - 1 - i];
            // Ping-pong turns on an end: an event there belongs to the pass that reaches it.
            const double time = at(pass, event);
            if (mode == WrapMode::PingPong && pass > 0 && time == pass * length) continue;
            if (inRange(time)) fire(event);
        }
    }
}

}  // namespace engine
