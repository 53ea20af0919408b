/*
 * Wraps one audio source with what the pools need to reuse it: its first parent, its last start
 * time and whether it sits on a caller's object. Plain inserts get their source built and set up
 * in code, template inserts take it from an instantiated prefab. A positional play then fills in
 * position, clip, group and parent before starting. Inserts hold no claim on the object's life:
 * any source may be destroyed underneath them, hence the null tests before use.
 */
#include "src/fx/audio/audio_source_insert.h"

#include <fmt/format.h>

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "src/data/game_data.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/audio_obstacle_cutoff.h"

namespace {

constexpr float kSpread = 179.0f;

// Attached inserts are left out because their object belongs to the caller. The lookup keeps a
// second application of a channel from adding a second cutoff component.
void AddObstacleCutoff(audio::AudioSource& source, const AudioSourceInsert& insert) {
    if (insert.IsAttachedToSpecificObject || Settings::GraphicsLevel() < GraphicsLevel::normalQuality) return;
    if (source.GetComponent<AudioObstacleCutoff>() == nullptr) source.gameObject()->AddComponent<AudioObstacleCutoff>();
}

}  // namespace

// With a `targetObject` the source is added to it and the parent arguments are ignored; otherwise
// a new object is made, at the scene root unless `useParent` is set. A null `list` leaves the
// insert outside every pool, held by the caller alone.
std::shared_ptr<AudioSourceInsert> AudioSourceInsert::CreateAudioSource(std::int32_t id, Channel channel,
                                                                        bool useParent, engine::Transform* parent,
                                                                        engine::GameObject* targetObject, Pool* list) {
    auto insert = std::make_shared<AudioSourceInsert>();
    engine::GameObject* object = targetObject;
    if (object == nullptr) {
        object = engine::GameObject::Create(fmt::format("AudioSource_{0} ({1})", id, EnumNames::Name(channel)));
        if (useParent) object->transform()->SetParent(parent);
    } else {
        // Must be set before `ChannelApply`, which reads it to decide on the obstacle cutoff.
        insert->IsAttachedToSpecificObject = true;
    }
    auto* source = object->AddComponent<audio::AudioSource>();
    source->SetPlayOnAwake(false);
    // Read once, when the source is made. With the linear rolloff below, a 3D sound fades out
    // completely at this distance, 65 by default.
    source->SetMaxDistance(AudioDispatcher::MaxDistance());
    source->SetDopplerLevel(0.0f);
    source->SetSpread(kSpread);
    source->SetRolloffMode(audio::AudioRolloffMode::Linear);
    // The source is already on the object at this point, which the cutoff component relies on: it
    // looks for its source in `Awake`.
    ChannelApply(*source, *insert, channel, true);
    insert->source = source;
    insert->channel = channel;
    // Recorded after the parenting above, because `Follow` returns the source to this parent when
    // a later play names none.
    insert->initialParent = object->transform()->parent();
    if (list != nullptr) list->push_back(insert);
    return insert;
}

std::shared_ptr<AudioSourceInsert> AudioSourceInsert::CreateAudioSource(std::int32_t id, Channel channel,
                                                                        engine::Transform* parent, Pool* list) {
    return CreateAudioSource(id, channel, parent != nullptr, parent, nullptr, list);
}

std::shared_ptr<AudioSourceInsert> AudioSourceInsert::CreateAudioSource(std::int32_t id, Channel channel,
                                                                        engine::GameObject* targetObject, Pool* list) {
    return CreateAudioSource(id, channel, false, nullptr, targetObject, list);
}

// No channel is applied here: spatial blend, rolloff and distance stay as the template has them.
// Null comes back when the item has no template or the template has no audio source on its top
// object.
std::shared_ptr<AudioSourceInsert> AudioSourceInsert::CreateAudioSourceSEI(std::int32_t id, bool useParent,
                                                                           engine::Transform* parent,
                                                                           const SoundEventsItem& item, Pool* list) {
    if (item.audioPrefab == nullptr) return nullptr;
    engine::GameObject* object = engine::Instantiate(*item.audioPrefab);
    object->SetName(fmt::format("{0} ({1})", object->name(), id));
    auto* source = object->GetComponent<audio::AudioSource>();
    if (source == nullptr) {
        // The copy is already in the scene, so it has to be removed, or each failed attempt would
        // leave another one behind.
        engine::Object::Destroy(object);
        return nullptr;
    }
    if (useParent) object->transform()->SetParent(parent);
    auto insert = std::make_shared<AudioSourceInsert>();
    insert->soundEventsItem = item;
    insert->source = source;
    insert->initialParent = object->transform()->parent();
    if (list != nullptr) list->push_back(insert);
    return insert;
}

