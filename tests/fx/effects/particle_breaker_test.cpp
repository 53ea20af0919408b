/*
 * Steps a breaker through a little over two cycles, sampling whether its particle system emits,
 * and checks the message logged when the object has no particle system.
 */
#include "src/fx/effects/particle_breaker.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/particle_system.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, ParticleBreakerWithoutRandomnessAlternatesWorkAndSilenceExactly) {
    engine::GameObject* object = engine::GameObject::Create("Rain");
    object->SetActive(false);
    auto* system = object->AddComponent<render::ParticleSystem>();
    auto* breaker = object->AddComponent<ParticleBreaker>();
    // Both times are set while the object is inactive, so the breaker already has them when it
    // first wakes.
    breaker->workTime = 1.0f;
    breaker->silenceTime = 0.5f;
    object->SetActive(true);

    // Midpoints of each phase, 0.05 s frames: work 0..1, silence 1..1.5, work 1.5..2.5, silence 2.5..3.
    const struct {
        float at;
        bool emitting;
    } phases[] = {{0.5f, true}, {1.25f, false}, {2.0f, true}, {2.75f, false}, {3.5f, true}};
    // A full cycle is 1.5 s, so the last sample at 3.5 s lies 0.5 s into the third work phase.
    float now = 0.0f;
    for (const auto& phase : phases) {
        For(phase.at - now, 0.05f);
        now = phase.at;
        EXPECT_EQ(system->isEmitting(), phase.emitting) << "at " << phase.at << " s";
    }
}

TEST_F(EngineTest, ParticleBreakerWithoutParticleSystemSaysSo) {
    engine::GameObject::Create("Empty")->AddComponent<ParticleBreaker>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "No 'ParticleSystem' component for ParticleBreaker"));
}

}  // namespace
