/*
 * Decides whether a voice row may answer a request, then plays, stops and queries one of its
 * recordings. CheckPlaybackAvailability only judges and counts; Play picks the recording,
 * remembers it in currentSound for Stop and IsPlaying, and starts the interval that the next check
 * measures.
 */
#include "src/fx/audio/voice_clip.h"

#include <span>

#include "platform/engine/component_registry.h"
#include "platform/engine/time.h"
#include "src/core/collection_extensions.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/audio_game.h"

KR_RECORD(VoiceClip, KR_FIELD(eventKey), KR_FIELD(variantSounds),
          KR_FIELD(intervalLimitSeconds), KR_FIELD(triesLimit), KR_FIELD(priority));
KR_RECORD(VoiceLocale, KR_FIELD(language), KR_FIELD(clips));

bool VoiceClip::CheckPlaybackAvailability() {
    if (engine::Time::time() < lastPlayedTime + intervalLimitSeconds) return false;
    // Reached only past the interval, so requests refused for time do not count. With triesLimit 3
    // the answers run yes, no, yes and then repeat, as the counter goes 1, 2, 3 and back to 0. A
    // limit of 2 or less lets each counted request through.
    const std::int32_t old = tries++;
    if (old != 0 && tries < triesLimit) return false;
    if (tries >= triesLimit) tries = 0;
    return true;
}

void VoiceClip::Play(float volume) {
    if (variantSounds.empty()) return;
    currentSound = CollectionExtensions::GetRandomItem(std::span<const audio::AudioClipPtr>(variantSounds));
    // The voice group comes first; if it refuses, the hangar plays the clip plainly and a battle
    // plays it at the camera. Only the battle path uses volume.
    if (!AudioDispatcher::VoicePlayClip(currentSound)) {
        if (GameData::IsHangarScene()) {
            AudioDispatcher::PlayClip(currentSound);
        } else {
            engine::Transform* camera = UpwardLink<AudioGame>::Get().BattleCamera();
            // Leaves before lastPlayedTime is set, so a request without a camera does not start
            // the interval.
            if (camera == nullptr) return;
            AudioDispatcher::PlayClipAtPosition(currentSound, volume * DEFAULT_VOICE_VOLUME_RATIO,
                                                AudioDispatcher::Channel::Voice, camera);
        }
    }
    lastPlayedTime = engine::Time::time();
}

void VoiceClip::Stop() {
    // Play may have used either route, so a clip the voice group does not stop is stopped as an
    // ordinary one.
    if (!AudioDispatcher::StopVoiceClip(currentSound)) AudioDispatcher::Stop(currentSound);
}

bool VoiceClip::IsPlaying() const {
    const GameSoundData* config = AudioDispatcher::GameSD();
    // The presence of a voice mixer group in the configuration decides which set of playing clips
    // is asked.
    if (config != nullptr && config->VoiceAMG() != nullptr) return AudioDispatcher::IsPlayingVoiceClip(currentSound);
    return AudioDispatcher::IsPlaying(currentSound);
}
