// The spaceship's particle effects: engine jets, glows and trails by speed and graphics level, the
// speed effect by the speed share and the spawn flash at respawn.
#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/lens_flare.h"
#include "platform/render/particle_system.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/air_sea/spaceship_controller.h"
#include "src/vehicles/base/tank_data.h"

namespace {

// Alpha of jets and glows at full speed.
constexpr float kMaxJetAlpha = 0.3f;
// Share of the top speed from which the trails show.
constexpr float kTrailSpeedShare = 0.3f;

// Switches whole game objects, not just emission, and skips references that are empty.
void SwitchAll(const std::vector<engine::Ref<render::ParticleSystem>>& systems, bool on) {
    for (const auto& system : systems) {
        if (system) system->gameObject()->SetActive(on);
    }
}

}  // namespace

SpaceshipController::Systems SpaceshipController::Group(engine::Transform* parent, std::string_view name) const {
    // A null parent is accepted, so a model without "Effects" gives three logged errors and three
    // empty groups, which the later loops simply pass over.
    engine::Transform* group = parent != nullptr ? parent->Find(name) : nullptr;
    if (group == nullptr) {
        engine::Debug::LogError(fmt::format("Cannot collect '{0}' objects in {1}", name, gameObject()->name()));
        return {};
    }
    Systems systems;
    for (render::ParticleSystem* system : group->gameObject()->GetComponentsInChildren<render::ParticleSystem>()) {
        systems.emplace_back(system);
    }
    return systems;
}

// Needs qualityLevel to be set already. The speed and spawn lists are appended to while the three
// groups are replaced, so a second call would list the former systems twice.
void SpaceshipController::CollectEffects() {
    if (spawnEffect) {
        for (render::ParticleSystem* system : speedEffect ? speedEffect->GetComponentsInChildren<render::ParticleSystem>(true)
                                                          : std::vector<render::ParticleSystem*>{}) {
            speedEffects.emplace_back(system);
        }
        for (render::ParticleSystem* system : spawnEffect->GetComponentsInChildren<render::ParticleSystem>(true)) {
            spawnEffects.emplace_back(system);
        }
        // Hidden once its systems are gathered; SpawnEffectAppearing shows it again at a respawn.
        spawnEffect->SetActive(false);
        if (speedEffect) speedEffect->SetActive(IsMain());
        if (spawnLens) spawnLens->gameObject()->SetActive(false);
    }
    // Without a separate ship model, "Effects" is looked up under the object itself.
    engine::Transform* model = shipTransform ? shipTransform.Get() : transform();
    engine::Transform* effects = model->Find("Effects");
    engines = Group(effects, "Engines");
    glows = Group(effects, "Glows");
    trails = Group(effects, "Trails");
    SwitchAll(engines, true);
    // Glows need level 2 and trails level 3, the same thresholds that DrawEngineJets uses; keep
    // the two in step.
    SwitchAll(glows, qualityLevel > 1);
    SwitchAll(trails, qualityLevel > 2);
}

void SpaceshipController::SetEffectsAlpha(const Systems& systems, float alpha) {
    for (const auto& system : systems) {
        if (!system) continue;
        // The colour is read, given the new alpha and written back, so the template's tint
        // survives.
        engine::Color color = system->startColor();
        color.a = alpha;
        system->SetStartColor(color);
    }
}

// Works in one of two ways: it either fades the systems with the speed or, with
// disableForLowSpeed, switches them at min and leaves their alpha alone.
void SpaceshipController::DrawEngineJet(const Systems& systems, float min, float max, float minAlpha, float maxAlpha,
                                        bool disableForLowSpeed) const {
    // InverseLerp gives the place of the speed between min and max: for 0 to 100 and a speed of 50
    // it is 0.5, so an alpha range of 0 to 0.3 yields 0.15.
    const float alpha = engine::Mathf::Lerp(minAlpha, maxAlpha, engine::Mathf::InverseLerp(min, max, currentSpeed));
    for (const auto& system : systems) {
        if (!system) continue;
        if (disableForLowSpeed) {
            const bool on = currentSpeed >= min;
            // Compared first, so SetActive is called just when the state changes and not on every
            // redraw.
            if (system->gameObject()->activeSelf() != on) system->gameObject()->SetActive(on);
        } else {
            engine::Color color = system->startColor();
            color.a = alpha;
            system->SetStartColor(color);
        }
    }
}

