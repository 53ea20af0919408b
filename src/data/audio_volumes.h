// `AudioVolumes`: how the settings model sets the audio mixer's exposed volume parameters; the
// audio dispatcher that owns the mixer lives in the effects layer above. Installed through
// `UpwardLink`; without it there is no dispatcher and every call reports false. Main thread only.
#pragma once

#include <string_view>

class AudioVolumes {
public:
    // The mixer's exposed parameters of the two volumes.
    static constexpr std::string_view VARIABLE_MUSIC = "musicVolume";
    static constexpr std::string_view VARIABLE_SFX = "sfxVolume";

    virtual ~AudioVolumes() = default;

    // Sets `variable` to the volume `value` (0..1) in decibels; false when nothing could be set.
    virtual bool SetVolume(std::string_view variable, float value) {
        (void)variable;
        (void)value;
        return false;
    }
};
