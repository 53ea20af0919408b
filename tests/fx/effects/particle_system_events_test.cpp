/*
 * Subscribes a recorder to the static start event and checks that one component announces its own
 * particle system a single time, and not before its first frame.
 */
#include "src/fx/effects/particle_system_events.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/render/particle_system.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

std::vector<render::ParticleSystem*> g_started;
void Record(render::ParticleSystem* system) { g_started.push_back(system); }

TEST_F(EngineTest, ParticleSystemEventsAnnounceTheSystemOnceAtStart) {
    const engine::Delegate<void(render::ParticleSystem*)> record(&Record);
    ParticleSystemEvents::Started += record;
    engine::GameObject* lightning = engine::GameObject::Create("Lightning");
    auto* system = lightning->AddComponent<render::ParticleSystem>();
    lightning->AddComponent<ParticleSystemEvents>();
    EXPECT_TRUE(g_started.empty());
    Frames(3);
    // The event outlives the test, so the recorder is removed before the assertions can return
    // early.
    ParticleSystemEvents::Started -= record;
    const std::vector<render::ParticleSystem*> started = std::move(g_started);
    // A moved-from vector has unspecified contents, hence the explicit clear.
    g_started.clear();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started.front(), system);
}

}  // namespace
