// `SoundsCollectionData`: the sounds of a vehicle, shell or weapon grouped by purpose, each purpose
// a `SoundsCollectionItem` whose sound events a `SoundEventsKit` narrows. An authored data asset,
// shared by whoever plays from it; read-only once loaded. Main thread only.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/engine/data_asset.h"
#include "src/fx/audio/sound_enums.h"

class SoundEventData;
class SoundEventsData;
class SoundEventsKit;

struct SoundsCollectionItem {
    SoundsCollectionEnum SoundType() const { return soundType; }
    bool IsStaticSource() const { return staticSource; }
    float MaxDistance() const { return maxDistance; }
    const std::shared_ptr<::SoundEventsData>& SoundEventsData() const { return soundEvents; }
    // Its sound events hold a clip.
    bool isFilled() const;
    // [Type = "<purpose>"]
    std::string ToString() const;

    std::string label = "Label";
    Kroval::ObjectEnum objectTypes = Kroval::ObjectEnum::Unknown;
    SoundsCollectionEnum soundType = SoundsCollectionEnum::Engine;
    bool staticSource = false;
    std::vector<std::shared_ptr<SoundEventData>> soundEventArray;
    std::shared_ptr<::SoundEventsData> soundEvents;
    // Positions at this distance from the listener or farther are not heard.
    float maxDistance = 1000.0f;
};

class SoundsCollectionData : public engine::DataAsset {
public:
    const audio::AudioMixerGroupPtr& AMG() const { return audioMixerGroup; }
    // The first item of that purpose, or null.
    const SoundsCollectionItem* Item(SoundsCollectionEnum type) const;
    std::vector<SoundsCollectionItem> SoundsCollectionItemList() const { return soundsCollectionItemArray; }
    // A kit on this asset pointed at `type`.
    SoundEventsKit Kit(SoundsCollectionEnum type) const;
    // The first purpose of `types`, in their order, that has an item; `None` when none has.
    bool Try(SoundsCollectionEnum& found, std::span<const SoundsCollectionEnum> types) const;

    // False without an asset; else every purpose listed has an item (true for none listed).
    static bool Contains(const SoundsCollectionData* data, std::span<const SoundsCollectionEnum> types);
    // `Contains`, and every listed item is filled.
    static bool ContainsAndFilled(const SoundsCollectionData* data, std::span<const SoundsCollectionEnum> types);

    audio::AudioMixerGroupPtr audioMixerGroup;
    std::vector<SoundsCollectionItem> soundsCollectionItemArray;
};
