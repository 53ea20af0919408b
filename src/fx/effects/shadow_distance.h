// `ShadowDistance`: sets the engine's shadow distance while the engine runs at the quality level
// it names (at its start and on `SettingsSubmited`), and may put back what it found when it goes.
// `ShadowDistanceSwitcher` sets its distance for as long as it lives, whatever the level. The
// distance is global, so the last one destroyed decides what remains. Components; main thread only.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "src/core/event_id.h"

class EventInfo;

class ShadowDistance : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateShadowDistance();

    std::string qualityName;
    float shadowDistance = 0.0f;
    bool restoreOnDestroy = false;
    float oldDistance = 0.0f;

private:
    void OnSettingsSubmited(EventId id, EventInfo* info);
};

class ShadowDistanceSwitcher : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    float shadowDistance = 400.0f;
    float storedShadowDistance = 0.0f;
};
