// An audio mixer: its groups (a tree under the first one), the parameters it exposes by name in
// decibels (a group's volume, or a free value) and its snapshots, named sets of parameter values.
// Headless, so a parameter only holds its value and a group's volume only scales what its sources
// report as audible. Loaded as a data asset (docs/scene_format.md) or made in code; shared by
// whoever plays through it (std::shared_ptr); a group handed out holds its mixer. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_mixer_group.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/stored_field.h"

namespace audio {

// A group as the mixer's file gives it: its parent by name (empty for the top group), its volume
// in decibels and the parameter name its volume is exposed under (empty for none).
struct AudioMixerGroupSettings {
    std::string name;
    std::string parent;
    float volume = 0.0f;
    std::string exposedVolume;
};

struct AudioMixerParameterValue {
    std::string parameter;
    float value = 0.0f;
};

struct AudioMixerSnapshot {
    std::string name;
    std::vector<AudioMixerParameterValue> values;
};

class AudioMixer final : public engine::DataAsset {
public:
    AudioMixer() = default;
    // `exposed`: free parameters scripts may set, each starting at 0 dB.
    AudioMixer(std::string name, std::vector<std::string> exposed);

    // Replaces the groups; a group whose parent is unknown, or a second group of one name, is
    // refused with an error line.
    void SetGroups(std::vector<AudioMixerGroupSettings> groups);
    int groupCount() const { return static_cast<int>(m_tree->groups.size()); }
    // The group of that name, or null.
    AudioMixerGroupPtr FindGroup(std::string_view name) const;

    // False when the mixer exposes no parameter of that name (nothing changes).
    bool SetFloat(std::string_view parameter, float value);
    // Empty when the mixer exposes no parameter of that name.
    std::optional<float> GetFloat(std::string_view parameter) const;

    const AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
    // Sets the snapshot's values; this headless mixer reaches them at once, whatever the time given.
    void TransitionTo(const AudioMixerSnapshot& snapshot, float timeToReach = 0.0f);

    void OnLoaded() override;

private:
    AudioMixerGroup* FindIn(std::string_view name) const;

    std::vector<AudioMixerGroupSettings> m_groupSettings;
    std::vector<std::string> m_exposedParameters;
    std::vector<AudioMixerSnapshot> m_snapshots;

    // Shared with every group pointer handed out, so groups outlive a dropped mixer.
    struct Tree {
        std::string mixerPath;
        std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    };
    std::shared_ptr<Tree> m_tree = std::make_shared<Tree>();
    std::map<std::string, float, std::less<>> m_parameters;
    std::map<std::string, AudioMixerGroup*, std::less<>> m_exposedGroups;

    static const bool s_registered;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

}  // namespace audio

namespace engine {

// A stored mixer group names its mixer's asset and the group: {"asset": "Audio/Main", "group": "Voice"}.
template <>
struct FieldCodec<audio::AudioMixerGroupPtr> {
    static bool Read(const Json& value, audio::AudioMixerGroupPtr& out, FieldReadContext& context);
    static Json Write(const audio::AudioMixerGroupPtr& value, FieldWriteContext& context);
};

}  // namespace engine
