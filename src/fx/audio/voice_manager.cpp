/*
 * Chooses the voice line for a key and plays it, letting at most one line through at a time.
 * `Awake` makes the component the shared instance and indexes `locales`; the static `Play` then
 * finds the row for `ProfileInfo::languageIndex` through that index. `previousClip` links one
 * request to the next, since the line it names decides whether a new one may cut in.
 */
#include "src/fx/audio/voice_manager.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/ref.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_game.h"

KR_COMPONENT(VoiceManager, KR_FIELD(locales));

namespace {

engine::Ref<VoiceManager> g_voiceManager;

}  // namespace

VoiceManager* VoiceManager::Instance() { return g_voiceManager.Get(); }

void VoiceManager::Awake() {
    g_voiceManager = this;
    CacheClipsDictionary();
}

void VoiceManager::OnDestroy() { g_voiceManager = nullptr; }

// The index holds pointers into `locales`, so after rows are added or removed there it must be
// rebuilt before the next `Play`.
void VoiceManager::CacheClipsDictionary() {
    clips.clear();
    for (VoiceLocale& locale : locales) {
        std::map<VoiceEventKey, VoiceClip*>& rows = clips[locale.language];
        for (VoiceClip& clip : locale.clips) rows[clip.eventKey] = &clip;
    }
}

VoiceClip* VoiceManager::Find(std::int32_t language, VoiceEventKey eventKey) const {
    const auto rows = clips.find(language);
    if (rows == clips.end()) return nullptr;
    const auto row = rows->second.find(eventKey);
    return row != rows->second.end() ? row->second : nullptr;
}

void VoiceManager::Play(VoiceEventKey eventKey, float volume) {
    const AudioGame& game = UpwardLink<AudioGame>::Get();
    if (game.HasBattle() && game.IsMyVehicleCrashing() && eventKey != VoiceEventKey::Crashing) return;
    VoiceManager* manager = Instance();
    if (manager == nullptr) return;
    VoiceClip* clip = manager->Find(ProfileInfo::languageIndex, eventKey);
    if (clip == nullptr) return;
    // Asked first, so a refused request still advances the row's tries.
    const bool available = clip->CheckPlaybackAvailability();
    VoiceClip* previous = manager->previousClip;
    if (previous != nullptr && previous->IsPlaying()) {
        // Only a strictly higher priority holds its place: with 5 playing, an available request of
        // 5 cuts in and one of 3 is dropped.
        if (previous->priority > clip->priority || !available) return;
        previous->Stop();
    }
    if (!available) return;
    clip->Play(volume);
    manager->previousClip = clip;
}

void VoiceManager::Play(VoiceEventKey eventKey) { Play(eventKey, Settings::SoundVolume()); }
