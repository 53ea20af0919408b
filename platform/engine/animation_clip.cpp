/*
 * Makes clips and brings them into a usable state. Create fills a clip by hand and then calls
 * OnLoaded, which mends the length first and only then drops and sorts the events measured against
 * it. ForEachEventBetween walks the events by index and relies on that time order.
 */
#include "platform/engine/animation_clip.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"

namespace engine {

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, WrapMode wrapMode,
                                                     std::vector<AnimationEvent> events) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName(std::move(name));
    clip->m_length = length;
    clip->m_wrapMode = wrapMode;
    clip->m_events = std::move(events);
    clip->OnLoaded();
    return clip;
}

void AnimationClip::OnLoaded() {
    // The negated comparison also catches NaN, for which every ordered comparison is false.
    if (!(m_length >= 0.0f) || std::isinf(m_length)) {
        Debug::LogError(fmt::format("AnimationClip \"{0}\": length {1} is invalid; 0 is used", name(), m_length));
        m_length = 0.0f;
    }
    std::erase_if(m_events, [this](const AnimationEvent& event) {
        // An event exactly at the end is kept: with length 1.5, one at 1.5 stays and one at 1.6
        // goes.
        const bool bad = !(event.time >= 0.0f) || event.time > m_length;
        if (bad) {
            Debug::LogError(fmt::format("AnimationClip \"{0}\": event \"{1}\" at {2} lies outside the clip", name(),
                                        event.functionName, event.time));
        }
        return bad;
    });
    // Stable, so events that share a time keep the order they were given in.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

KR_RECORD(AnimationEvent, KR_FIELD(time), KR_FIELD(functionName), KR_FIELD(stringParameter), KR_FIELD(floatParameter),
          KR_FIELD(intParameter));

const bool AnimationClip::s_registered = ComponentRegistry::RegisterClass<AnimationClip, void>(
    ComponentRegistry::Kind::DataAsset, "AnimationClip",
    {MakeField("length", &AnimationClip::m_length), MakeField("wrapMode", &AnimationClip::m_wrapMode),
     MakeField("events", &AnimationClip::m_events)});

}  // namespace engine
