// `UIHangarSoundData`: the hangar interface's sound table, a data asset mapping each
// `UIHangarSoundEnum` id to a clip, played through the table's own mixer group. Shared by the
// audio configuration that names it; read-only once loaded. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine/data_asset.h"
#include "src/core/enum_names.h"

enum class UIHangarSoundEnum : std::int32_t {
    Default = 0,
    Back = 1,
    Inset = 2,
    ToBattle = 3,
    StartBattle = 4,
    Settings = 5,
    SelectVehicle = 50,
    SelectModule = 51,
    SelectPattern = 52,
    SelectDecal = 53,
    SelectMap = 54,
    PageConsumableKit = 100,
    MoneySpend = 150,
    MoneyReceive = 151,
    Award = 152,
    InstallVehicle = 200,
    InstallModule = 201,
    InstallPattern = 202,
    InstallDecal = 203,
    NewMessage = 250,
    SendMessage = 251,
};
KR_ENUM_NAMES(UIHangarSoundEnum, Default, Back, Inset, ToBattle, StartBattle, Settings, SelectVehicle, SelectModule,
              SelectPattern, SelectDecal, SelectMap, PageConsumableKit, MoneySpend, MoneyReceive, Award, InstallVehicle,
              InstallModule, InstallPattern, InstallDecal, NewMessage, SendMessage)

struct UIHangarSoundGroup {
    UIHangarSoundGroup() = default;
    explicit UIHangarSoundGroup(UIHangarSoundEnum type) : soundType(type) {}

    UIHangarSoundEnum SoundType() const { return soundType; }
    const audio::AudioClipPtr& Clip() const { return audioClip; }

    UIHangarSoundEnum soundType = UIHangarSoundEnum::Default;
    audio::AudioClipPtr audioClip;
};

class UIHangarSoundData : public engine::DataAsset {
public:
    const audio::AudioMixerGroupPtr& AMG() const { return audioMixerGroup; }

    // The first entry of that type, or null.
    const UIHangarSoundGroup* Item(UIHangarSoundEnum type) const;
    // The entry's clip, else the `Default` entry's, else null.
    audio::AudioClipPtr GetClip(UIHangarSoundEnum type) const;
    // Authoring: one blank entry per id, in the enumeration's order.
    void FillGroups();

    audio::AudioMixerGroupPtr audioMixerGroup;
    std::vector<UIHangarSoundGroup> uiHangarSoundGroups;
};
