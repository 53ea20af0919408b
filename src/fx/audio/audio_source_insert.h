// `AudioSourceInsert`: one pooled audio source on its own scene object (or on a caller's object,
// attached), with the channel it was set up for and the time it last played. Held shared by the
// dispatcher's pools and by whoever played it last; the source is a `Ref`, so a source destroyed
// with its parent reads null and the insert is skipped. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer_group.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/core/enum_names.h"
#include "src/fx/audio/sound_events_item.h"

namespace audio {
class AudioSource;
}
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class AudioSourceInsert {
public:
    // Fixes the 2D or 3D set-up of a source when it is made.
    enum class Channel : std::int32_t { Master = 0, Voice = 1, Crash = 2, SpatialBlendOff = 3 };
    KR_ENUM_NAMES_IN_CLASS(Channel, Master, Voice, Crash, SpatialBlendOff)

    using Pool = std::vector<std::shared_ptr<AudioSourceInsert>>;

    static constexpr float DELAY_ON_DESTROY = 2.0f;
    static constexpr float RECENTLY_DURATION = 20.0f;

    // A new object "AudioSource_<id> (<channel>)", under `parent` when `useParent` (an absent parent
    // leaves it a root), or the caller's `targetObject` (attached, left where it is); a
    // dispatcher-configured source is added. Appended to `list` when given.
    static std::shared_ptr<AudioSourceInsert> CreateAudioSource(std::int32_t id, Channel channel, bool useParent,
                                                                engine::Transform* parent,
                                                                engine::GameObject* targetObject, Pool* list);
    static std::shared_ptr<AudioSourceInsert> CreateAudioSource(std::int32_t id, Channel channel,
                                                                engine::Transform* parent, Pool* list);
    static std::shared_ptr<AudioSourceInsert> CreateAudioSource(std::int32_t id, Channel channel,
                                                                engine::GameObject* targetObject, Pool* list);
    // An instance of the item's template named "<instance> (<id>)", its source as the template set
    // it up; null when the item has no template or the template no audio source.
    static std::shared_ptr<AudioSourceInsert> CreateAudioSourceSEI(std::int32_t id, bool useParent,
                                                                   engine::Transform* parent,
                                                                   const SoundEventsItem& item, Pool* list);
    // Sets spatial blend (when asked) and the obstacle cut-off by the channel and the scene; channels
    // beyond `SpatialBlendOff` change nothing.
    static void ChannelApply(audio::AudioSource& source, AudioSourceInsert& insert, Channel channel,
                             bool isSpatialBlendApply);

    bool IsPlayedRecently() const;
    bool IsDontDestroy() const { return isDontDestroy; }
    // True also detaches the object from its parent and keeps it through scene loads.
    void SetIsDontDestroy(bool value);

    // Plays and stamps the game time; a don't-destroy insert's object goes 2 s after its clip.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // Places the source, sets a random clip of the item and its mixer group, and parents it.
    AudioSourceInsert& FillAudioSource(engine::Vector3 position, const SoundEventsItem& item, engine::Transform* parent);
    // Places the source, sets clip and group, then `Follow`s `parent`.
    AudioSourceInsert& FillAudioSource(engine::Vector3 position, audio::AudioClipPtr clip,
                                       audio::AudioMixerGroupPtr group, engine::Transform* parent);
    void Play(engine::Vector3 position, const SoundEventsItem& item, engine::Transform* parent);

    // The ranges of the insert's own item applied to its source; nothing for a plain insert.
    void ApplySoundRangesAll(float value, float addValue);
    void ApplySoundRange(const SoundRange& range, float value, float addValue);
    void ApplySoundRange(SoundRangeEnum type, float value, float addValue);

    engine::Ref<audio::AudioSource> source;
    engine::Ref<engine::Transform> initialParent;
    Channel channel = Channel::Master;
    float lastPlayed = 0.0f;
    bool IsAttachedToSpecificObject = false;
    // The item an insert was made from; empty for plain inserts.
    std::optional<SoundEventsItem> soundEventsItem;

    // Unless attached: the source follows `parent` (keeping its world position) when given, else goes
    // back under its initial parent when it has a parent.
    void Follow(engine::Transform* parent);

private:
    bool isDontDestroy = false;
};
