// `AudioDispatcher`: sets the exposed volume parameters of the game's audio mixer from linear
// volumes. Holds the loaded mixer (null until the audio content sets one). Static; main thread only.
// Kept in the game-data layer, whose settings model drives it.
#pragma once

#include <string_view>

#include "platform/audio/audio_mixer.h"

class AudioDispatcher {
public:
    static const audio::AudioMixerPtr& Mixer();
    static void SetMixer(audio::AudioMixerPtr mixer);

    // Sets `variable` to 20 * log10(value) dB, 0 counting as 0.0001 (-80 dB); false without a mixer.
    static bool SetVolume(std::string_view variable, float value);
};

// The mixer parameters of the two volumes.
struct GameSoundData {
    static constexpr std::string_view VARIABLE_MUSIC = "musicVolume";
    static constexpr std::string_view VARIABLE_SFX = "sfxVolume";
};
