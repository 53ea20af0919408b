/*
 * Holds the filter's two settings within their ranges. Code goes through the setters, while stored
 * values are written directly to the fields and pass the same setters in Awake.
 */
#include "platform/audio/audio_low_pass_filter.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"

namespace audio {

void AudioLowPassFilter::SetCutoffFrequency(float hertz) {
    // Tested first because clamp would let NaN through: it compares neither below nor above a
    // bound.
    if (std::isnan(hertz)) {
        engine::Debug::LogError("AudioLowPassFilter cutoff frequency cannot be NaN");
        return;
    }
    m_cutoffFrequency = std::clamp(hertz, kMinFrequency, kMaxFrequency);
}

void AudioLowPassFilter::SetLowpassResonanceQ(float q) {
    if (std::isnan(q)) {
        engine::Debug::LogError("AudioLowPassFilter resonance cannot be NaN");
        return;
    }
    m_lowpassResonanceQ = std::clamp(q, 1.0f, 10.0f);
}

void AudioLowPassFilter::Awake() {
    // Stored values come straight from the scene.
    const float cutoff = m_cutoffFrequency, resonance = m_lowpassResonanceQ;
    // Defaults go in first so that a refused NaN leaves them standing. A stored cutoff of 30000
    // becomes 22000, a NaN one 5000.
    m_cutoffFrequency = 5000.0f;
    m_lowpassResonanceQ = 1.0f;
    SetCutoffFrequency(cutoff);
    SetLowpassResonanceQ(resonance);
}

const bool AudioLowPassFilter::s_registered = engine::ComponentRegistry::RegisterClass<AudioLowPassFilter, void>(
    engine::ComponentRegistry::Kind::Component, "AudioLowPassFilter",
    {engine::MakeField("cutoffFrequency", &AudioLowPassFilter::m_cutoffFrequency),
     engine::MakeField("lowpassResonanceQ", &AudioLowPassFilter::m_lowpassResonanceQ)});

}  // namespace audio
