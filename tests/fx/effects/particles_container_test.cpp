/*
 * Fills a particle system from the vertices of a mesh and checks how many are taken, which ones
 * and where they land. Vertex i has x = i, so a particle's x tells which vertex it came from. The
 * cases cover picking in order, a shuffled pick that repeats exactly, and a missing source
 * renderer.
 */
#include "src/fx/effects/particles_container.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "tests/testing/engine_fixture.h"

namespace {

using BillboardParticles::ParticlesContainer;

class ParticlesContainerTest : public kr_test::EngineTest {
protected:
    // A line of vertices at x = 0, 1, 2, ...
    ParticlesContainerTest() {
        engine::GameObject* source = engine::GameObject::Create("Field");
        auto mesh = std::make_shared<render::Mesh>();
        std::vector<engine::Vector3> vertices;
        for (int i = 0; i < 1000; ++i) vertices.push_back({static_cast<float>(i), 0.0f, 0.0f});
        mesh->SetVertices(vertices);
        source->AddComponent<render::MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = source->AddComponent<render::MeshRenderer>();

        engine::GameObject* object = engine::GameObject::Create("Billboards");
        // Kept inactive until the renderer and density are set, so the container wakes fully
        // configured.
        object->SetActive(false);
        system = object->AddComponent<render::ParticleSystem>();
        system->SetRandomSeed(42);
        container = object->AddComponent<ParticlesContainer>();
        container->meshRenderer = renderer;
        // A quarter of the 1000 vertices gives the 250 particles the tests expect.
        container->density = 0.25f;
        object->SetActive(true);
    }

    std::vector<engine::Vector3> Positions() const {
        std::vector<engine::Vector3> positions;
        for (const auto& particle : system->particles()) positions.push_back(particle.position);
        return positions;
    }

    render::ParticleSystem* system = nullptr;
    ParticlesContainer* container = nullptr;
};

TEST_F(ParticlesContainerTest, DensityPicksTheFirstVerticesInOrderWhenNotShuffled) {
    container->shuffleVertices = false;
    container->UpdateParticles();
    ASSERT_EQ(system->particleCount(), 250);
    for (int i = 0; i < 250; ++i) {
        EXPECT_FLOAT_EQ(system->particles()[static_cast<size_t>(i)].position.x, static_cast<float>(i));
        // Raised by a third of the particle's height (size 1).
        EXPECT_FLOAT_EQ(system->particles()[static_cast<size_t>(i)].position.y, 1.0f / 3.0f);
    }
    EXPECT_TRUE(system->isPlaying());
}

TEST_F(ParticlesContainerTest, EveryStartGivesTheSameLayoutAndLeavesTheEngineSourceAlone) {
    engine::Random::InitState(7);
    // The value that seed 7 yields first. Drawing the same value after an update shows that the
    // shuffle leaves the shared random sequence where it was.
    const float expected = engine::Random::value();

    engine::Random::InitState(7);
    container->UpdateParticles();
    const std::vector<engine::Vector3> first = Positions();
    EXPECT_EQ(engine::Random::value(), expected);

    // The shared source has moved on by one draw since the first update, so an equal layout cannot
    // depend on its state.
    container->UpdateParticles();
    EXPECT_EQ(Positions(), first);
    ASSERT_EQ(first.size(), 250u);
    // Shuffled: not simply the first vertices.
    EXPECT_NE(first.front().x, 0.0f);
}

TEST_F(ParticlesContainerTest, WithoutSourceRendererNothingHappens) {
    container->meshRenderer = nullptr;
    container->UpdateParticles();
    EXPECT_EQ(system->particleCount(), 0);
}

}  // namespace
