// `UIBattleSoundData`: the battle interface's sound table, a data asset mapping each
// `UIBattleSoundEnum` id, optionally refined by a data string, to a clip and a loop flag, played
// through the table's own mixer group. Shared by the audio configuration that names it; read-only
// once loaded. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine/data_asset.h"
#include "src/core/enum_names.h"

enum class UIBattleSoundEnum : std::int32_t {
    Default = 0,
    Consumable = 1,
    Alarm = 2,
    TurnBack = 3,
    RocketGuidance = 4,
};
KR_ENUM_NAMES(UIBattleSoundEnum, Default, Consumable, Alarm, TurnBack, RocketGuidance)

struct UIBattleSoundGroup {
    UIBattleSoundGroup() = default;
    explicit UIBattleSoundGroup(UIBattleSoundEnum type) : soundType(type) {}

    UIBattleSoundEnum SoundType() const { return soundType; }
    const audio::AudioClipPtr& Clip() const { return audioClip; }
    bool IsLoop() const { return isLoop; }
    const std::string& Data() const { return data; }

    UIBattleSoundEnum soundType = UIBattleSoundEnum::Default;
    audio::AudioClipPtr audioClip;
    bool isLoop = false;
    // Empty when the entry is not told apart by data.
    std::string data;
};

class UIBattleSoundData : public engine::DataAsset {
public:
    const audio::AudioMixerGroupPtr& AMG() const { return audioMixerGroup; }

    // The first entry of that type, or null.
    const UIBattleSoundGroup* Item(UIBattleSoundEnum type) const;
    // The entry's clip, else the `Default` entry's, else null.
    audio::AudioClipPtr GetClip(UIBattleSoundEnum type) const;
    // The entry's loop flag, else the `Default` entry's, else false.
    bool GetLoop(UIBattleSoundEnum type) const;
    // The clip of the first entry of that type and exactly that data, else the `Default` entry's.
    audio::AudioClipPtr GetClipWithData(UIBattleSoundEnum type, std::string_view data) const;
    // Authoring: a `Default` entry and ten blank `Consumable` entries.
    void FillGroups();

    audio::AudioMixerGroupPtr audioMixerGroup;
    std::vector<UIBattleSoundGroup> uiBattleSoundGroups;
};
