// `VehicleEffectsControllerLK`: a tank's state in particles: fire and smoke that darken and show
// with damage, and for the player's own tank an engine start puff and ground dust by engine
// state, all from graphics level normal up. A component on the tank template beside its vehicle
// (read through `FxVehicle`); the dust instances live under the dust points. Main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"

namespace render {
class ParticleSystem;
}
class EventInfo;
class FxVehicle;
class ParticleSystemWrapper;

class VehicleEffectsControllerLK : public engine::Behaviour {
public:
    static constexpr engine::Color FIRE_START_COLOR{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color FIRE_FINAL_COLOR{1.0f, 0.47f, 0.0f, 1.0f};
    static constexpr engine::Color SMOKE_START_COLOR{0.35f, 0.35f, 0.35f, 1.0f};
    static constexpr engine::Color SMOKE_FINAL_COLOR{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr float FIRE_START_HEALTH_RATIO_THRESHOLD = 0.25f;
    static constexpr float SMOKE_START_HEALTH_RATIO_THRESHOLD = 0.5f;

    void Start() override;
    void OnDestroy() override;

    engine::Ref<ParticleSystemWrapper> fireEffect;
    engine::Ref<ParticleSystemWrapper> smokeEffect;
    engine::Ref<render::ParticleSystem> startEffect;
    std::vector<engine::Ref<engine::Transform>> dustEffectPoints;

protected:
    // The chosen graphics level is normal or above.
    static bool IsNormalQuality();

    FxVehicle* vehicleController = nullptr;
    std::vector<engine::Ref<render::ParticleSystem>> dustEffects;

private:
    void SetDamageEffects();
    void PlayStartEffect(std::int32_t state);
    void UpdateDust(std::int32_t state);
    bool MakeDustEffects();
    void OnTankHealthChanged(EventId id, EventInfo* info);
    void OnEngineStateChanged(EventId id, EventInfo* info);

    bool m_dustMade = false;
};
