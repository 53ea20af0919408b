/*
 * Keeps the source's volume equal to `Settings::SoundVolume()` while the base class runs the
 * random loop. `Awake` sets the volume before `Start` begins the loop, so the first clip already
 * plays at the right level.
 */
#include "src/fx/audio/audio_random_loop.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/data/settings.h"

KR_DERIVED_COMPONENT(AudioRandomLoop, RandomLoopBase);

namespace {

// One list serves both subscribing and unsubscribing, so an event added here is also released in
// `OnDestroy`.
constexpr EventId kVolumeEvents[] = {EventId::SettingsSubmited, EventId::BattleSettingsSubmited,
                                     EventId::SoundVolumeChanged};

}  // namespace

void AudioRandomLoop::Awake() {
    audioSource = GetComponent<audio::AudioSource>();
    if (audioSource != nullptr) audioSource->SetVolume(Settings::SoundVolume());
    for (EventId id : kVolumeEvents) {
        Dispatcher::Subscribe(id, {this, &AudioRandomLoop::OnVolumeChanged}, Dispatcher::NORMAL_PRIORITY);
    }
}

void AudioRandomLoop::Start() { BeginLoop(audioSource); }

void AudioRandomLoop::OnDestroy() {
    // The subscriptions hold `this`, so they must end with the component.
    for (EventId id : kVolumeEvents) Dispatcher::Unsubscribe(id, {this, &AudioRandomLoop::OnVolumeChanged});
}

void AudioRandomLoop::Play() {
    if (audioSource != nullptr) PlayRandom(*audioSource);
}

// All three events only signal a change; the value is read afresh from the settings.
void AudioRandomLoop::OnVolumeChanged(EventId, EventInfo*) {
    if (audioSource != nullptr) audioSource->SetVolume(Settings::SoundVolume());
}
