/*
 * Builds clips from code and registers the class with its three stored fields. Create fills the
 * fields and then runs OnLoaded itself, so a clip made in code passes the same corrections as a
 * loaded one.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"

namespace audio {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length, int32_t channels, int32_t frequency) {
    auto clip = std::make_shared<AudioClip>();
    // Named before OnLoaded, whose error lines quote the name.
    clip->SetName(std::move(name));
    clip->m_length = length;
    clip->m_channels = channels;
    clip->m_frequency = frequency;
    clip->OnLoaded();
    return clip;
}

void AudioClip::OnLoaded() {
    // The negated comparison also catches NaN, for which every ordering test is false. Infinity
    // passes it and needs its own test, or samples() would convert an infinite product to an
    // integer.
    if (!(m_length >= 0.0f) || std::isinf(m_length)) {
        engine::Debug::LogError(fmt::format("AudioClip \"{0}\": length {1} is invalid; 0 is used", name(), m_length));
        m_length = 0.0f;
    }
    if (m_channels < 1) {
        engine::Debug::LogError(fmt::format("AudioClip \"{0}\": {1} channels is invalid; 1 is used", name(), m_channels));
        m_channels = 1;
    }
    if (m_frequency < 1) {
        engine::Debug::LogError(fmt::format("AudioClip \"{0}\": frequency {1} is invalid; 44100 is used", name(), m_frequency));
        m_frequency = 44100;
    }
}

const bool AudioClip::s_registered = engine::ComponentRegistry::RegisterClass<AudioClip, void>(
    engine::ComponentRegistry::Kind::DataAsset, "AudioClip",
    {engine::MakeField("length", &AudioClip::m_length), engine::MakeField("channels", &AudioClip::m_channels),
     engine::MakeField("frequency", &AudioClip::m_frequency)});

}  // namespace audio
