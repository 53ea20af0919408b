#include "platform/audio/audio_mixer.h"

namespace audio {

AudioMixer::AudioMixer(std::string name, std::vector<std::string> exposed) : m_name(std::move(name)) {
    for (std::string& parameter : exposed) m_parameters.emplace(std::move(parameter), 0.0f);
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto found = m_parameters.find(parameter);
    if (found == m_parameters.end()) return false;
    found->second = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto found = m_parameters.find(parameter);
    if (found == m_parameters.end()) return std::nullopt;
    return found->second;
}

}  // namespace audio
