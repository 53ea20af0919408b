/*
 * Reports particle collisions on a shield and checks the ripples that follow. Each ripple takes
 * one of three slots in an array, with the hit position in x, y and z and its progress in w.
 * Progress grows by speed times elapsed time, and a slot is free again from 1 on. A hit that finds
 * no free slot is dropped whole: no slot, no spark move and no ripple copy.
 */
#include "src/fx/effects/shield_hit_collision.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, AFourthHitWhileThreeRipplesRunIsSkipped) {
    engine::GameObject* shield = engine::GameObject::Create("Shield");
    auto* ripples = shield->AddComponent<test_Shield_Hit_Collision>();
    ripples->obj = shield;
    ripples->speed = 2.0f;
    engine::GameObject* spark = engine::GameObject::Create("Spark");
    ripples->hit = spark->AddComponent<render::ParticleSystem>();
    ripples->hitShield = std::make_shared<engine::ObjectTemplate>(
        Json{{"name", "Ripple"}, {"components", Json::array({{{"type", "ParticleSystem"}}})}}, "test");
    engine::GameObject* gun = engine::GameObject::Create("Gun");
    auto* bullets = gun->AddComponent<render::ParticleSystem>();
    Frames(1);

    const render::ParticleCollisionEvent hits[] = {{{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {}},
                                                   {{0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {}},
                                                   {{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, {}},
                                                   {{-1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {}}};
    // All four hits arrive in one report, with no frame between them, so the first three ripples
    // are still at progress 0 when the fourth comes.
    render::ParticleCollisions::Report(*bullets, *shield, hits);
    EXPECT_EQ(ripples->array[2], (engine::Vector4{0.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(spark->transform()->position(), (engine::Vector3{0.0f, 0.0f, 1.0f})) << "the fourth hit moved nothing";
    int copies = 0;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        // Instances get a suffix after the template's name, so only the start of the name is
        // compared.
        if (root->name().starts_with("Ripple")) ++copies;
    }
    EXPECT_EQ(copies, 3);

    // 0.6 s at speed 2 brings the progress to 1.2, past the end of the ripple.
    For(0.6f);
    EXPECT_GE(ripples->array[0].w, 1.0f) << "free again after half a second at speed 2";
}

TEST_F(EngineTest, ShieldRipplesReachNoMaterial) {
    engine::GameObject* shield = engine::GameObject::Create("Shield");
    auto* renderer = shield->AddComponent<render::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<render::Material>("Hex", "FX/Hex"));
    auto* ripples = shield->AddComponent<test_Shield_Hit_Collision>();
    // Neither hit nor hitShield is set here, so the ripple has to run without a spark or a copy.
    ripples->obj = shield;
    ripples->speed = 1.0f;
    auto* bullets = engine::GameObject::Create("Gun")->AddComponent<render::ParticleSystem>();
    Frames(1);
    const render::ParticleCollisionEvent hits[] = {{{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, {}}};
    render::ParticleCollisions::Report(*bullets, *shield, hits);
    Frames(2);
    // Two frames of 0.1 s at speed 1.
    EXPECT_NEAR(ripples->array[0].w, 0.2f, 1e-5f);
    EXPECT_FALSE(renderer->sharedMaterial()->HasProperty("_Array"));
}

}  // namespace
