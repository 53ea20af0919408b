/*
 * Plays clips on pooled audio sources, with calls made statically and served by the live
 * dispatcher. A play call takes an idle insert through FindFreeInsert, or a new one when none
 * fits, sets up its source and starts it. Pools therefore grow under load, and a routine begun in
 * Start trims them back towards AUDIO_SOURCE_AMOUNT. Volume goes either through the mixer, when
 * the sound data has one, or straight onto the sources that have no mixer group. The general pool
 * is built in Awake and rebuilt before a reconnect.
 */
#include "src/fx/audio/audio_dispatcher.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/wait_instructions.h"
#include "platform/render/camera.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/settings.h"
#include "src/fx/missing_service_log.h"

KR_COMPONENT(AudioDispatcher, KR_FIELD(gameSoundData));

// Null both when there is no dispatcher and when it has no sound data, so callers need a single
// check.
GameSoundData* AudioDispatcher::GameSD() {
    AudioDispatcher* dispatcher = instance();
    return dispatcher != nullptr ? dispatcher->gameSoundData.get() : nullptr;
}

float AudioDispatcher::MaxDistance() {
    if (GameData::IsGame(Game::Corvell)) return MAX_DISTANCE_CL;
    if (GameData::IsGame(Game::Vyndral)) return MAX_DISTANCE_VY;
    return MAX_DISTANCE;
}

// Converts a linear volume to the mixer's decibels: 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives
// -20 dB. There is no upper limit, so 2 gives about +6 dB. The result is true once the value was
// passed to the mixer and false when there is no mixer to take it.
bool AudioDispatcher::SetVolume(std::string_view variable, float value) {
    const GameSoundData* config = GameSD();
    if (config == nullptr || config->audioMixer == nullptr) return false;
    // A stored volume may be anything; below the quietest level the mixer stays at -80 dB.
    const float linear = std::isnan(value) || value <= 0.0001f ? 0.0001f : value;
    if (config->logUI) {
        engine::Debug::LogWarning(fmt::format("<color=yellow>[SetVolume] variable={0}; value={1}; </color>", variable, linear));
    }
    config->audioMixer->SetFloat(variable, 20.0f * std::log10(linear));
    return true;
}

void AudioDispatcher::Awake() {
    s_instance = this;
    Dispatcher::Subscribe(EventId::SettingsSubmited, {this, &AudioDispatcher::OnSettingsSubmitted},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::BattleSettingsSubmited, {this, &AudioDispatcher::OnSettingsSubmitted},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::BeforeReconnecting, {this, &AudioDispatcher::OnBeforeReconnecting},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::SoundVolumeChanged, {this, &AudioDispatcher::OnSoundVolumeChanged},
                          Dispatcher::NORMAL_PRIORITY);
    Init();
}

void AudioDispatcher::Start() { StartRoutine(SourcesCleaning()); }

void AudioDispatcher::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::SettingsSubmited, {this, &AudioDispatcher::OnSettingsSubmitted});
    Dispatcher::Unsubscribe(EventId::BattleSettingsSubmited, {this, &AudioDispatcher::OnSettingsSubmitted});
    Dispatcher::Unsubscribe(EventId::BeforeReconnecting, {this, &AudioDispatcher::OnBeforeReconnecting});
    Dispatcher::Unsubscribe(EventId::SoundVolumeChanged, {this, &AudioDispatcher::OnSoundVolumeChanged});
}

// Runs again before a reconnect. The id counter is not reset, so inserts made then get ids that
// differ from the earlier ones.
void AudioDispatcher::Init() {
    SetTargetTransform();
    audioSourceInserts = Pool();
    audioSourceInserts.reserve(AUDIO_SOURCE_AMOUNT);
    for (int i = 0; i < AUDIO_SOURCE_AMOUNT; ++i) {
        // The returned insert is dropped here; it is the pool pointer in the last argument that
        // lets the new insert join the pool.
        AudioSourceInsert::CreateAudioSource(lastInsertId++, Channel::Master, true, targetTransform.Get(), nullptr,
                                             &audioSourceInserts);
    }
    SetAudioSourcesVolume();
}

