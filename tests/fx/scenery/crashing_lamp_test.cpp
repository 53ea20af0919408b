/*
 * Activates a lamp whose glow has a known colour and a falling alpha curve, then samples the
 * material twice: halfway down the curve and long after its end. Only the alpha may follow the
 * curve; the other channels keep their starting values.
 */
#include "src/fx/scenery/crashing_lamp.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, ABrokenLampFadesByItsCurveAndStaysOut) {
    engine::GameObject* glow = engine::GameObject::Create("Glow");
    // Kept inactive while it is built, so the lamp does not wake before its material and curve are
    // set.
    glow->SetActive(false);
    glow->AddComponent<render::ParticleSystem>();
    auto* renderer = glow->AddComponent<render::ParticleSystemRenderer>();
    renderer->SetSharedMaterial(std::make_shared<render::Material>("Glow", "Particles/Additive"));
    renderer->material()->SetColor(CrashingLamp::COLOR_PROPERTY_KEY, engine::Color{1.0f, 0.5f, 0.25f, 0.8f});
    auto* lamp = glow->AddComponent<CrashingLamp>();
    // With both slopes at -1 the curve is a straight line from 1 to 0 over one second. At 0.5 s it
    // gives 0.5, and the starting alpha scales it: 0.8 * 0.5 = 0.4.
    lamp->alphaCurve = engine::AnimationCurve{{0.0f, 1.0f, -1.0f, -1.0f}, {1.0f, 0.0f, -1.0f, -1.0f}};
    glow->SetActive(true);

    For(0.5f);
    EXPECT_NEAR(renderer->material()->GetColor(CrashingLamp::COLOR_PROPERTY_KEY).a, 0.8f * 0.5f, 0.05f);
    For(2.0f);
    const engine::Color out = renderer->material()->GetColor(CrashingLamp::COLOR_PROPERTY_KEY);
    EXPECT_FLOAT_EQ(out.a, 0.0f);
    EXPECT_FLOAT_EQ(out.g, 0.5f);
}

}  // namespace
