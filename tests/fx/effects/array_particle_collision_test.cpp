/*
 * Reports particle hits on a wall by hand and checks how they become ripples. Each accepted hit
 * writes a unit direction into one of three slots of `array` with w at 0, frames then grow w
 * towards 1, and a slot whose w has reached 1 can be taken again. The result is read both from the
 * component and from `_Array` on the renderer's own material. The last test leaves out the
 * renderer and the hit effect.
 */
#include "src/fx/effects/array_particle_collision.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

constexpr float kFrame = 0.125f;  // with speed 2 a ripple grows by exactly a quarter a frame

class ArrayParticleCollisionTest : public EngineTest {
protected:
    ArrayParticleCollisionTest() {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        // The wall stands off the origin, so directions must be measured from its centre: a hit at
        // (2, 0, 5) less (0, 0, 5) gives (2, 0, 0), which normalises to (1, 0, 0).
        wall->transform()->SetPosition({0.0f, 0.0f, 5.0f});
        paint = std::make_shared<render::Material>("Ripples", "FX/Ripples");
        wallRenderer = wall->AddComponent<render::MeshRenderer>();
        wallRenderer->SetSharedMaterial(paint);
        ripples = wall->AddComponent<Array_Particle_Collision>();
        ripples->obj = wall;
        ripples->speed = 2.0f;
        engine::GameObject* spark = engine::GameObject::Create("Spark");
        ripples->hit = spark->AddComponent<render::ParticleSystem>();
        bullets = engine::GameObject::Create("Gun")->AddComponent<render::ParticleSystem>();
        Frames(1, 0.0f);
    }

    // Feeds the collision straight to the wall in one report, so no particle has to fly and the
    // order of hits is the order of the list.
    void Strike(std::initializer_list<render::ParticleCollisionEvent> hits) {
        render::ParticleCollisions::Report(*bullets, *ripples->gameObject(), std::span(hits.begin(), hits.size()));
    }
    std::span<const engine::Vector4> Painted() const { return wallRenderer->material()->GetVectorArray("_Array"); }

    render::MaterialPtr paint;
    render::MeshRenderer* wallRenderer = nullptr;
    Array_Particle_Collision* ripples = nullptr;
    render::ParticleSystem* bullets = nullptr;
};

TEST_F(ArrayParticleCollisionTest, AFourthSimultaneousHitWhileThreeRipplesRunIsIgnored) {
    Strike({{{2.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 0.0f}, {}},
            {{0.0f, 3.0f, 5.0f}, {0.0f, 1.0f, 0.0f}, {}},
            {{0.0f, 0.0f, 9.0f}, {0.0f, 0.0f, 1.0f}, {}},
            {{-2.0f, 0.0f, 5.0f}, {-1.0f, 0.0f, 0.0f}, {}}});
    EXPECT_EQ(ripples->array[0], (engine::Vector4{1.0f, 0.0f, 0.0f, 0.0f})) << "unit direction from the wall's centre";
    EXPECT_EQ(ripples->array[1], (engine::Vector4{0.0f, 1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(ripples->array[2], (engine::Vector4{0.0f, 0.0f, 1.0f, 0.0f}));
    const engine::Transform* spark = ripples->hit->transform();
    EXPECT_EQ(spark->position(), (engine::Vector3{0.0f, 0.0f, 9.0f})) << "the fourth hit moved nothing";
    EXPECT_EQ(spark->rotation(), engine::Quaternion::LookRotation({0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(ripples->hit->isPlaying());

    Frames(1, kFrame);
    const std::span<const engine::Vector4> painted = Painted();
    ASSERT_EQ(painted.size(), 3u);
    // The third hit is 4 units from the centre and is stored as (0, 0, 1); one frame then adds 2 *
    // 0.125 = 0.25 to its w.
    EXPECT_EQ(painted[2], (engine::Vector4{0.0f, 0.0f, 1.0f, 0.25f}));
    EXPECT_TRUE(paint->GetVectorArray("_Array").empty()) << "the renderer's own copy is painted, not the shared one";
}

TEST_F(ArrayParticleCollisionTest, ARunOutRippleStopsGrowingAndTheNextHitTakesTheFirstFreeSlot) {
    Strike({{{2.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 0.0f}, {}}});
    Frames(2, kFrame);
    Strike({{{0.0f, 3.0f, 5.0f}, {0.0f, 1.0f, 0.0f}, {}}});
    EXPECT_EQ(ripples->array[1].w, 0.0f) << "slot 0 is busy at 0.5, slot 1 has run out";
    // Slot 0 goes 0.5, 0.75, 1.0 and then holds in the third frame, while slot 1 goes from 0 to
    // 0.75.
    Frames(3, kFrame);
    EXPECT_EQ(ripples->array[0].w, 1.0f) << "stops once it reaches 1";
    EXPECT_EQ(ripples->array[1].w, 0.75f);

    // Slots 0 and 2 are both free here and slot 1 is still busy at 0.75, so this hit shows that
    // the lowest free index wins.
    Strike({{{0.0f, -3.0f, 5.0f}, {0.0f, -1.0f, 0.0f}, {}}});
    EXPECT_EQ(ripples->array[0], (engine::Vector4{0.0f, -1.0f, 0.0f, 0.0f})) << "a w of exactly 1 is free";
    EXPECT_EQ(ripples->array[2], (engine::Vector4{0.0f, 0.0f, 0.0f, 1.0f}));
    Frames(1, kFrame);
    EXPECT_EQ(Painted()[0].w, 0.25f);
    EXPECT_EQ(Painted()[1].w, 1.0f);
}

// Takes the plain engine fixture, because the wall here must have no renderer and `hit` must stay
// unset.
TEST_F(EngineTest, ArrayParticleCollisionWithoutRendererStillRipples) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    auto* ripples = wall->AddComponent<Array_Particle_Collision>();
    ripples->obj = wall;
    ripples->speed = 1.0f;
    auto* bullets = engine::GameObject::Create("Gun")->AddComponent<render::ParticleSystem>();
    Frames(1);
    const render::ParticleCollisionEvent hits[] = {{{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, {}}};
    render::ParticleCollisions::Report(*bullets, *wall, hits);
    Frames(2);
    // Two default frames of 0.1 s at speed 1 give 0.2, compared with a tolerance because 0.1 has
    // no exact binary form.
    EXPECT_NEAR(ripples->array[0].w, 0.2f, 1e-5f) << "no hit effect and no renderer, the ripple runs anyway";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
