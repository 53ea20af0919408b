// `SoundEventData`: the single-event form of a sound: a template, clips and ranges, as in a
// `SoundEventsItem` but on its own asset. An authored data asset; read-only once loaded. Main
// thread only (the clip is drawn from the shared random source).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/data_asset.h"
#include "src/fx/audio/sound_events_item.h"

class SoundEventData : public engine::DataAsset {
public:
    audio::AudioClipPtr Clip() const { return RandomClip(clips); }
    // The clips; empty when there are none.
    const std::vector<audio::AudioClipPtr>& Clips() const { return clips; }
    const std::shared_ptr<engine::ObjectTemplate>& AudioPrefab() const { return audioPrefab; }
    const audio::AudioMixerGroupPtr& AMG() const { return m_amg.Get(audioPrefab); }
    bool isFilled() const { return HasClip(clips); }
    // The first range of that type; empty when there is none.
    std::optional<Kroval::Range::Range> Item(SoundRangeEnum type) const;

    std::shared_ptr<engine::ObjectTemplate> audioPrefab;
    std::vector<audio::AudioClipPtr> clips;
    std::vector<SoundRange> soundRanges;

private:
    TemplateOutputGroup m_amg;
};