// Chooses the object that pooled sources are created under. Without sound data that is the
// dispatcher itself; with it, a new child placed at the listener's own position, so that its
// sources move with the listener. When several listeners exist the first one found is used.
void AudioDispatcher::SetTargetTransform() {
    if (gameSoundData == nullptr) targetTransform = transform();
    const std::vector<audio::AudioListener*> listeners = engine::FindObjectsOfType<audio::AudioListener>();
    if (listeners.empty()) return;
    if (listeners.size() > 1 && LogUI()) {
        engine::Debug::LogWarning("<color=orange>[AudioDispatcher] On stage more than one audioListener!</color>");
    }
    audioListenerTransform = listeners.front()->transform();
    if (gameSoundData == nullptr) return;
    engine::GameObject* inserts = engine::GameObject::Create("AudioSourceInserts");
    inserts->transform()->SetParent(audioListenerTransform.Get(), false);
    inserts->transform()->SetLocalPosition(engine::Vector3::zero());
    targetTransform = inserts->transform();
}

void AudioDispatcher::SetAudioSourcesVolume() {
    // With a mixer the loudness is set through SetVolume, and writing it on the sources too would
    // apply it twice.
    if (gameSoundData != nullptr && gameSoundData->audioMixer != nullptr) return;
    const float volume = Settings::SoundVolume();
    for (const auto& insert : audioSourceInserts) {
        // A source routed to a mixer group keeps its own volume; only sources without a group
        // follow the sound setting.
        if (insert->source != nullptr && insert->source->outputAudioMixerGroup() == nullptr) {
            insert->source->SetVolume(volume);
        }
    }
}

// A pure lookup: an unknown group gives null and creates no pool, unlike MakeGroupPool.
AudioDispatcher::Pool* AudioDispatcher::GroupPool(const audio::AudioMixerGroup* group) {
    const auto found = AudioSourceInsertDict.find(group);
    return found != AudioSourceInsertDict.end() ? &found->second : nullptr;
}

AudioDispatcher::Pool& AudioDispatcher::MakeGroupPool(const audio::AudioMixerGroupPtr& group) {
    // The pools are keyed by the group's raw address, so a copy of the handle is stored beside
    // them under the same key. Repeated calls for one group leave the stored handle as it is and
    // return the same pool.
    m_groups.try_emplace(group.get(), group);
    return AudioSourceInsertDict[group.get()];
}

std::shared_ptr<AudioSourceInsert> AudioDispatcher::FindFreeInsert(Channel channel,
                                                                   const audio::AudioMixerGroupPtr& group) {
    Pool& pool = MakeGroupPool(group);
    for (const auto& insert : pool) {
        const audio::AudioSource* source = insert->source.Get();
        // An insert is reused only if its source still exists, is routed to this group, has the
        // right channel, is silent and does not belong to a particular object. The existence test
        // has to come first, since the source can be destroyed while its insert is still in the
        // pool.
        if (source != nullptr && source->outputAudioMixerGroup() == group && insert->channel == channel &&
            !source->isPlaying() && !insert->IsAttachedToSpecificObject) {
            return insert;
        }
    }
    // With no idle match the pool grows by one instead of cutting off a playing sound; CleanPool
    // takes the surplus away later.
    return AudioSourceInsert::CreateAudioSource(lastInsertId++, channel, true, targetTransform.Get(), nullptr, &pool);
}