// `Master` is 2D in the hangar and 3D elsewhere, `Crash` is 3D everywhere, and `Voice` and
// `SpatialBlendOff` are 2D. With `isSpatialBlendApply` false the blend stays untouched, but the
// obstacle cutoff may still be added.
void AudioSourceInsert::ChannelApply(audio::AudioSource& source, AudioSourceInsert& insert, Channel channel,
                                     bool isSpatialBlendApply) {
    float blend = 0.0f;
    switch (channel) {
        case Channel::Master:
            if (GameData::IsHangarScene()) break;
            blend = 1.0f;
            AddObstacleCutoff(source, insert);
            break;
        case Channel::Crash:
            blend = 1.0f;
            AddObstacleCutoff(source, insert);
            break;
        case Channel::Voice:
        case Channel::SpatialBlendOff:
            break;
        // Any other channel leaves the source exactly as it is, including its blend.
        default:
            return;
    }
    if (isSpatialBlendApply) source.SetSpatialBlend(blend);
}

// Counts from the start of the last play and ignores `Stop`, so a sound cut short remains recent
// until the duration has run out.
bool AudioSourceInsert::IsPlayedRecently() const { return engine::Time::time() < lastPlayed + RECENTLY_DURATION; }

// Passing false only clears the flag; an object already moved out of its scene is not brought
// back.
void AudioSourceInsert::SetIsDontDestroy(bool value) {
    isDontDestroy = value;
    if (!value || source == nullptr) return;
    // Detached first, since only a root object can be kept across scene loads.
    source->transform()->SetParent(nullptr);
    engine::DontDestroyOnLoad(source->gameObject());
}

void AudioSourceInsert::Play() {
    if (source == nullptr) return;
    source->Play();
    lastPlayed = engine::Time::time();
    // Such a source is used for one play: a clip of 2.5 s has its object destroyed 2.5 s plus
    // `DELAY_ON_DESTROY` after the start. Without a clip the delay alone counts.
    if (isDontDestroy) {
        const float length = source->clip() != nullptr ? source->clip()->length() : 0.0f;
        engine::Object::Destroy(source->gameObject(), length + DELAY_ON_DESTROY);
    }
}

void AudioSourceInsert::Stop() {
    if (source != nullptr) source->Stop();
}

bool AudioSourceInsert::IsPlaying() const { return source != nullptr && source->isPlaying(); }

// Moves the source under `parent` for a play that should travel with it. Without one, a source
// left under some other object returns to its initial parent, while a source at the root stays
// there. Attached inserts never move, as that would move the caller's object.
void AudioSourceInsert::Follow(engine::Transform* parent) {
    if (IsAttachedToSpecificObject || source == nullptr) return;
    engine::Transform* own = source->transform();
    if (parent != nullptr) {
        own->SetParent(parent, true);
    } else if (own->parent() != nullptr) {
        own->SetParent(initialParent.Get(), true);
    }
}

AudioSourceInsert& AudioSourceInsert::FillAudioSource(engine::Vector3 position, const SoundEventsItem& item,
                                                      engine::Transform* parent) {
    return FillAudioSource(position, item.Clip(), item.AMG(), parent);
}

// Position comes first and the parent last: `Follow` reparents with the world position kept, so
// the sound starts at `position` and moves with the parent from there.
AudioSourceInsert& AudioSourceInsert::FillAudioSource(engine::Vector3 position, audio::AudioClipPtr clip,
                                                      audio::AudioMixerGroupPtr group, engine::Transform* parent) {
    if (source == nullptr) return *this;
    source->transform()->SetPosition(position);
    source->SetClip(std::move(clip));
    source->SetOutputAudioMixerGroup(std::move(group));
    Follow(parent);
    return *this;
}

void AudioSourceInsert::Play(engine::Vector3 position, const SoundEventsItem& item, engine::Transform* parent) {
    FillAudioSource(position, item, parent);
    Play();
}

// Works only for inserts made from a sound-event item, since `CreateAudioSourceSEI` is what sets
// `soundEventsItem` here; on plain inserts this and the two methods below do nothing.
void AudioSourceInsert::ApplySoundRangesAll(float value, float addValue) {
    if (soundEventsItem && source != nullptr) soundEventsItem->ApplyAll(*source, value, addValue);
}

void AudioSourceInsert::ApplySoundRange(const SoundRange& range, float value, float addValue) {
    if (soundEventsItem && source != nullptr) SoundEventsItem::Apply(*source, range, value, addValue);
}

void AudioSourceInsert::ApplySoundRange(SoundRangeEnum type, float value, float addValue) {
    if (soundEventsItem && source != nullptr) soundEventsItem->Apply(*source, type, value, addValue);
}
