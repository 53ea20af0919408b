// `MusicBox`: the battle music, played from its audio source on the scene's music object while the
// own vehicle is in play. One per scene, reached through the static calls, which do nothing without
// it. Owned by its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace audio {
class AudioSource;
}

class MusicBox : public engine::Behaviour {
public:
    static MusicBox* Instance();
    // Starts the battle music when the own vehicle comes into play.
    static void Play();
    // Stops it when the battle scene ends.
    static void Stop();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<audio::AudioSource> m_source;
};
