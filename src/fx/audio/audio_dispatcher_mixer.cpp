// The mixer-routed plays of the dispatcher: through a group's pool, by interface table id, and the
// announcer's voice.
#include "src/fx/audio/audio_dispatcher.h"

#include <fmt/format.h>

#include "platform/audio/audio_source.h"
#include "platform/engine/debug.h"
#include "src/fx/missing_service_log.h"

namespace {

std::string ClipName(const audio::AudioClipPtr& clip) { return clip != nullptr ? clip->name() : "null"; }

}  // namespace

// True means that an insert was set up and started. The clip itself is not checked, so a null clip
// also returns true; false means that the dispatcher or the group is missing.
bool AudioDispatcher::PlayClipWithMixer(const audio::AudioMixerGroupPtr& audioMixerGroup, audio::AudioClipPtr clip,
                                        bool isLoop, bool isDontDestroy, bool bypassReverbZones) {
    AudioDispatcher* dispatcher = instance();
    if (dispatcher == nullptr) {
        MissingServiceLog::ReportAudio();
        return false;
    }
    if (audioMixerGroup == nullptr) return false;
    // A sound that must outlive the scene gets an insert of its own that joins no pool (the list
    // is null), so the group forms of `StopClip` and `IsPlaying` do not find it. The insert is
    // released when this method returns, while its object lives on until the delayed destruction
    // set up by `insert->Play()`.
    const std::shared_ptr<AudioSourceInsert> insert =
        isDontDestroy ? AudioSourceInsert::CreateAudioSource(dispatcher->lastInsertId++, Channel::Master, false, nullptr,
                                                             nullptr, nullptr)
                      : dispatcher->FindFreeInsert(Channel::Master, audioMixerGroup);
    audio::AudioSource& source = *insert->source;
    // A pooled source still carries the settings of its last play, so position, group, reverb
    // bypass, clip, volume and loop are all written again before it starts.
    source.transform()->SetLocalPosition(engine::Vector3::zero());
    source.SetOutputAudioMixerGroup(audioMixerGroup);
    source.SetBypassReverbZones(bypassReverbZones);
    source.SetClip(std::move(clip));
    source.SetVolume(1.0f);
    source.SetLoop(isLoop);
    // Must come before `Play`, which reads this flag to decide whether to schedule the object's
    // destruction.
    insert->SetIsDontDestroy(isDontDestroy);
    insert->Play();
    return true;
}

// Of the plays by table id, this is the one where the caller chooses looping and survival across
// scenes; the battle forms take the loop flag from their table and stay in the pool.
bool AudioDispatcher::PlayClip(UIHangarSoundEnum soundHangarType, bool isLoop, bool isDontDestroy) {
    const GameSoundData* config = GameSD();
    if (config == nullptr || config->hangarData == nullptr) return false;
    audio::AudioClipPtr clip = config->hangarData->GetClip(soundHangarType);
    // Logging has to precede the play, because `std::move` below hands the clip over and its name
    // could no longer be read here.
    if (config->logUI) {
        engine::Debug::LogWarning(fmt::format("<color=aqua>[UIHangarPlayClip] soundType={0}; Clip={1}; </color>",
                                              EnumNames::Name(soundHangarType), ClipName(clip)));
    }
    // The last argument makes these sounds bypass reverb zones; the battle and voice plays pass
    // false.
    return PlayClipWithMixer(config->hangarData->AMG(), std::move(clip), isLoop, isDontDestroy, true);
}

// The clip and the loop flag are both looked up by the same id, so a looping entry keeps its
// insert busy until it is stopped.
bool AudioDispatcher::PlayClip(UIBattleSoundEnum soundBattleType) {
    const GameSoundData* config = GameSD();
    if (config == nullptr || config->battleData == nullptr) return false;
    audio::AudioClipPtr clip = config->battleData->GetClip(soundBattleType);
    const bool isLoop = config->battleData->GetLoop(soundBattleType);
    if (config->logUI) {
        engine::Debug::LogWarning(
            fmt::format("<color=orange>[UIBattlePlayClip] soundType={0}; Clip={1}; isLoop={2}; </color>",
                        EnumNames::Name(soundBattleType), ClipName(clip), isLoop));
    }
    return PlayClipWithMixer(config->battleData->AMG(), std::move(clip), isLoop, false, false);
}

