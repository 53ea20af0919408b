/*
 * Steps a looping weapon preview in exact frames through flight, hit, pause and restart, moving
 * the launcher during the pause to see when its position is read.
 */
#include "src/fx/effects/weapon_test_effects.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_system.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, TheWeaponPreviewFlies30UnitsInFiveSecondsHitsWaitsAndStartsAgain) {
    engine::GameObject* launcher = engine::GameObject::Create("Launcher");
    launcher->transform()->SetPosition(engine::Vector3{1.0f, 2.0f, 0.0f});
    engine::GameObject* shell = engine::GameObject::Create("Shell");
    auto* trail = shell->AddComponent<render::ParticleSystem>();
    engine::GameObject* hit = engine::GameObject::Create("Hit");
    auto* blast = hit->AddComponent<render::ParticleSystem>();
    // The blast is silenced first, so that finding it playing later can only come from the hit.
    blast->SetPlayOnAwake(false);
    blast->Stop();
    auto* preview = launcher->AddComponent<test_WeaponFX>();
    preview->shellEffect = shell;
    preview->hitEffect = hit;

    // Frames of 1/16 s, which add up to exactly 5 s in 80 frames.
    Frames(79, 0.0625f);
    // The speed is 30 / 5 = 6 units per second, and 79 frames last 4.9375 s, which gives 29.625.
    EXPECT_NEAR(shell->transform()->position().z, 29.625f, 1e-4f);
    EXPECT_FALSE(blast->isPlaying());
    Frames(1, 0.0625f);
    EXPECT_NEAR(shell->transform()->position().z, 30.0f, 0.01f);
    // The hit takes the shell's place of the frame before, as it runs before this frame's placing.
    EXPECT_EQ(hit->transform()->position(), (engine::Vector3{1.0f, 2.0f, 29.625f}));
    EXPECT_TRUE(blast->isPlaying());
    EXPECT_FALSE(trail->isEmitting());

    launcher->transform()->SetPosition(engine::Vector3{0.0f, 0.0f, 100.0f});
    Frames(79, 0.0625f);
    EXPECT_NEAR(shell->transform()->position().z, 30.0f, 0.01f) << "waiting";
    // The pause ends after about 80 frames, or 5 s. The second frame here is then one step into
    // the new flight: 100 + 6 * 0.0625 = 100.375.
    Frames(2, 0.0625f);
    EXPECT_TRUE(trail->isEmitting());
    EXPECT_NEAR(shell->transform()->position().z, 100.375f, 1e-3f) << "again from where the launcher is";
}

}  // namespace
