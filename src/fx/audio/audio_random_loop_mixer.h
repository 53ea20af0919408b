// `Audio_Random_Loop`: the ambient loop for sources routed through a mixer group, whose group
// carries the volume. A scene component; main thread only.
#pragma once

#include "platform/audio/audio_mixer.h"
#include "src/fx/audio/random_loop_base.h"

class Audio_Random_Loop : public RandomLoopBase {
public:
    audio::AudioMixerGroupPtr output;

    // Takes (or adds) the object's source, routes it to `output` and begins the loop.
    void Start() override;

    // A random clip now.
    void MyPlayMethod();

private:
    audio::AudioSource* source = nullptr;  // on this object
};
