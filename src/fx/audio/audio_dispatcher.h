// `AudioDispatcher`: the scene's one service for interface, battle, crash and voice sounds. It
// keeps pools of ready sources (`AudioSourceInsert`): the main pool for plain clips and one pool per
// mixer group for the table, voice and sound-event plays; it hands out a free insert and makes a new
// one only when every fitting one is busy, trims idle inserts every 10 s, drops positional sounds
// beyond `MaxDistance` from the main camera and turns volume settings into the mixer's decibels.
// A scene component reached through `instance` (the last one made; null once destroyed); its pools
// and their objects belong to its scene. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer_group.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "src/core/event_id.h"
#include "src/fx/audio/audio_source_insert.h"
#include "src/fx/audio/game_sound_data.h"

class AudioPlayer3d;
class EventInfo;
struct SoundsCollectionItem;

class AudioDispatcher : public engine::Behaviour {
public:
    using Channel = AudioSourceInsert::Channel;
    using Pool = AudioSourceInsert::Pool;

    static constexpr int AUDIO_SOURCE_AMOUNT = 5;
    static constexpr float MAX_DISTANCE = 65.0f;
    static constexpr float MAX_DISTANCE_CL = 200.0f;
    static constexpr float MAX_DISTANCE_VY = 800.0f;
    static constexpr float SOURCES_CLEANING_INTERVAL = 10.0f;

    static AudioDispatcher* instance() { return s_instance.Get(); }

    // The current dispatcher's configuration; null without one.
    static GameSoundData* GameSD();
    // 200 for Corvell, 800 for Vyndral, else 65.
    static float MaxDistance();
    // Sets the mixer parameter to 20 * log10(value) dB (0, below 0.0001 or NaN: -80 dB); false
    // without a configuration or mixer.
    static bool SetVolume(std::string_view variable, float value);

    // Mixer-routed plays through the group pools.
    static bool PlayClipWithMixer(const audio::AudioMixerGroupPtr& audioMixerGroup, audio::AudioClipPtr clip,
                                  bool isLoop, bool isDontDestroy, bool bypassReverbZones);
    static bool PlayClip(UIHangarSoundEnum soundHangarType, bool isLoop, bool isDontDestroy);
    static bool PlayClip(UIBattleSoundEnum soundBattleType);
    static bool PlayClip(UIBattleSoundEnum soundBattleType, std::string_view data);
    static bool VoicePlayClip(audio::AudioClipPtr clip);
    static void StopClip(const audio::AudioClipPtr& clip, const audio::AudioMixerGroupPtr& group);
    static void StopClip(UIHangarSoundEnum soundHangarType);
    static void StopClip(UIBattleSoundEnum soundBattleType);
    static bool StopVoiceClip(const audio::AudioClipPtr& clip);
    static bool IsPlaying(const audio::AudioClipPtr& clip, const audio::AudioMixerGroupPtr& group);
    static bool IsPlaying(UIBattleSoundEnum soundBattleType);
    static bool IsPlayingVoiceClip(const audio::AudioClipPtr& clip);

    // Main-pool plays. The clip form plays 2D-or-3D by channel at the dispatcher, without loop and
    // back under the insert's initial parent.
    static void PlayClip(audio::AudioClipPtr clip);
    static void PlayClipAtPosition(audio::AudioClipPtr clip, float volume, Channel channel, engine::Vector3 position,
                                   engine::Transform* parent, bool needLoop);
    static void PlayClipAtPosition(audio::AudioClipPtr clip, engine::Transform* parent);
    static void PlayClipAtPosition(audio::AudioClipPtr clip, engine::Vector3 position, engine::Transform* parent);
    static void PlayClipAtPosition(audio::AudioClipPtr clip, engine::Vector3 position, float volume,
                                   engine::Transform* parent);
    static void PlayClipAtPosition(audio::AudioClipPtr clip, float volume, engine::Transform* parent, bool needLoop);
    static void PlayClipAtPosition(audio::AudioClipPtr clip, float volume, Channel channel, engine::Transform* parent);
    static void PlayClipAtPosition(audio::AudioClipPtr clip, Channel channel, engine::Vector3 position,
                                   engine::Transform* parent);
    static void Stop(const audio::AudioClipPtr& clip);
    static bool IsPlaying(const audio::AudioClipPtr& clip);
    // Adds a configured source to the caller's object, kept as an attached main-pool insert.
    static audio::AudioSource* CreateAudioSource(engine::GameObject* targetObject, Channel channel);

    // Sound-event plays.
    static AudioPlayer3d Player3d(engine::Vector3 position);
    static AudioPlayer3d Player3d(engine::Transform* parent);
    // Strictly nearer to the audio listener than the item's `MaxDistance`.
    static bool IsCorrectPosition(engine::Vector3 position, const SoundsCollectionItem& item);
    static bool IsCorrectPosition(const engine::Transform& transform, const SoundsCollectionItem& item);
    // A free insert of the item's mixer group (any item's), else a new one from the item's template;
    // null when the item has no template to make one.
    static std::shared_ptr<AudioSourceInsert> FindFreeInsert(const SoundEventsItem& item);

    // The stored configuration; may be absent.
    std::shared_ptr<GameSoundData> gameSoundData;

    std::int32_t lastInsertId = 0;
    Pool audioSourceInserts;
    std::map<const audio::AudioMixerGroup*, Pool> AudioSourceInsertDict;
    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::Transform> audioListenerTransform;

    // Becomes `instance`, subscribes its handlers and runs `Init`.
    void Awake() override;
    // Starts the cleaning.
    void Start() override;
    void OnDestroy() override;

    // A fresh main pool of 5 `Master` inserts; the old pool's objects are left as they are.
    void Init();
    void SetAudioSourcesVolume();

private:
    void SetTargetTransform();
    std::shared_ptr<AudioSourceInsert> FindFreeInsert(Channel channel, const audio::AudioMixerGroupPtr& group);
    std::shared_ptr<AudioSourceInsert> FindFreeInsert(Channel channel);
    Pool* GroupPool(const audio::AudioMixerGroup* group);
    Pool& MakeGroupPool(const audio::AudioMixerGroupPtr& group);
    engine::Routine SourcesCleaning();
    static void CleanPool(Pool& pool);
    bool LogUI() const { return gameSoundData != nullptr && gameSoundData->logUI; }
    bool LogVoice() const { return gameSoundData != nullptr && gameSoundData->logVoice; }

    void OnSettingsSubmitted(EventId id, EventInfo* info);
    void OnBeforeReconnecting(EventId id, EventInfo* info);
    void OnSoundVolumeChanged(EventId id, EventInfo* info);

    // Group pools keep their group alive, so a key never dangles.
    std::map<const audio::AudioMixerGroup*, audio::AudioMixerGroupPtr> m_groups;

    inline static engine::Ref<AudioDispatcher> s_instance;
};
