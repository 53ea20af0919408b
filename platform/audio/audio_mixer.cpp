/*
 * Turns the stored group list into a tree of groups and answers parameter reads and writes by
 * name. OnLoaded resets the free parameters and rebuilds the tree through SetGroups; the
 * constructor calls it too. SetFloat and GetFloat look among exposed group volumes first, then
 * among free parameters, and snapshots go through SetFloat. The field codec at the end stores a
 * group as its mixer's path and its own name.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"

namespace audio {

// Decibels add up along the path to the top group, so the linear factors multiply: a group at -20
// dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01.
float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->m_parent) {
        gain *= std::pow(10.0f, group->m_volume / 20.0f);
    }
    return gain;
}

AudioMixer::AudioMixer(std::string name, std::vector<std::string> exposed) : m_exposedParameters(std::move(exposed)) {
    SetName(std::move(name));
    OnLoaded();
}

void AudioMixer::SetGroups(std::vector<AudioMixerGroupSettings> groups) {
    m_groupSettings = std::move(groups);
    // Groups handed out before keep the old tree; the mixer goes on with a new one.
    m_tree = std::make_shared<Tree>();
    // These pointers lead into the old tree, which may just have been freed.
    m_exposedGroups.clear();
    for (const AudioMixerGroupSettings& settings : m_groupSettings) {
        const AudioMixerGroup* parent = nullptr;
        // Only while the tree is empty may a group go without a parent; it becomes the top. Later
        // an empty parent finds nothing and is refused. Parents must come earlier in the list, so
        // no cycle can form and Gain's walk ends, but a refused group also takes its children with
        // it.
        if (!m_tree->groups.empty() || !settings.parent.empty()) {
            parent = FindIn(settings.parent);
            if (parent == nullptr) {
                engine::Debug::LogError(fmt::format("AudioMixer \"{0}\": group \"{1}\" names no earlier parent \"{2}\"",
                                                    name(), settings.name, settings.parent));
                continue;
            }
        }
        if (settings.name.empty() || FindIn(settings.name) != nullptr) {
            engine::Debug::LogError(fmt::format("AudioMixer \"{0}\": group name \"{1}\" is refused", name(), settings.name));
            continue;
        }
        auto group = std::make_unique<AudioMixerGroup>(settings.name, parent, settings.volume);
        group->m_mixerPath = &m_tree->mixerPath;
        // If two groups expose the same name, the later one gets it. The raw pointer stays good
        // after the move below, since only the unique_ptr moves, not the group.
        if (!settings.exposedVolume.empty()) m_exposedGroups.insert_or_assign(settings.exposedVolume, group.get());
        m_tree->groups.push_back(std::move(group));
    }
}

AudioMixerGroup* AudioMixer::FindIn(std::string_view groupName) const {
    for (const auto& group : m_tree->groups) {
        if (group->name() == groupName) return group.get();
    }
    return nullptr;
}

AudioMixerGroupPtr AudioMixer::FindGroup(std::string_view groupName) const {
    AudioMixerGroup* group = FindIn(groupName);
    if (group == nullptr) return nullptr;
    // The resources set an asset's path after it loaded; groups read it from here.
    m_tree->mixerPath = path();
    // Points at the group but shares ownership of the whole tree, so its parents and the path
    // string live as long as the caller holds it.
    return AudioMixerGroupPtr(m_tree, group);
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    if (std::isnan(value)) {
        engine::Debug::LogError(fmt::format("AudioMixer \"{0}\": {1} cannot be set to NaN", name(), parameter));
        return false;
    }
    // A group's exposed volume hides a free parameter of the same name. GetFloat must search in
    // the same order to read back what was set here.
    if (const auto group = m_exposedGroups.find(parameter); group != m_exposedGroups.end()) {
        group->second->m_volume = value;
        return true;
    }
    const auto found = m_parameters.find(parameter);
    if (found == m_parameters.end()) return false;
    found->second = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    if (const auto group = m_exposedGroups.find(parameter); group != m_exposedGroups.end()) {
        return group->second->m_volume;
    }
    const auto found = m_parameters.find(parameter);
    if (found == m_parameters.end()) return std::nullopt;
    return found->second;
}

const AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view snapshotName) const {
    for (const AudioMixerSnapshot& snapshot : m_snapshots) {
        if (snapshot.name == snapshotName) return &snapshot;
    }
    return nullptr;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float timeToReach) {
    (void)timeToReach;
    // An unknown parameter is logged and skipped; the others still take effect.
    for (const AudioMixerParameterValue& value : snapshot.values) {
        if (!SetFloat(value.parameter, value.value)) {
            engine::Debug::LogError(fmt::format("AudioMixer \"{0}\": snapshot \"{1}\" sets unknown parameter \"{2}\"",
                                                name(), snapshot.name, value.parameter));
        }
    }
}

void AudioMixer::OnLoaded() {
    m_parameters.clear();
    // emplace ignores a name listed twice.
    for (const std::string& parameter : m_exposedParameters) m_parameters.emplace(parameter, 0.0f);
    // The by-value argument takes the list out of the member before SetGroups assigns it back, so
    // the settings survive.
    SetGroups(std::move(m_groupSettings));
}

KR_RECORD(AudioMixerGroupSettings, KR_FIELD(name), KR_FIELD(parent), KR_FIELD(volume), KR_FIELD(exposedVolume));
KR_RECORD(AudioMixerParameterValue, KR_FIELD(parameter), KR_FIELD(value));
KR_RECORD(AudioMixerSnapshot, KR_FIELD(name), KR_FIELD(values));

const bool AudioMixer::s_registered = engine::ComponentRegistry::RegisterClass<AudioMixer, void>(
    engine::ComponentRegistry::Kind::DataAsset, "AudioMixer",
    {engine::MakeField("groups", &AudioMixer::m_groupSettings),
     engine::MakeField("exposedParameters", &AudioMixer::m_exposedParameters),
     engine::MakeField("snapshots", &AudioMixer::m_snapshots)});

}  // namespace audio

namespace engine {

// An empty path is a valid "no group" and clears the field. Each failure returns false with out
// untouched.
bool FieldCodec<audio::AudioMixerGroupPtr>::Read(const Json& value, audio::AudioMixerGroupPtr& out,
                                                FieldReadContext& context) {
    std::string path;
    if (!ReadAssetPath(value, path, context)) return false;
    if (path.empty()) {
        out.reset();
        return true;
    }
    const auto group = value.find("group");
    if (group == value.end() || !group->is_string()) {
        context.Error("a mixer group needs its \"group\" name beside the mixer's \"asset\"");
        return false;
    }
    auto mixer = std::dynamic_pointer_cast<audio::AudioMixer>(context.LoadAsset(path, typeid(audio::AudioMixer)));
    if (mixer == nullptr) {
        context.Error("no audio mixer at \"" + path + "\"");
        return false;
    }
    // The group found keeps the tree alive by itself, so the local mixer pointer may go.
    audio::AudioMixerGroupPtr found = mixer->FindGroup(group->get_ref<const std::string&>());
    if (found == nullptr) {
        context.Error("the mixer at \"" + path + "\" has no group \"" + group->get<std::string>() + "\"");
        return false;
    }
    out = std::move(found);
    return true;
}

Json FieldCodec<audio::AudioMixerGroupPtr>::Write(const audio::AudioMixerGroupPtr& value, FieldWriteContext&) {
    // A mixer without an asset path, such as one made in code, can't be named in a file, so its
    // group is written as null.
    if (value == nullptr || value->mixerPath().empty()) return nullptr;
    return Json{{"asset", value->mixerPath()}, {"group", value->name()}};
}

}  // namespace engine
