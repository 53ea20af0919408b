/*
 * Switches and tints an aircraft's particle effects from two sources: battle events, filtered to
 * this aircraft, and `UpdateEffects`, which is called from outside. The join event comes first in
 * practice: it gathers the speed systems that `UpdateSpeedEffects` later fades, and until then
 * that list is empty and the fade does nothing. Fire and smoke follow the health ratio, except on
 * death, when they are set directly. The sound barrier keeps its own state between calls, the last
 * progress and the last time it was shown.
 */
#include "src/fx/effects/vehicle_effects_controller_yvh.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/render/particle_system.h"
#include "src/core/dispatcher.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/fx_vehicle.h"

KR_COMPONENT(VehicleEffectsControllerYVH, KR_FIELD(speedEffect), KR_FIELD(trailEffects), KR_FIELD(fireEffect),
             KR_FIELD(smokeEffect), KR_FIELD(soundBarrierEffectPrefab), KR_FIELD(soundBarrierEffectPoint));

namespace {

constexpr std::int32_t kNormalQualityLevel = 2;

// An empty reference is skipped, while an object without a particle system is still switched. The
// colour goes in before activation, so particles emitted on activation already have it.
void SetEffect(engine::GameObject* effect, engine::Color color, bool active) {
    if (effect == nullptr) return;
    if (auto* system = effect->GetComponent<render::ParticleSystem>()) system->SetStartColor(color);
    effect->SetActive(active);
}

}  // namespace

void VehicleEffectsControllerYVH::Awake() {
    aircraftController = GetComponent<FxVehicle>();
    const int priority = Dispatcher::NORMAL_PRIORITY;
    Dispatcher::Subscribe(EventId::TankJoinedBattle, {this, &VehicleEffectsControllerYVH::OnTankJoinedBattle},
                          priority);
    Dispatcher::Subscribe(EventId::TankHealthChanged, {this, &VehicleEffectsControllerYVH::OnTankHealthChanged},
                          priority);
    Dispatcher::Subscribe(EventId::TankKilled, {this, &VehicleEffectsControllerYVH::OnTankKilled}, priority);
    Dispatcher::Subscribe(EventId::TankRespawned, {this, &VehicleEffectsControllerYVH::OnTankRespawned}, priority);
}

// Mirrors `Awake` pair by pair: each handler names this object, so a subscription added there
// needs its removal here.
void VehicleEffectsControllerYVH::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TankJoinedBattle, {this, &VehicleEffectsControllerYVH::OnTankJoinedBattle});
    Dispatcher::Unsubscribe(EventId::TankHealthChanged, {this, &VehicleEffectsControllerYVH::OnTankHealthChanged});
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &VehicleEffectsControllerYVH::OnTankKilled});
    Dispatcher::Unsubscribe(EventId::TankRespawned, {this, &VehicleEffectsControllerYVH::OnTankRespawned});
}

// The filter at the head of each event handler. It is false without a vehicle, so code behind it
// may use `aircraftController` unchecked.
bool VehicleEffectsControllerYVH::IsThisAircraft(const EventInfo* info) const {
    return aircraftController != nullptr && aircraftController->IsNamedIn(info);
}

// Does not check for a missing vehicle; callers come through `IsThisAircraft` first.
bool VehicleEffectsControllerYVH::IsMainAtQuality() const {
    return aircraftController->IsMain() && aircraftController->QualityLevel() >= kNormalQualityLevel;
}

// This one null check covers both steps below, which use the vehicle unchecked.
void VehicleEffectsControllerYVH::UpdateEffects(float accelerationValue) {
    if (aircraftController == nullptr) return;
    UpdateSpeedEffects(accelerationValue);
    UpdateSoundBarrier();
}

void VehicleEffectsControllerYVH::CollectEffects() {
    if (engine::GameObject* speed = speedEffect.Get()) {
        // Cleared first, so a second join does not list the same systems twice.
        speedEffects.clear();
        for (render::ParticleSystem* system : speed->GetComponentsInChildren<render::ParticleSystem>(true)) {
            speedEffects.emplace_back(system);
        }
        speed->SetActive(aircraftController->IsMain());
    }
    // Quality alone decides the trails, not `IsMain`; the default level of `FxVehicle`, 1, is
    // below the threshold and leaves them off.
    const bool trails = aircraftController->QualityLevel() >= kNormalQualityLevel;
    for (const auto& trail : trailEffects) {
        if (trail) trail->gameObject()->SetActive(trails);
    }
}

