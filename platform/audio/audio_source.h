// A source of sound on a game object: its clip, how loud and how fast it plays, how it sounds in
// space (blend between 2D and 3D, roll-off between its distances, spread, doppler), what it skips
// (effects, listener effects, reverb zones), its priority and the mixer group it plays through.
// Headless: nothing is heard, but playing is timed in driven unscaled time (sound does not follow
// the time scale) and holds while the listener is paused; a clip that does not loop ends after its
// length divided by the pitch. A behaviour owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"

namespace audio {

enum class AudioRolloffMode : int32_t { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource final : public engine::Behaviour {
public:
    // Plays `clip` once at `position` from a new object "One shot audio" that destroys itself when
    // the clip ends. Returns the source (null without a clip).
    static AudioSource* PlayClipAtPoint(const AudioClipPtr& clip, engine::Vector3 position, float volume = 1.0f);

    const AudioClipPtr& clip() const { return m_clip; }
    void SetClip(AudioClipPtr clip) { m_clip = std::move(clip); }
    // Null when the source plays straight to the output.
    const AudioMixerGroupPtr& outputAudioMixerGroup() const { return m_output; }
    void SetOutputAudioMixerGroup(AudioMixerGroupPtr group) { m_output = std::move(group); }

    float volume() const { return m_volume; }
    // Clamped into 0..1; NaN reads as 0.
    void SetVolume(float volume);
    float pitch() const { return m_pitch; }
    // Clamped into -3..3; NaN is refused with an error line.
    void SetPitch(float pitch);
    bool loop() const { return m_loop; }
    void SetLoop(bool value) { m_loop = value; }
    bool mute() const { return m_mute; }
    void SetMute(bool value) { m_mute = value; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool value) { m_playOnAwake = value; }
    // 0 is fully 2D, 1 fully 3D.
    float spatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend);
    AudioRolloffMode rolloffMode() const { return m_rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { m_rolloffMode = mode; }
    float minDistance() const { return m_minDistance; }
    void SetMinDistance(float distance);
    float maxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float distance);
    // Degrees, 0..360.
    float spread() const { return m_spread; }
    void SetSpread(float degrees);
    // 0..5.
    float dopplerLevel() const { return m_dopplerLevel; }
    void SetDopplerLevel(float level);
    bool bypassEffects() const { return m_bypassEffects; }
    void SetBypassEffects(bool value) { m_bypassEffects = value; }
    bool bypassListenerEffects() const { return m_bypassListenerEffects; }
    void SetBypassListenerEffects(bool value) { m_bypassListenerEffects = value; }
    bool bypassReverbZones() const { return m_bypassReverbZones; }
    void SetBypassReverbZones(bool value) { m_bypassReverbZones = value; }
    // 0 (most important) to 256.
    int32_t priority() const { return m_priority; }
    void SetPriority(int32_t priority);

    // From the start of the clip; nothing without a clip.
    void Play();
    // Plays after `delay` seconds (a negative delay counts as 0).
    void PlayDelayed(float delay);
    // Plays `clip` over whatever plays, once, at the source's volume times `volumeScale`.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    // Ends the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // The clip (or a one-shot) is sounding, or a delayed play is pending.
    bool isPlaying() const;
    // The position in the clip, in seconds.
    float time() const { return static_cast<float>(m_time); }
    // Clamped into the clip's length.
    void SetTime(float seconds);

    // The gain at `distance` from the listener for a 3D source, by the roll-off mode (Custom as Linear).
    float Attenuation(float distance) const;
    // What the listener would hear: 0 unless playing and not muted, else the volume times the mixer
    // groups' gains, the listener's volume and, by the spatial blend, the attenuation at the
    // distance to the first audio listener.
    float audibleVolume() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct OneShot {
        double remaining;  // seconds of the clip still to play
        float volumeScale;
    };

    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    float m_spatialBlend = 0.0f;
    AudioRolloffMode m_rolloffMode = AudioRolloffMode::Logarithmic;
    float m_minDistance = 1.0f;
    float m_maxDistance = 500.0f;
    float m_spread = 0.0f;
    float m_dopplerLevel = 1.0f;
    bool m_bypassEffects = false;
    bool m_bypassListenerEffects = false;
    bool m_bypassReverbZones = false;
    int32_t m_priority = 128;
    AudioClipPtr m_clip;
    AudioMixerGroupPtr m_output;

    bool m_playing = false;
    bool m_paused = false;
    bool m_destroyWhenDone = false;  // a clip-at-point source
    // Doubles, so that many short frames add up to a clip's end without drift.
    double m_delay = -1.0;  // at or above 0 while a delayed play waits
    double m_time = 0.0;
    std::vector<OneShot> m_oneShots;

    static const bool s_registered;
};

}  // namespace audio
