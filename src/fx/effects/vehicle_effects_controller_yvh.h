// `VehicleEffectsControllerYVH`: the Yorvath aircraft's effects, for the player's own aircraft
// only: speed lines by speed, a sound-barrier cone when it passes three quarters of its speed
// range while accelerating (at most once in 10 s), and damage and death fire and smoke. The
// aircraft calls `UpdateEffects` every frame. A component on the aircraft template beside its
// vehicle (read through `FxVehicle`); main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/fx/effects/vehicle_effects_controller_lk.h"

namespace render {
class ParticleSystem;
}
class EventInfo;
class FxVehicle;

class VehicleEffectsControllerYVH : public engine::Behaviour {
public:
    // The tanks' fire and smoke colours.
    static constexpr engine::Color FIRE_START_COLOR = VehicleEffectsControllerLK::FIRE_START_COLOR;
    static constexpr engine::Color FIRE_FINAL_COLOR = VehicleEffectsControllerLK::FIRE_FINAL_COLOR;
    static constexpr engine::Color SMOKE_START_COLOR = VehicleEffectsControllerLK::SMOKE_START_COLOR;
    static constexpr engine::Color SMOKE_FINAL_COLOR = VehicleEffectsControllerLK::SMOKE_FINAL_COLOR;
    static constexpr float SPEED_EFFECT_ALPHA = 0.10588235f;
    static constexpr float FIRE_START_HEALTH_RATIO_THRESHOLD = 0.5f;
    static constexpr float SMOKE_START_HEALTH_RATIO_THRESHOLD = 0.4f;
    static constexpr float SOUND_BARRIER_ACCELERATION_PROGRESS_THRESHOLD = 0.75f;
    static constexpr float SOUND_BARRIER_INTERVAL = 10.0f;

    // `accelerationValue`: the aircraft's acceleration direction input.
    void UpdateEffects(float accelerationValue);

    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> speedEffect;
    std::vector<engine::Ref<render::ParticleSystem>> trailEffects;
    engine::Ref<engine::GameObject> fireEffect;
    engine::Ref<engine::GameObject> smokeEffect;
    std::shared_ptr<engine::ObjectTemplate> soundBarrierEffectPrefab;
    engine::Ref<engine::Transform> soundBarrierEffectPoint;

    FxVehicle* aircraftController = nullptr;
    std::vector<engine::Ref<render::ParticleSystem>> speedEffects;
    float previousAccelerationProgress = 0.0f;
    float lastSoundBarrierTime = 0.0f;

private:
    bool IsThisAircraft(const EventInfo* info) const;
    bool IsMainAtQuality() const;
    void CollectEffects();
    void SetDamageEffects();
    void UpdateSpeedEffects(float value);
    void UpdateSoundBarrier();
    void OnTankJoinedBattle(EventId id, EventInfo* info);
    void OnTankHealthChanged(EventId id, EventInfo* info);
    void OnTankKilled(EventId id, EventInfo* info);
    void OnTankRespawned(EventId id, EventInfo* info);
};
