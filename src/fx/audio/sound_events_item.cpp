/*
 * Holds the lookups shared by sound event records and applies their ranges to an audio source. The
 * free functions work on plain vectors, so SoundEventsItem merely forwards its own clips and
 * ranges to them. The mixer group is read from the template's JSON, without creating an object
 * from it, and then cached.
 */
#include "src/fx/audio/sound_events_item.h"

#include <span>

#include "platform/audio/audio_source.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/json.h"
#include "platform/engine/object_reader.h"
#include "src/core/collection_extensions.h"

KR_RECORD(SoundEventsItem, KR_FIELD(soundEventsType), KR_FIELD(objectTypes), KR_FIELD(audioPrefab), KR_FIELD(clips),
          KR_FIELD(soundRanges));

namespace {

audio::AudioMixerGroupPtr ReadOutputGroup(const engine::ObjectTemplate& audioPrefab) {
    const Json& components = audioPrefab.root().value("components", Json::array());
    if (!components.is_array()) return nullptr;
    for (const Json& component : components) {
        if (!component.is_object() || component.value("type", std::string()) != "AudioSource") continue;
        const auto fields = component.find("fields");
        if (fields == component.end() || !fields->is_object() || !fields->contains("outputAudioMixerGroup")) {
            // The first AudioSource decides: if it names no group, later components are not tried.
            return nullptr;
        }
        // Read the way the template's own source would read it, so faults are logged alike.
        engine::ObjectReader reader(audioPrefab.origin());
        audio::AudioMixerGroupPtr group;
        engine::FieldCodec<audio::AudioMixerGroupPtr>::Read((*fields)["outputAudioMixerGroup"], group, reader);
        return group;
    }
    return nullptr;
}

}  // namespace

const audio::AudioMixerGroupPtr& TemplateOutputGroup::Get(const std::shared_ptr<engine::ObjectTemplate>& audioPrefab) const {
    // A null result is cached too, so a template without a group is searched once. The returned
    // reference is to m_group, which a call with another template overwrites.
    if (!m_read || m_from != audioPrefab.get()) {
        m_read = true;
        m_from = audioPrefab.get();
        m_group = audioPrefab != nullptr ? ReadOutputGroup(*audioPrefab) : nullptr;
    }
    return m_group;
}

audio::AudioClipPtr RandomClip(const std::vector<audio::AudioClipPtr>& clips) {
    if (clips.empty()) return nullptr;
    return CollectionExtensions::GetRandomItem(std::span<const audio::AudioClipPtr>(clips));
}

// A list of null entries counts as unfilled although it is not empty.
bool HasClip(const std::vector<audio::AudioClipPtr>& clips) {
    for (const audio::AudioClipPtr& clip : clips) {
        if (clip != nullptr) return true;
    }
    return false;
}

const SoundRange* FindRange(const std::vector<SoundRange>& ranges, SoundRangeEnum type) {
    for (const SoundRange& range : ranges) {
        if (range.rangeType == type) return &range;
    }
    return nullptr;
}

audio::AudioClipPtr SoundEventsItem::Clip() const { return RandomClip(clips); }
const SoundRange* SoundEventsItem::Item(SoundRangeEnum type) const { return FindRange(soundRanges, type); }
bool SoundEventsItem::isFilled() const { return HasClip(clips); }

void SoundEventsItem::Apply(audio::AudioSource& source, const SoundRange& range, float value, float addValue) {
    // The sum is not clamped: a range of 0.8 to 1.2 at value 0.5 gives 1.0, and an addValue of 0.1
    // makes it 1.1.
    const float result = range.range.Lerp(value) + addValue;
    if (range.rangeType == SoundRangeEnum::Volume) source.SetVolume(result);
    if (range.rangeType == SoundRangeEnum::Pitch) source.SetPitch(result);
}

void SoundEventsItem::Apply(audio::AudioSource& source, SoundRangeEnum type, float value, float addValue) const {
    if (const SoundRange* range = Item(type)) Apply(source, *range, value, addValue);
}

void SoundEventsItem::ApplyAll(audio::AudioSource& source, float value, float addValue) const {
    // Every range is applied in order, so of two with the same type the later one wins, whereas
    // the lookup by type uses the first.
    for (const SoundRange& range : soundRanges) Apply(source, range, value, addValue);
}
