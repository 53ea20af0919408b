// `SoundEventsItem`: one sound event a kit can select: its size, the kinds of object it serves, the
// template of its audio source (whose output group is the item's mixer group), its clips and its
// ranges. A stored record inside a `SoundEventsData` asset; copied into the inserts made from it.
// Main thread only (the clip is drawn from the shared random source).
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer_group.h"
#include "platform/engine/object_template.h"
#include "src/fx/audio/sound_enums.h"
#include "src/fx/audio/sound_range.h"

namespace audio {
class AudioSource;
}

// The output group of the audio source at the root of a template, read from the template's data
// on first use and kept while the template stays the same.
class TemplateOutputGroup {
public:
    const audio::AudioMixerGroupPtr& Get(const std::shared_ptr<engine::ObjectTemplate>& audioPrefab) const;

private:
    mutable const engine::ObjectTemplate* m_from = nullptr;
    mutable bool m_read = false;
    mutable audio::AudioMixerGroupPtr m_group;
};

// What an item and a single event share: a clip drawn uniformly (null without clips), whether one
// clip is set, and the first range of a type (null without one).
audio::AudioClipPtr RandomClip(const std::vector<audio::AudioClipPtr>& clips);
bool HasClip(const std::vector<audio::AudioClipPtr>& clips);
const SoundRange* FindRange(const std::vector<SoundRange>& ranges, SoundRangeEnum type);

struct SoundEventsItem {
    SoundEventsEnum SoundEventsType() const { return soundEventsType; }
    Kroval::ObjectEnum ObjectTypes() const { return objectTypes; }
    const std::shared_ptr<engine::ObjectTemplate>& AudioPrefab() const { return audioPrefab; }
    const std::vector<audio::AudioClipPtr>& Clips() const { return clips; }
    const std::vector<SoundRange>& SoundRanges() const { return soundRanges; }

    // A clip drawn uniformly from `clips`; null when there are none.
    audio::AudioClipPtr Clip() const;
    // The first range of that type, or null.
    const SoundRange* Item(SoundRangeEnum type) const;
    // The output group of the template's audio source; null without a template.
    const audio::AudioMixerGroupPtr& AMG() const { return m_amg.Get(audioPrefab); }
    // Holds at least one clip.
    bool isFilled() const;

    // A `Volume` range sets the source's volume, a `Pitch` range its pitch, to the range at `value`
    // (clamped to 0..1) plus `addValue`; other ranges change nothing.
    static void Apply(audio::AudioSource& source, const SoundRange& range, float value, float addValue);
    void Apply(audio::AudioSource& source, SoundRangeEnum type, float value, float addValue) const;
    void ApplyAll(audio::AudioSource& source, float value, float addValue) const;

    SoundEventsEnum soundEventsType = SoundEventsEnum::Default;
    Kroval::ObjectEnum objectTypes = Kroval::ObjectEnum::Unknown;
    std::shared_ptr<engine::ObjectTemplate> audioPrefab;
    std::vector<audio::AudioClipPtr> clips;
    std::vector<SoundRange> soundRanges;

private:
    TemplateOutputGroup m_amg;
};
