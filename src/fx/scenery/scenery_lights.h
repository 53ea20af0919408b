// Lights of the maps: `ThunderLight` flashes to `maxIntensity` for `duration` every `interval`
// seconds, launched at its first frame or, when it has a particle system, once that system
// announces itself (`ParticleSystemEvents.Started`); `PulsingRangeLight` swings its light's range
// between two values. Components; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace render {
class Light;
class ParticleSystem;
}  // namespace render

class ThunderLight : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetLightningTime();

    float maxIntensity = 3.5f;
    float interval = 14.97f;
    float duration = 0.1f;
    engine::Ref<render::ParticleSystem> particleSystem;
    engine::Ref<render::Light> light;
    bool isLightningSet = false;
    bool isLaunched = false;
    float initialIntensity = 0.0f;
    float nextLightningTime = 0.0f;

private:
    void Launch();
    void OnParticleSystemStarted(render::ParticleSystem* system);
};

class PulsingRangeLight : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    float minRange = 0.0f;
    float maxRange = 0.0f;
    float speed = 1.0f;
    engine::Ref<render::Light> light;
};