std::shared_ptr<AudioSourceInsert> AudioDispatcher::FindFreeInsert(Channel channel) {
    // The general pool is searched by channel alone, without looking at the mixer group. An insert
    // made for Channel::Master is thus not lent to a sound of another channel, even when idle.
    for (const auto& insert : audioSourceInserts) {
        const audio::AudioSource* source = insert->source.Get();
        if (insert->channel == channel && source != nullptr && !source->isPlaying() &&
            !insert->IsAttachedToSpecificObject) {
            return insert;
        }
    }
    return AudioSourceInsert::CreateAudioSource(lastInsertId++, channel, true, transform(), nullptr,
                                                &audioSourceInserts);
}

void AudioDispatcher::PlayClip(audio::AudioClipPtr clip) {
    AudioDispatcher* dispatcher = instance();
    if (dispatcher == nullptr) {
        MissingServiceLog::ReportAudio();
        return;
    }
    const std::shared_ptr<AudioSourceInsert> insert = dispatcher->FindFreeInsert(Channel::Master);
    audio::AudioSource& source = *insert->source;
    // FindFreeInsert hands over a reused source as its last user left it, so volume, position,
    // loop, parent and clip are all set again before playing.
    source.SetVolume(Settings::SoundVolume());
    source.transform()->SetPosition(dispatcher->transform()->position());
    // A click after a looping positional sound must neither loop nor follow that sound's parent.
    source.SetLoop(false);
    source.transform()->SetParent(insert->initialParent.Get(), true);
    source.SetClip(std::move(clip));
    insert->Play();
}

// The full form, which the other overloads call. The volume is used as given, so a direct caller
// has to apply the sound setting itself, while the overloads do that before they call.
void AudioDispatcher::PlayClipAtPosition(audio::AudioClipPtr clip, float volume, Channel channel,
                                         engine::Vector3 position, engine::Transform* parent, bool needLoop) {
    AudioDispatcher* dispatcher = instance();
    if (dispatcher == nullptr) {
        MissingServiceLog::ReportAudio();
        return;
    }
    const render::Camera* camera = render::Camera::main();
    // Tested before an insert is taken, so sounds out of earshot do not enlarge the pool. A sound
    // exactly at the maximum distance still plays, and without a main camera nothing does.
    if (camera == nullptr || engine::Vector3::Distance(camera->transform()->position(), position) > MaxDistance()) {
        return;
    }
    const std::shared_ptr<AudioSourceInsert> insert = dispatcher->FindFreeInsert(channel);
    audio::AudioSource& source = *insert->source;
    source.transform()->SetPosition(position);
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    source.SetLoop(needLoop);
    insert->Follow(parent);
    insert->Play();
}

void AudioDispatcher::PlayClipAtPosition(audio::AudioClipPtr clip, engine::Transform* parent) {
    // The position is read from the parent, so null means there is no place to play at. The
    // overloads that are given a position pass a null parent on instead.
    if (parent == nullptr) return;
    PlayClipAtPosition(std::move(clip), Settings::SoundVolume(), Channel::Master, parent->position(), parent, false);
}

void AudioDispatcher::PlayClipAtPosition(audio::AudioClipPtr clip, engine::Vector3 position,
                                         engine::Transform* parent) {
    PlayClipAtPosition(std::move(clip), Settings::SoundVolume(), Channel::Master, position, parent, false);
}

void AudioDispatcher::PlayClipAtPosition(audio::AudioClipPtr clip, engine::Vector3 position, float volume,
                                         engine::Transform* parent) {
    // The caller's volume is a share of the player's setting: a setting of 0.5 and a volume of 0.8
    // play at 0.4.
    PlayClipAtPosition(std::move(clip), Settings::SoundVolume() * volume, Channel::Master, position, parent, false);
}

void AudioDispatcher::PlayClipAtPosition(audio::AudioClipPtr clip, float volume, engine::Transform* parent,
                                         bool needLoop) {
    if (parent == nullptr) return;
    PlayClipAtPosition(std::move(clip), Settings::SoundVolume() * volume, Channel::Master, parent->position(), parent,
                       needLoop);
}

