// The shared part of the two ambient loops: the clips to pick from, the pause before each play and
// the pitch range, and the sequence that replays a random clip after each pause (or starts one clip
// looping for ever). A behaviour base; the loops give it their object's source. Main thread only.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/behaviour.h"

namespace audio {
class AudioSource;
}

class RandomLoopBase : public engine::Behaviour {
public:
    std::vector<audio::AudioClipPtr> clips;
    float minDelay = 1.0f;
    float maxDelay = 2.0f;
    float minPitch = 0.95f;
    float maxPitch = 1.05f;
    float spatialBlend = 0.0f;
    bool loop = false;

protected:
    // Sets the blend and begins the sequence on `source` (nothing without one).
    void BeginLoop(audio::AudioSource* source);
    // A random clip at a random pitch, looping when `loop` is set; nothing without clips.
    void PlayRandom(audio::AudioSource& source) const;

private:
    engine::Routine LoopSequence(engine::Ref<audio::AudioSource> source);
};
