#include "src/data/audio_dispatcher.h"

#include <cmath>

namespace {

audio::AudioMixerPtr g_mixer;

}  // namespace

const audio::AudioMixerPtr& AudioDispatcher::Mixer() { return g_mixer; }

void AudioDispatcher::SetMixer(audio::AudioMixerPtr mixer) { g_mixer = std::move(mixer); }

bool AudioDispatcher::SetVolume(std::string_view variable, float value) {
    if (g_mixer == nullptr) return false;
    // A stored volume may be anything; below the quietest level the mixer stays at -80 dB.
    const float linear = std::isnan(value) || value <= 0.0001f ? 0.0001f : value;
    g_mixer->SetFloat(variable, 20.0f * std::log10(linear));
    return true;
}
