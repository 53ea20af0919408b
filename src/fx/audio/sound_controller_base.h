// `SoundControllerBase`: the base of a vehicle's continuous sounds (engine, idle, tracks, turret,
// friction). They play from 3D sources on the vehicle's own object, so they move with it, each
// wrapped in an `AudioWrapper` that applies the sound volume setting and fades in and out on the
// global routine runner. The fades hold the wrapper shared and end once its source is gone. A
// component on the vehicle; main thread only.
#pragma once

#include <memory>
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace audio {
class AudioSource;
}
class EventInfo;
class FxVehicle;

class SoundControllerBase : public engine::Behaviour {
public:
    static constexpr float DYNAMIC_ENGINE_PITCH_MIN = 1.0f;
    static constexpr float DYNAMIC_ENGINE_PITCH_MAX = 1.15f;
    static constexpr float DYNAMIC_ENGINE_PITCH_MIN_LK = 1.0f;
    static constexpr float DYNAMIC_ENGINE_PITCH_MAX_LK = 1.1f;
    static constexpr float DYNAMIC_ENGINE_VOLUME_MIN = 0.5f;
    static constexpr float DYNAMIC_ENGINE_VOLUME_MAX = 1.0f;
    static constexpr float TURRET_ROTATION_VOLUME = 0.55f;
    static constexpr float SHOT_VOLUME = 1.1f;
    static constexpr float EXPLOSION_VOLUME = 1.2f;
    static constexpr float COLLISION_VOLUME = 1.0f;
    static constexpr float TANK_HIT_VOLUME = 1.2f;
    static constexpr float TURRET_VOLUME = 1.0f;
    static constexpr float ENGINE_VOLUME = 1.0f;
    static constexpr float IDLE_VOLUME = 1.2f;
    static constexpr float ACCELERATION_VOLUME = 0.8f;
    static constexpr float CATERPILLAR_VOLUME = 1.2f;
    static constexpr float ROTATION_VOLUME = 1.0f;
    static constexpr float REVERSE_VOLUME = 1.0f;
    static constexpr float RELOADING_VOLUME = 0.5f;
    static constexpr float RELOADING_SUPERWEAPON_VOLUME = 1.5f;
    static constexpr float FADING_SPEED = 0.6f;

    class AudioWrapper : public std::enable_shared_from_this<AudioWrapper> {
    public:
        AudioWrapper(audio::AudioSource* source, float maxVolume);

        float Volume() const { return selfVolume; }
        // The source plays at the sound volume setting times `value`.
        void SetVolume(float value);
        // Applies a changed setting.
        void UpdateVolume() { SetVolume(selfVolume); }
        float Pitch() const;
        void SetPitch(float pitch);
        bool IsPlaying() const;
        bool IsStarting() const { return isStarting; }
        bool IsStopping() const { return isStopping; }

        void Play();
        void Stop();
        // Fades, `fadingSpeed` volume per second: in from 0, out to silence (then back to the
        // nominal volume), and in again without restarting a source that still plays.
        void Play(float fadingSpeed);
        void Stop(float fadingSpeed);
        void Resume(float fadingSpeed);

        const float initialSelfVolume;
        const engine::Ref<audio::AudioSource> source;

    private:
        static engine::Routine FadeIn(std::shared_ptr<AudioWrapper> self, float fadingSpeed);
        static engine::Routine FadeOut(std::shared_ptr<AudioWrapper> self, float fadingSpeed);

        bool isStarting = false;
        bool isStopping = false;
        bool isResuming = false;
        float selfVolume = 0.0f;
    };
    using AudioWrapperPtr = std::shared_ptr<AudioWrapper>;

    // A new 3D source on this object (linear roll-off to the dispatcher's distance, wide spread,
    // no doppler), not playing yet.
    AudioWrapperPtr SetAudioSource(audio::AudioClipPtr clip, bool loop, float selfVolume);

protected:
    // Each of these skips the wrappers not made yet.
    static void FadeOutIfPlaying(const AudioWrapperPtr& wrapper, float fadingSpeed);
    static void StopIfPlaying(const AudioWrapperPtr& wrapper);
    static void PlayIfNotPlaying(const AudioWrapperPtr& wrapper);
    static void StopAll(std::span<const AudioWrapperPtr> wrappers);
    static void UpdateVolumes(std::span<const AudioWrapperPtr> wrappers);
    // Plays the clip once at this controller's position through the dispatcher's main pool, at
    // `volume` times the sound volume setting.
    void PlayAtPosition(const audio::AudioClipPtr& clip, float volume) const;
    // `WeaponReloaded` names no vehicle, so only the own vehicle's controller plays the reload of
    // the main gun's shells.
    void PlayMainGunReload(const FxVehicle* vehicle, const EventInfo* info) const;
};
