// An audio mixer: the parameters it exposes by name, in decibels. Headless, so a parameter only
// holds its value. Loaded content, shared by whoever plays through it (std::shared_ptr); main
// thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

class AudioMixer {
public:
    // `exposed`: the parameters scripts may set, each starting at 0 dB.
    AudioMixer(std::string name, std::vector<std::string> exposed);

    const std::string& name() const { return m_name; }
    // False when the mixer exposes no parameter of that name (nothing changes).
    bool SetFloat(std::string_view parameter, float value);
    // Empty when the mixer exposes no parameter of that name.
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    std::string m_name;
    std::map<std::string, float, std::less<>> m_parameters;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

}  // namespace audio
