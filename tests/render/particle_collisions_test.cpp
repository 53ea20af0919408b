/*
 * Checks how reported particle collisions reach a listener on the struck object. Report calls the
 * listener, which reads the events back from inside its callback and stores what it got. The test
 * then compares the stored results and asks once more after Report has returned, when there is
 * nothing left to read.
 */
#include "platform/render/particle_collisions.h"

#include <gtest/gtest.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/render/particle_system.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

// Listener that does its reading inside the callback, because the events can be fetched only while
// Report is running.
struct Target : engine::Behaviour, render::ParticleCollisionListener {
    void OnParticleCollision(engine::GameObject& other) override {
        from = &other;
        read = render::ParticleCollisions::GetCollisionEvents(*other.GetComponent<render::ParticleSystem>(),
                                                              *gameObject(), events);
        // Asks for the same system's events with the gun itself as the struck object; the only hit
        // was on the wall, so this must give 0.
        readOther = render::ParticleCollisions::GetCollisionEvents(*other.GetComponent<render::ParticleSystem>(),
                                                                   other, events);
    }
    engine::GameObject* from = nullptr;
    // Starts at -1 so that a callback that never ran differs from one that read 0 events.
    int read = -1;
    int readOther = -1;
    std::vector<render::ParticleCollisionEvent> events;
};

TEST_F(EngineTest, ReportedCollisionsReachTheStruckObjectsListenersAndAreReadOnlyThen) {
    engine::GameObject* gun = engine::GameObject::Create("Gun");
    auto* system = gun->AddComponent<render::ParticleSystem>();
    auto* target = engine::GameObject::Create("Wall")->AddComponent<Target>();
    const render::ParticleCollisionEvent hits[] = {{{1.0f, 2.0f, 3.0f}, {0.0f, 1.0f, 0.0f}, {}}};
    render::ParticleCollisions::Report(*system, *target->gameObject(), hits);
    EXPECT_EQ(target->from, gun);
    EXPECT_EQ(target->read, 1);
    EXPECT_EQ(target->readOther, 0) << "events name the object they struck";
    std::vector<render::ParticleCollisionEvent> after;
    EXPECT_EQ(render::ParticleCollisions::GetCollisionEvents(*system, *target->gameObject(), after), 0);
}

}  // namespace