// Also switches the effects off again, as both flags are computed afresh each time. With 45 of 100
// armour r is 0.45: fire shows, 0.55 of the way to its final colour, while smoke stays hidden
// until r falls to 0.4. Both thresholds are inclusive.
void VehicleEffectsControllerYVH::SetDamageEffects() {
    const float r = aircraftController->HealthRatio();
    const bool shown = IsMainAtQuality() && !aircraftController->IsExploded();
    SetEffect(fireEffect.Get(), engine::Color::Lerp(FIRE_START_COLOR, FIRE_FINAL_COLOR, 1.0f - r),
              shown && r <= FIRE_START_HEALTH_RATIO_THRESHOLD);
    SetEffect(smokeEffect.Get(), engine::Color::Lerp(SMOKE_START_COLOR, SMOKE_FINAL_COLOR, 1.0f - r),
              shown && r <= SMOKE_START_HEALTH_RATIO_THRESHOLD);
}

void VehicleEffectsControllerYVH::UpdateSpeedEffects(float value) {
    // The input only gates the update: at zero the last alpha stays. It does not scale the effect,
    // which follows the speed progress.
    if (std::abs(value) < 1e-6f) return;
    // Progress can leave 0 to 1, hence the clamp; at 0.5 the alpha is half of
    // `SPEED_EFFECT_ALPHA`, about 0.053.
    const float alpha = engine::Mathf::Lerp(0.0f, SPEED_EFFECT_ALPHA,
                                            engine::Mathf::Clamp01(aircraftController->PureAccelerationProgress()));
    for (const auto& speed : speedEffects) {
        render::ParticleSystem* system = speed.Get();
        if (system == nullptr) continue;
        engine::Color color = system->startColor();
        color.a = alpha;
        system->SetStartColor(color);
    }
}

void VehicleEffectsControllerYVH::UpdateSoundBarrier() {
    engine::Transform* point = soundBarrierEffectPoint.Get();
    if (!aircraftController->IsMain() || point == nullptr) return;
    const float p = aircraftController->PureAccelerationProgress();
    const float now = engine::Time::time();
    // All three must hold: above the threshold, rising since the last recorded progress, and the
    // interval over. Going from 0.80 to 0.82 at 53 s with the last cone at 42 s shows one; at 50 s
    // it would not. As the last time starts at 0, none appears in the first 10 s of engine time.
    if (p > SOUND_BARRIER_ACCELERATION_PROGRESS_THRESHOLD && p > previousAccelerationProgress &&
        now - lastSoundBarrierTime > SOUND_BARRIER_INTERVAL) {
        EffectPoolDispatcher::GetFromPool(soundBarrierEffectPrefab, point->position(), point->rotation(), true,
                                          aircraftController->Body(), false);
        lastSoundBarrierTime = now;
    }
    // Below minimum speed the progress is negative and is not recorded, so the next comparison
    // uses the last value that was not.
    if (p >= 0.0f) previousAccelerationProgress = p;
}

void VehicleEffectsControllerYVH::OnTankJoinedBattle(EventId, EventInfo* info) {
    if (!IsThisAircraft(info)) return;
    CollectEffects();
    SetDamageEffects();
    // Any value that is not near zero passes the input gate, so the alpha is set at once, without
    // waiting for input.
    UpdateEffects(1.0f);
}

void VehicleEffectsControllerYVH::OnTankHealthChanged(EventId, EventInfo* info) {
    if (IsThisAircraft(info)) SetDamageEffects();
}

// Bypasses `SetDamageEffects`, which hides both effects once the aircraft is exploded. The fire
// shows at any quality level, the smoke only from the normal one.
void VehicleEffectsControllerYVH::OnTankKilled(EventId, EventInfo* info) {
    if (!IsThisAircraft(info)) return;
    SetEffect(fireEffect.Get(), FIRE_FINAL_COLOR, aircraftController->IsMain());
    SetEffect(smokeEffect.Get(), SMOKE_FINAL_COLOR, IsMainAtQuality());
}

void VehicleEffectsControllerYVH::OnTankRespawned(EventId, EventInfo* info) {
    if (IsThisAircraft(info)) UpdateEffects(1.0f);
}
