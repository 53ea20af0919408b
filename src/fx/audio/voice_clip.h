// `VoiceClip` and `VoiceLocale`: the rows of a voice table, authored on the `VoiceManager` of a
// voice template. A row answers one key with one of its recordings, at most once per
// `intervalLimitSeconds` of game time and, among the requests that pass the interval, on the cycle
// of its `triesLimit`. The run-time fields live as long as the loaded table. Owned by the manager;
// main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "src/fx/audio/voice_event_key.h"

struct VoiceClip {
    // The battle fallback path's factor on the requested volume.
    static constexpr float DEFAULT_VOICE_VOLUME_RATIO = 2.0f;

    // Advances the tries counter of a request that passed the interval; true when the row may play.
    bool CheckPlaybackAvailability();
    // Plays one recording at random through the voice group, else on the fallback paths.
    void Play(float volume);
    void Stop();
    bool IsPlaying() const;

    VoiceEventKey eventKey = VoiceEventKey::SACLOSLaunchRequired;
    std::vector<audio::AudioClipPtr> variantSounds;
    float intervalLimitSeconds = 0.0f;
    std::int32_t triesLimit = 0;
    float priority = 0.0f;

    float lastPlayedTime = 0.0f;
    std::int32_t tries = 0;
    audio::AudioClipPtr currentSound;
};

struct VoiceLocale {
    // `Localizer.LocalizationLanguage` by number (English 2).
    std::int32_t language = 0;
    std::vector<VoiceClip> clips;
};
