/*
 * Runs two kinds of scenery light against game time. The thunder light waits for its launch, which
 * comes at once or when a linked particle system starts, and then flashes at long intervals; the
 * pulsing light moves its range up and down between two bounds. The tests step the clock and read
 * the light after the frames have run.
 */
#include "src/fx/scenery/scenery_lights.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "src/fx/effects/particle_system_events.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, ThunderFlashesForATenthOfASecondEvery1497Seconds) {
    engine::GameObject* sky = engine::GameObject::Create("Thunder");
    sky->AddComponent<render::Light>()->SetIntensity(1.0f);
    auto* thunder = sky->AddComponent<ThunderLight>();
    Frames(1, 0.01f);
    // No particle system is assigned, so the first frame launches it.
    ASSERT_TRUE(thunder->isLaunched);
    const float launched = engine::Time::time();
    auto* light = sky->GetComponent<render::Light>();

    int flashFrames = 0;
    float firstFlash = 0.0f;
    // The first flash comes about 14.98 s after the launch and the second about as long after
    // that, so 30.5 s take in both and end with the light back at its own intensity.
    while (engine::Time::time() < launched + 30.5f) {
        Frames(1, 0.01f);
        // The flash sets the intensity to a fixed value, so an exact comparison is enough to
        // recognise its frames.
        if (light->intensity() == 3.5f) {
            if (flashFrames == 0) firstFlash = engine::Time::time();
            ++flashFrames;
        }
    }
    EXPECT_NEAR(firstFlash - launched, 14.98f, 0.015f);
    // Two flashes of about ten frames each.
    EXPECT_GE(flashFrames, 18);
    // 0.1 s at 0.01 s a frame is about ten frames for each flash; the margin of two allows for
    // rounding at the edges.
    EXPECT_LE(flashFrames, 22);
    EXPECT_EQ(light->intensity(), 1.0f);
}

TEST_F(EngineTest, ThunderWithAParticleSystemWaitsForItAndLeavesTheEventWhenDestroyed) {
    engine::GameObject* storm = engine::GameObject::Create("Storm");
    // The storm stays inactive so that its start cannot be announced before the light is
    // listening.
    storm->SetActive(false);
    auto* system = storm->AddComponent<render::ParticleSystem>();
    engine::GameObject* sky = engine::GameObject::Create("Thunder");
    sky->AddComponent<render::Light>();
    auto* thunder = sky->AddComponent<ThunderLight>();
    thunder->particleSystem = system;
    Frames(1);
    EXPECT_FALSE(thunder->isLaunched);
    // This component announces the start of the system on its object, which the waiting light
    // takes as its signal once the storm is activated.
    storm->AddComponent<ParticleSystemEvents>();
    storm->SetActive(true);
    Frames(1);
    EXPECT_TRUE(thunder->isLaunched);

    engine::Object::Destroy(sky);
    Frames(1);
    // The event is static and outlives the light, so a handler left behind would refer to a
    // destroyed object.
    EXPECT_TRUE(ParticleSystemEvents::Started.empty());
}

TEST_F(EngineTest, ThePulsingLightsRangeRisesAndFallsBetweenItsBoundsByGameTime) {
    engine::GameObject* lamp = engine::GameObject::Create("Lamp");
    auto* light = lamp->AddComponent<render::Light>();
    auto* pulse = lamp->AddComponent<PulsingRangeLight>();
    pulse->minRange = 2.0f;
    pulse->maxRange = 5.0f;
    pulse->speed = 2.0f;
    // Game time 1 s: 2 on the rise; 2 s: 4, the top 5 passed on the way back down.
    for (const auto& [until, range] : {std::pair{1.0f, 4.0f}, std::pair{2.0f, 4.0f}, std::pair{2.5f, 3.0f}}) {
        For(until - engine::Time::time());
        // The exact check uses the clock as it really stands. The looser one below allows for a
        // frame more or less: 0.1 s at speed 2 is 0.2 of range. At 2.5 s the path is 5, which
        // folds back over the span of 3 to 1, giving 2 + 1 = 3.
        EXPECT_NEAR(light->range(), 2.0f + engine::Mathf::PingPong(2.0f * engine::Time::time(), 3.0f), 1e-4f);
        EXPECT_NEAR(light->range(), range, 0.25f) << engine::Time::time();
    }
}

}  // namespace
