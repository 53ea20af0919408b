#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

namespace audio {

void AudioSource::SetVolume(float volume) { m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace audio
