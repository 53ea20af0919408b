/*
 * Turns vehicle events into particle effects. Health events recolour and show or hide the damage
 * effects, while engine state events start the puff and switch the dust. Both kinds are first
 * matched against the vehicle on this object. Dust is copied from the map's template the first
 * time it is needed, and the copies are then kept and only played or stopped.
 */
#include "src/fx/effects/vehicle_effects_controller_lk.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/render/particle_system.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/settings.h"
#include "src/fx/audio/vehicle_state_dispatcher.h"
#include "src/fx/effects/particle_system_wrapper.h"
#include "src/fx/fx_vehicle.h"
#include "src/fx/scenery/map_particles.h"

KR_COMPONENT(VehicleEffectsControllerLK, KR_FIELD(fireEffect), KR_FIELD(smokeEffect), KR_FIELD(startEffect),
             KR_FIELD(dustEffectPoints));

namespace {

// Takes a plain integer because that is how the event payload carries the state.
bool IsAccelerating(std::int32_t state) {
    return state == static_cast<std::int32_t>(EngineState::ForwardAcceleration) ||
           state == static_cast<std::int32_t>(EngineState::BackwardAcceleration);
}

void SetDamageEffect(ParticleSystemWrapper* effect, engine::Color color, bool active) {
    if (effect == nullptr) return;
    effect->SetChildrenColor(color);
    effect->gameObject()->SetActive(active);
}

}  // namespace

bool VehicleEffectsControllerLK::IsNormalQuality() { return Settings::GraphicsLevel() >= GraphicsLevel::normalQuality; }

void VehicleEffectsControllerLK::Start() {
    // Fetched before SetDamageEffects, which without a vehicle would hide both effects.
    vehicleController = GetComponent<FxVehicle>();
    // Sets the effects for the present health, without waiting for the first health event.
    SetDamageEffects();
    Dispatcher::Subscribe(EventId::TankHealthChanged, {this, &VehicleEffectsControllerLK::OnTankHealthChanged},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::EngineStateChanged, {this, &VehicleEffectsControllerLK::OnEngineStateChanged},
                          Dispatcher::NORMAL_PRIORITY);
}

void VehicleEffectsControllerLK::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TankHealthChanged, {this, &VehicleEffectsControllerLK::OnTankHealthChanged});
    Dispatcher::Unsubscribe(EventId::EngineStateChanged, {this, &VehicleEffectsControllerLK::OnEngineStateChanged});
}

// The ratio runs from 1 at full health to 0, so the lerps start at the final colour. At 0.2 the
// fire is (0.8, 0.376, 0) and the smoke 0.07 grey, both shown; at 0.4 only the smoke shows. The
// graphics level is read here too, so a change of level takes effect at the next health event.
void VehicleEffectsControllerLK::SetDamageEffects() {
    // Without a vehicle the ratio of 1 gives the start colours, and the test below hides both
    // effects.
    const float r = vehicleController != nullptr ? vehicleController->HealthRatio() : 1.0f;
    const bool shown = vehicleController != nullptr && !vehicleController->IsExploded() && IsNormalQuality();
    SetDamageEffect(fireEffect.Get(), engine::Color::Lerp(FIRE_FINAL_COLOR, FIRE_START_COLOR, r),
                    shown && r <= FIRE_START_HEALTH_RATIO_THRESHOLD);
    SetDamageEffect(smokeEffect.Get(), engine::Color::Lerp(SMOKE_FINAL_COLOR, SMOKE_START_COLOR, r),
                    shown && r <= SMOKE_START_HEALTH_RATIO_THRESHOLD);
}

void VehicleEffectsControllerLK::OnTankHealthChanged(EventId, EventInfo* info) {
    if (vehicleController != nullptr && vehicleController->IsNamedIn(info)) SetDamageEffects();
}

void VehicleEffectsControllerLK::OnEngineStateChanged(EventId, EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_II*>(info);
    // A null info also ends here, since dynamic_cast turns null into null.
    if (payload == nullptr || vehicleController == nullptr || !vehicleController->IsNamedIn(info) ||
        !vehicleController->IsMain()) {
        return;
    }
    PlayStartEffect(payload->int2);
    UpdateDust(payload->int2);
}

void VehicleEffectsControllerLK::PlayStartEffect(std::int32_t state) {
    render::ParticleSystem* puff = startEffect.Get();
    // A puff still playing is left to finish instead of being played again.
    if (puff != nullptr && IsAccelerating(state) && IsNormalQuality() && !puff->isPlaying()) puff->Play();
}

// Returns true once the copies have been made. While the map offers no dust it warns and returns
// false without setting the flag, so the next call tries again.
bool VehicleEffectsControllerLK::MakeDustEffects() {
    if (m_dustMade) return true;
    const MapParticles* particles = MapParticles::Instance();
    const render::ParticleSystem* dust = particles != nullptr ? particles->GroundDustLK() : nullptr;
    if (dust == nullptr) {
        engine::Debug::LogWarning("Не навешен эффект MapParticles.groundDustLK!");
        return false;
    }
    for (const engine::Ref<engine::Transform>& point : dustEffectPoints) {
        if (!point) continue;
        engine::GameObject* made = engine::Instantiate(*dust->gameObject(), point.Get());
        // Cleared so that the copy sits exactly on its point, whatever offset the template had.
        made->transform()->SetLocalPosition({});
        made->transform()->SetLocalRotation(engine::Quaternion::identity());
        dustEffects.emplace_back(made->GetComponent<render::ParticleSystem>());
    }
    // Set even if every point was empty, so true does not promise any copies; UpdateDust checks
    // the list itself.
    m_dustMade = true;
    return true;
}

void VehicleEffectsControllerLK::UpdateDust(std::int32_t state) {
    // Quality is tested first so that lower levels never create the copies.
    if (!IsNormalQuality() || !MakeDustEffects() || dustEffects.empty() || !dustEffects.front()) return;
    // The first copy speaks for all of them, as they are played and stopped together. States other
    // than the accelerations and Idle leave the dust as it is.
    const bool playing = dustEffects.front()->isPlaying();
    if (IsAccelerating(state) && !playing) {
        for (const auto& dust : dustEffects) {
            if (dust) dust->Play();
        }
    } else if (state == static_cast<std::int32_t>(EngineState::Idle) && playing) {
        for (const auto& dust : dustEffects) {
            if (dust) dust->Stop();
        }
    }
}
