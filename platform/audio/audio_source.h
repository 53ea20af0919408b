// A source of sound on a game object: its volume (0..1), whether it plays, and the mixer it plays
// through, if any. Headless, so nothing is heard. Owned by its GameObject; main thread only.
#pragma once

#include "platform/audio/audio_mixer.h"
#include "platform/engine/component.h"

namespace audio {

class AudioSource final : public engine::Component {
public:
    float volume() const { return m_volume; }
    // Clamped into 0..1; NaN reads as 0.
    void SetVolume(float volume);

    bool isPlaying() const { return m_playing; }
    void Play() { m_playing = true; }
    void Stop() { m_playing = false; }

    // Null when the source plays straight to the output.
    const AudioMixerPtr& outputAudioMixerGroup() const { return m_output; }
    void SetOutputAudioMixerGroup(AudioMixerPtr mixer) { m_output = std::move(mixer); }

private:
    float m_volume = 1.0f;
    bool m_playing = false;
    AudioMixerPtr m_output;
};

}  // namespace audio