void AudioDispatcher::PlayClipAtPosition(audio::AudioClipPtr clip, float volume, Channel channel,
                                         engine::Transform* parent) {
    if (parent == nullptr) return;
    PlayClipAtPosition(std::move(clip), Settings::SoundVolume() * volume, channel, parent->position(), parent, false);
}

void AudioDispatcher::PlayClipAtPosition(audio::AudioClipPtr clip, Channel channel, engine::Vector3 position,
                                         engine::Transform* parent) {
    PlayClipAtPosition(std::move(clip), Settings::SoundVolume(), channel, position, parent, false);
}

void AudioDispatcher::Stop(const audio::AudioClipPtr& clip) {
    AudioDispatcher* dispatcher = instance();
    if (dispatcher == nullptr) return;
    for (const auto& insert : dispatcher->audioSourceInserts) {
        // The loop goes on after a match, because the same clip can be sounding on several inserts
        // at once.
        if (insert->IsPlaying() && insert->source->clip() == clip) insert->Stop();
    }
}

bool AudioDispatcher::IsPlaying(const audio::AudioClipPtr& clip) {
    AudioDispatcher* dispatcher = instance();
    if (dispatcher == nullptr) return false;
    for (const auto& insert : dispatcher->audioSourceInserts) {
        if (insert->IsPlaying() && insert->source->clip() == clip) return true;
    }
    return false;
}

audio::AudioSource* AudioDispatcher::CreateAudioSource(engine::GameObject* targetObject, Channel channel) {
    AudioDispatcher* dispatcher = instance();
    if (dispatcher == nullptr || targetObject == nullptr) return nullptr;
    // Takes an id from the same counter as the pooled inserts and registers the insert in the
    // general pool. The caller gets just the source, or null without a dispatcher or a target.
    return AudioSourceInsert::CreateAudioSource(dispatcher->lastInsertId++, channel, targetObject,
                                                &dispatcher->audioSourceInserts)
        ->source.Get();
}

engine::Routine AudioDispatcher::SourcesCleaning() {
    while (true) {
        CleanPool(audioSourceInserts);
        // Cleaning removes inserts from within a pool and leaves the pool's own entry in place, so
        // this loop over the groups stays valid.
        for (auto& [group, pool] : AudioSourceInsertDict) CleanPool(pool);
        co_yield engine::WaitSeconds{SOURCES_CLEANING_INTERVAL};
    }
}

void AudioDispatcher::CleanPool(Pool& pool) {
    // Only the time of the last play counts: a looping sound idle by that measure goes too.
    const float now = engine::Time::time();
    // Walking from the back keeps the indexes still to be visited unchanged by an erase. The size
    // is tested again on each step, so a pool of 13 with a limit of 10 loses at most three inserts
    // and never falls below the limit.
    for (size_t i = pool.size(); i-- > 0 && pool.size() > static_cast<size_t>(AUDIO_SOURCE_AMOUNT);) {
        const AudioSourceInsert& insert = *pool[i];
        // Attached inserts are passed over here as in FindFreeInsert, though they count towards
        // the size, so a pool holding many of them can stay above the limit.
        if (insert.IsAttachedToSpecificObject) continue;
        // An insert whose source is already gone has nothing left to play and is dropped however
        // recent its last play was.
        if (insert.source != nullptr && now < insert.lastPlayed + AudioSourceInsert::RECENTLY_DURATION) continue;
        // The object is destroyed before the erase, because erasing can free the insert that this
        // reference points to.
        if (insert.source != nullptr) engine::Object::Destroy(insert.source->gameObject());
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void AudioDispatcher::OnSettingsSubmitted(EventId, EventInfo*) { SetAudioSourcesVolume(); }
// Rebuilding looks up the audio listener again, as the one found before may not outlast the
// reconnect.
void AudioDispatcher::OnBeforeReconnecting(EventId, EventInfo*) { Init(); }
void AudioDispatcher::OnSoundVolumeChanged(EventId, EventInfo*) { SetAudioSourcesVolume(); }
