// One group of an audio mixer: sources that output to it are mixed at its volume (decibels) and
// at the volumes of the groups above it. A group's volume may be exposed under a parameter name,
// which is how settings turn music and effects up and down. Made by its mixer; a group pointer
// keeps the mixer's groups alive, so a source may outlive the mixer asset. Main thread only.
#pragma once

#include <memory>
#include <string>

namespace audio {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, const AudioMixerGroup* parent, float volume)
        : m_name(std::move(name)), m_parent(parent), m_volume(volume) {}

    const std::string& name() const { return m_name; }
    // The resource path of the mixer it belongs to; empty for a mixer made in code.
    const std::string& mixerPath() const { return *m_mixerPath; }
    // The group this one mixes into; null for the mixer's top group.
    const AudioMixerGroup* parent() const { return m_parent; }

    float volume() const { return m_volume; }
    // The linear gain of this group and every group above it (1 at 0 dB, 0.1 at -20 dB).
    float Gain() const;

private:
    friend class AudioMixer;

    std::string m_name;
    const AudioMixerGroup* m_parent;
    float m_volume;
    const std::string* m_mixerPath = nullptr;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

}  // namespace audio
