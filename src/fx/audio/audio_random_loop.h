// `AudioRandomLoop`: an ambient loop on an object with an audio source, kept at the player's sound
// volume. A scene component; main thread only.
#pragma once

#include "src/core/event_id.h"
#include "src/fx/audio/random_loop_base.h"

class EventInfo;

class AudioRandomLoop : public RandomLoopBase {
public:
    // Takes the object's source at the sound volume and follows the volume settings.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A random clip now.
    void Play();

private:
    void OnVolumeChanged(EventId id, EventInfo* info);

    audio::AudioSource* audioSource = nullptr;  // on this object
};