// `data` takes part only in the choice of the clip; the loop flag still depends on the id alone.
bool AudioDispatcher::PlayClip(UIBattleSoundEnum soundBattleType, std::string_view data) {
    const GameSoundData* config = GameSD();
    if (config == nullptr || config->battleData == nullptr) return false;
    audio::AudioClipPtr clip = config->battleData->GetClipWithData(soundBattleType, data);
    const bool isLoop = config->battleData->GetLoop(soundBattleType);
    if (config->logUI) {
        engine::Debug::LogWarning(
            fmt::format("<color=orange>[UIBattlePlayClip] soundType={0}; Clip={1};  Data={2}; isLoop={3}; </color>",
                        EnumNames::Name(soundBattleType), ClipName(config->battleData->GetClip(soundBattleType)), data,
                        isLoop));
    }
    return PlayClipWithMixer(config->battleData->AMG(), std::move(clip), isLoop, false, false);
}

// Voice clips arrive ready-made instead of by table id, and share the pool of `voiceAMG`. They
// never loop, so each insert frees itself when its clip ends.
bool AudioDispatcher::VoicePlayClip(audio::AudioClipPtr clip) {
    const GameSoundData* config = GameSD();
    if (config == nullptr || config->voiceAMG == nullptr) return false;
    if (config->logVoice) {
        engine::Debug::LogWarning(fmt::format("<color=aqua>[VoicePlayClip] audioClip={0}; </color>", ClipName(clip)));
    }
    return PlayClipWithMixer(config->voiceAMG, std::move(clip), false, false, false);
}

// Stops every insert of the group's pool that is playing this clip, so two overlapping plays of it
// both end. A group without a pool has nothing to stop, and none is made for it.
void AudioDispatcher::StopClip(const audio::AudioClipPtr& clip, const audio::AudioMixerGroupPtr& group) {
    AudioDispatcher* dispatcher = instance();
    if (dispatcher == nullptr) return;
    Pool* pool = dispatcher->GroupPool(group.get());
    if (pool == nullptr) return;
    for (const auto& insert : *pool) {
        // `IsPlaying` also rules out an insert whose source is gone, so it must stay to the left
        // of the `clip()` call. A stopped insert remains in the pool for reuse.
        if (insert->IsPlaying() && insert->source->clip() == clip) insert->Stop();
    }
}

void AudioDispatcher::StopClip(UIHangarSoundEnum soundHangarType) {
    const GameSoundData* config = GameSD();
    if (config == nullptr || config->hangarData == nullptr) return;
    if (config->logUI) {
        engine::Debug::LogWarning(fmt::format("<color=lime>[UIStopClip] soundHangarType={0}; </color>",
                                              EnumNames::Name(soundHangarType)));
    }
    // The clip is found again through the table, and the search covers just the pool of the
    // table's own group.
    StopClip(config->hangarData->GetClip(soundHangarType), config->hangarData->AMG());
}

void AudioDispatcher::StopClip(UIBattleSoundEnum soundBattleType) {
    const GameSoundData* config = GameSD();
    if (config == nullptr || config->battleData == nullptr) return;
    if (config->logUI) {
        engine::Debug::LogWarning(fmt::format("<color=orange>[UIStopClip] soundBattleType={0}; </color>",
                                              EnumNames::Name(soundBattleType)));
    }
    StopClip(config->battleData->GetClip(soundBattleType), config->battleData->AMG());
}

// True tells that the configuration has a voice group, not that a matching clip was found and
// stopped.
bool AudioDispatcher::StopVoiceClip(const audio::AudioClipPtr& clip) {
    const GameSoundData* config = GameSD();
    if (config == nullptr || config->voiceAMG == nullptr) return false;
    if (config->logVoice) {
        engine::Debug::LogWarning(fmt::format("<color=orange>[UIStopClip] clip={0}; </color>", ClipName(clip)));
    }
    StopClip(clip, config->voiceAMG);
    return true;
}

// Scans the pool with the same test as `StopClip`, so what this reports as playing is what that
// call would stop. The first match settles the answer.
bool AudioDispatcher::IsPlaying(const audio::AudioClipPtr& clip, const audio::AudioMixerGroupPtr& group) {
    AudioDispatcher* dispatcher = instance();
    if (dispatcher == nullptr) return false;
    const Pool* pool = dispatcher->GroupPool(group.get());
    if (pool == nullptr) return false;
    for (const auto& insert : *pool) {
        if (insert->IsPlaying() && insert->source->clip() == clip) return true;
    }
    return false;
}

bool AudioDispatcher::IsPlaying(UIBattleSoundEnum soundBattleType) {
    const GameSoundData* config = GameSD();
    if (config == nullptr || config->battleData == nullptr) return false;
    return IsPlaying(config->battleData->GetClip(soundBattleType), config->battleData->AMG());
}

// Looks in the voice group's pool only: the same clip playing through another group's pool gives
// false here.
bool AudioDispatcher::IsPlayingVoiceClip(const audio::AudioClipPtr& clip) {
    const GameSoundData* config = GameSD();
    if (config == nullptr || config->voiceAMG == nullptr) return false;
    return IsPlaying(clip, config->voiceAMG);
}
