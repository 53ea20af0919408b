/*
 * Runs one endless routine that stops and restarts a particle system. It is started only if the
 * system is there on waking; one added later is not picked up.
 */
#include "src/fx/effects/particle_breaker.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/random.h"
#include "platform/engine/wait_instructions.h"
#include "platform/render/particle_system.h"

KR_COMPONENT(ParticleBreaker, KR_FIELD(workTime), KR_FIELD(silenceTime), KR_FIELD(randomizeRatio));

void ParticleBreaker::Awake() {
    if (GetComponent<render::ParticleSystem>() == nullptr) {
        engine::Debug::Log("No 'ParticleSystem' component for ParticleBreaker");
        return;
    }
    StartRoutine(Breaking());
}

// Drawn anew for every wait: 4 seconds with a ratio of 0.5 gives between 2 and 4, and a ratio of 1
// gives exactly 4.
float ParticleBreaker::Randomized(float seconds) const { return seconds * engine::Random::Range(randomizeRatio, 1.0f); }

engine::Routine ParticleBreaker::Breaking() {
    // Waits a working period first, so the system is not cut off as soon as it appears.
    co_yield engine::WaitSeconds{Randomized(workTime)};
    while (true) {
        // Looked up each time: the system may have been removed meanwhile.
        if (auto* system = GetComponent<render::ParticleSystem>()) system->Stop();
        co_yield engine::WaitSeconds{Randomized(silenceTime)};
        if (auto* system = GetComponent<render::ParticleSystem>()) system->Play();
        co_yield engine::WaitSeconds{Randomized(workTime)};
    }
}