void SpaceshipController::DrawEngineJets() {
    if (qualityLevel == 0) {
        // The lowest level keeps a constant alpha of 50 / 255, about 0.2, whatever the speed.
        SetEffectsAlpha(engines, FIXED_ENGINE_ALPHA);
        return;
    }
    const float max = MaxSpeed();
    DrawEngineJet(engines, 0.0f, max, 0.0f, kMaxJetAlpha, false);
    if (qualityLevel >= 2) DrawEngineJet(glows, 0.0f, max, 0.0f, kMaxJetAlpha, false);
    // With a top speed of 100 the trails go on at 30 and off below it.
    if (qualityLevel >= 3) DrawEngineJet(trailEffects, kTrailSpeedShare * max, max, 0.0f, kMaxJetAlpha, true);
}

void SpaceshipController::CheckSpeedEffect(float accelerationValue) {
    // The argument is merely a gate: its size and sign do not reach the alpha, which comes from
    // the speed progress. At a progress of 0.5 it is 13.5 / 255, about 0.05.
    if (std::fabs(accelerationValue) <= 1e-6f) return;
    SetEffectsAlpha(speedEffects, engine::Mathf::Lerp(0.0f, SPEED_EFFECT_ALPHA, PureAccelerationProgress()));
}

void SpaceshipController::OnTankRespawned(EventId id, EventInfo* info) {
    FlightController::OnTankRespawned(id, info);
    const auto* respawned = dynamic_cast<const EventInfo_I*>(info);
    // The event may concern another player, so the flash starts only if the id matches this ship's
    // record. A payload of another type, or none, casts to null and is dropped here too.
    if (respawned == nullptr || data == nullptr || respawned->int1 != data->playerId) return;
    CheckSpeedEffect(1.0f);
    DrawEngineJets();
    // A flash still running from an earlier respawn is stopped first; otherwise two routines would
    // write the same alpha and brightness.
    if (spawnEffectRoutine) StopRoutine(*spawnEffectRoutine);
    spawnEffectRoutine = StartRoutine(SpawnEffectAppearing());
}

// Holds the flash for 1.2 seconds, then fades it over 0.2 seconds and hides it. The lens shows on
// copies as well, the particle effect just for the owner.
engine::Routine SpaceshipController::SpawnEffectAppearing() {
    if (spawnLens) spawnLens->gameObject()->SetActive(true);
    if (spawnEffect && IsMine()) spawnEffect->SetActive(true);
    SetEffectsAlpha(spawnEffects, SPAWN_EFFECT_ALPHA);
    if (spawnLens) spawnLens->SetBrightness(SPAWN_LENS_BRIGHTNESS);
    co_yield engine::WaitSeconds{SPAWN_EFFECT_TIME};
    float t = 0.0f;
    while (t < 1.0f) {
        // A frame of 0.02 seconds adds 0.1, so the fade takes about ten frames. The last step may
        // carry t past 1, where Lerp clamps and the alpha ends at exactly 0.
        t += engine::Time::deltaTime() / SPAWN_EFFECT_FADE_OUT_TIME;
        SetEffectsAlpha(spawnEffects, engine::Mathf::Lerp(SPAWN_EFFECT_ALPHA, 0.0f, t));
        if (spawnLens) spawnLens->SetBrightness(engine::Mathf::Lerp(SPAWN_LENS_BRIGHTNESS, 0.0f, t));
        co_yield engine::NextFrame{};
    }
    if (spawnEffect) spawnEffect->SetActive(false);
    if (spawnLens) spawnLens->gameObject()->SetActive(false);
    // The handle is cleared at the end so that the next respawn does not try to stop a finished
    // routine.
    spawnEffectRoutine.reset();
}
