/*
 * Finds the audio source in `Awake`, applies volume and quality once in `Start`, and repeats the
 * matching step on later events. Both settings events and the volume event lead to `ApplyVolume`,
 * a quality change to `CheckQuality`. The handlers ignore their arguments and read the current
 * values from `Settings`.
 */
#include "src/data/dispatched_audio_source.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/data/settings.h"

KR_COMPONENT(DispatchedAudioSource, KR_FIELD(minQualityLevel));

void DispatchedAudioSource::Awake() {
    audioSource = GetComponent<audio::AudioSource>();
    Dispatcher::Subscribe(EventId::SettingsSubmited, {this, &DispatchedAudioSource::OnSettingsSubmited},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::BattleSettingsSubmited, {this, &DispatchedAudioSource::OnSettingsSubmited},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::SoundVolumeChanged, {this, &DispatchedAudioSource::OnSoundVolumeChanged},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::QualityLevelChanged, {this, &DispatchedAudioSource::OnQualityLevelChanged},
                          Dispatcher::NORMAL_PRIORITY);
}

void DispatchedAudioSource::Start() {
    ApplyVolume();
    CheckQuality();
}

void DispatchedAudioSource::OnDestroy() {
    // Each event and handler pair must mirror one in `Awake`: the subscriptions carry `this`, and
    // one left behind would refer to a destroyed component.
    Dispatcher::Unsubscribe(EventId::SettingsSubmited, {this, &DispatchedAudioSource::OnSettingsSubmited});
    Dispatcher::Unsubscribe(EventId::BattleSettingsSubmited, {this, &DispatchedAudioSource::OnSettingsSubmited});
    Dispatcher::Unsubscribe(EventId::SoundVolumeChanged, {this, &DispatchedAudioSource::OnSoundVolumeChanged});
    Dispatcher::Unsubscribe(EventId::QualityLevelChanged, {this, &DispatchedAudioSource::OnQualityLevelChanged});
}

void DispatchedAudioSource::ApplyVolume() {
    // Without an audio source the volume step does nothing, while the quality check still applies.
    if (audioSource != nullptr) audioSource->SetVolume(Settings::SoundVolume());
}

void DispatchedAudioSource::CheckQuality() {
    // A level equal to the minimum keeps the object.
    if (Settings::GraphicsLevel() < minQualityLevel) Destroy(gameObject());
}

void DispatchedAudioSource::OnSettingsSubmited(EventId, EventInfo*) { ApplyVolume(); }
void DispatchedAudioSource::OnSoundVolumeChanged(EventId, EventInfo*) { ApplyVolume(); }
void DispatchedAudioSource::OnQualityLevelChanged(EventId, EventInfo*) { CheckQuality(); }
