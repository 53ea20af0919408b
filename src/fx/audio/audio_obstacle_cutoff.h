// `AudioObstacleCutoff`: muffles a 3D source while something on the layers "Default" or
// "Terrain" lies between it and the main camera: short clips switch at once, long ones glide.
// Added by the audio dispatcher to the sources it sets up in battle at the higher graphics levels;
// a behaviour owned by its GameObject, next to its source. Main thread only.
#pragma once

#include "platform/engine/behaviour.h"

namespace audio {
class AudioLowPassFilter;
class AudioSource;
}  // namespace audio

class AudioObstacleCutoff : public engine::Behaviour {
public:
    // The open value (Hz).
    static constexpr float INITIAL_FREQUENCY = 21990.0f;
    // Clips shorter than this (seconds) switch at once.
    static constexpr float INSTANT_CUTOFF_CLIP_LENGTH = 4.0f;

    // Units of 21990 Hz per second.
    float speed = 1.5f;
    float minFrequency = 4186.0f;

    // Takes the source and the filter of its object, adding an open filter when there is none.
    void Awake() override;
    // While the source plays and a main camera exists.
    void Update() override;

private:
    void SetCutoff();

    audio::AudioSource* source = nullptr;     // on this object
    audio::AudioLowPassFilter* filter = nullptr;  // on this object
    int layerMask = 0;
};
