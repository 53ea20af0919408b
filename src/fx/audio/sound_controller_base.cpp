/*
 * Wraps each audio source so that its own volume is kept apart from the player's sound setting,
 * and fades that volume with routines. A controller gets its wrappers from SetAudioSource and
 * drives them through the helpers, which accept null wrappers. The fade-in and fade-out of one
 * wrapper run as separate routines and settle which of them goes on through the shared starting,
 * stopping and resuming flags. One-shot clips bypass the wrappers and go to the dispatcher.
 */
#include "src/fx/audio/sound_controller_base.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/wait_instructions.h"
#include "src/core/routine_helper.h"
#include "src/core/event_payloads.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/fx_vehicle.h"
#include "src/fx/fx_vehicle_clips.h"

using AudioWrapper = SoundControllerBase::AudioWrapper;

namespace {

// `ShellType::Usual`, the main gun's shells.
constexpr std::int32_t kUsualShell = 0;

}  // namespace

AudioWrapper::AudioWrapper(audio::AudioSource* source, float maxVolume) : initialSelfVolume(maxVolume), source(source) {
    SetVolume(maxVolume);
}

void AudioWrapper::SetVolume(float value) {
    // The unscaled value is kept, so a changed setting can be applied later without loss: 0.8 at a
    // setting of 0.5 plays at 0.4 and returns to 0.8 at a setting of 1. It is stored even when the
    // source is gone.
    selfVolume = value;
    if (audio::AudioSource* played = source.Get()) played->SetVolume(Settings::SoundVolume() * value);
}

float AudioWrapper::Pitch() const {
    const audio::AudioSource* played = source.Get();
    return played != nullptr ? played->pitch() : 1.0f;
}

void AudioWrapper::SetPitch(float pitch) {
    if (audio::AudioSource* played = source.Get()) played->SetPitch(pitch);
}

bool AudioWrapper::IsPlaying() const {
    const audio::AudioSource* played = source.Get();
    return played != nullptr && played->isPlaying();
}

void AudioWrapper::Play() {
    if (audio::AudioSource* played = source.Get()) played->Play();
}

void AudioWrapper::Stop() {
    if (audio::AudioSource* played = source.Get()) played->Stop();
}

void AudioWrapper::Play(float fadingSpeed) { RoutineHelper::Play(FadeIn(shared_from_this(), fadingSpeed)); }

void AudioWrapper::Stop(float fadingSpeed) { RoutineHelper::Play(FadeOut(shared_from_this(), fadingSpeed)); }

void AudioWrapper::Resume(float fadingSpeed) {
    // Must be set before the fade begins: it makes FadeIn leave the playing source alone and makes
    // a running FadeOut give way.
    isResuming = true;
    Play(fadingSpeed);
}

// Static, holding the wrapper shared: a fade outlives neither its wrapper nor its source.
engine::Routine AudioWrapper::FadeIn(std::shared_ptr<AudioWrapper> self, float fadingSpeed) {
    if (!self->source) co_return;
    self->isStarting = true;
    self->SetVolume(0.0f);
    // A resumed source is still playing, and starting it again would jump back to the beginning of
    // the clip. Its volume still rises from 0.
    if (!self->isResuming) self->Play();
    // The fade ends at 1 at most, even for a larger nominal volume: a wrapper made with 1.2 rises
    // to 1.0, which takes about 1.7 seconds at a speed of 0.6.
    const float target = engine::Mathf::Clamp01(self->initialSelfVolume);
    while (self->selfVolume < target) {
        // A fade-out under way ends a plain fade-in but not a resumed one.
        if ((!self->isStopping || self->isResuming) && self->source) {
            self->SetVolume(engine::Mathf::Min(target, self->selfVolume + fadingSpeed * engine::Time::deltaTime()));
            co_yield engine::NextFrame{};
        } else {
            self->isResuming = false;
            self->isStarting = false;
            co_return;
        }
    }
    self->isStarting = false;
    self->isResuming = false;
}

engine::Routine AudioWrapper::FadeOut(std::shared_ptr<AudioWrapper> self, float fadingSpeed) {
    if (!self->source) co_return;
    self->isStopping = true;
    while (true) {
        if (!(self->selfVolume > 0.0f)) {
            if (self->IsPlaying()) self->Stop();
            // Restored only after the source has stopped, so the jump is not heard and a later
            // plain Play starts at the nominal volume instead of in silence.
            self->SetVolume(self->initialSelfVolume);
            self->isStopping = false;
            co_return;
        }
        if (self->isStarting || self->isResuming || !self->source) {
            // A fade-in started meanwhile wins: the sound plays on at its current volume.
            self->isStopping = false;
            co_return;
        }
        // The last step may pass below zero; the test at the top of the loop then ends the fade on
        // the next frame.
        self->SetVolume(self->selfVolume - fadingSpeed * engine::Time::deltaTime());
        co_yield engine::NextFrame{};
    }
}

SoundControllerBase::AudioWrapperPtr SoundControllerBase::SetAudioSource(audio::AudioClipPtr clip, bool loop,
                                                                         float selfVolume) {
    auto* source = gameObject()->AddComponent<audio::AudioSource>();
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    source->SetPlayOnAwake(false);
    source->SetRolloffMode(audio::AudioRolloffMode::Linear);
    source->SetMaxDistance(AudioDispatcher::MaxDistance());
    source->SetSpread(179.0f);
    source->SetSpatialBlend(1.0f);
    source->SetDopplerLevel(0.0f);
    // The source belongs to the game object; the wrapper only refers to it and does nothing
    // audible once it is gone.
    return std::make_shared<AudioWrapper>(source, selfVolume);
}

void SoundControllerBase::FadeOutIfPlaying(const AudioWrapperPtr& wrapper, float fadingSpeed) {
    // A second fade-out on the same wrapper would lower the volume twice a frame, so one already
    // stopping is left alone.
    if (wrapper != nullptr && wrapper->IsPlaying() && !wrapper->IsStopping()) wrapper->Stop(fadingSpeed);
}

void SoundControllerBase::StopIfPlaying(const AudioWrapperPtr& wrapper) {
    if (wrapper != nullptr && wrapper->IsPlaying()) wrapper->Stop();
}

void SoundControllerBase::PlayIfNotPlaying(const AudioWrapperPtr& wrapper) {
    if (wrapper != nullptr && !wrapper->IsPlaying()) wrapper->Play();
}

void SoundControllerBase::StopAll(std::span<const AudioWrapperPtr> wrappers) {
    for (const AudioWrapperPtr& wrapper : wrappers) StopIfPlaying(wrapper);
}

void SoundControllerBase::UpdateVolumes(std::span<const AudioWrapperPtr> wrappers) {
    for (const AudioWrapperPtr& wrapper : wrappers) {
        if (wrapper != nullptr) wrapper->UpdateVolume();
    }
}

void SoundControllerBase::PlayAtPosition(const audio::AudioClipPtr& clip, float volume) const {
    if (clip != nullptr) AudioDispatcher::PlayClipAtPosition(clip, transform()->position(), volume, nullptr);
}

void SoundControllerBase::PlayMainGunReload(const FxVehicle* vehicle, const EventInfo* info) const {
    const auto* reloaded = dynamic_cast<const EventInfo_I*>(info);
    // Any other payload type, another player's vehicle and the other shell types stay silent.
    if (reloaded == nullptr || vehicle == nullptr || !vehicle->IsMain() || reloaded->int1 != kUsualShell) return;
    PlayAtPosition(vehicle->Clips().reloadingSound, RELOADING_VOLUME);
}
