// `DispatchedAudioSource`: keeps its object's audio source at the player's sound volume and
// removes the whole object when the chosen graphics level is below its minimum (it does not come
// back when the level rises). A scene component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "src/core/event_id.h"
#include "src/data/graphics_level.h"

class EventInfo;
namespace audio {
class AudioSource;
}

class DispatchedAudioSource : public engine::Behaviour {
public:
    GraphicsLevel minQualityLevel = GraphicsLevel::lowQuality;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CheckQuality();

private:
    void OnSettingsSubmited(EventId id, EventInfo* info);
    void OnSoundVolumeChanged(EventId id, EventInfo* info);
    void OnQualityLevelChanged(EventId id, EventInfo* info);
    void ApplyVolume();

    audio::AudioSource* audioSource = nullptr;  // on this object, so it lives as long as this
};
