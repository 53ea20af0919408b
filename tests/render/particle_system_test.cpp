/*
 * Drives particle systems through simulated frames of 0.1 s and checks their counts and states
 * against a timeline worked out by hand. Most tests start from the same short puff and change a
 * few settings. A system plays as soon as it is added, so tests that need other settings from time
 * zero stop and clear it first, then call Play or Emit. The last tests cover fields loaded from
 * JSON and setters given bad values.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/object_reader.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Fixture whose puff gives round numbers: one particle per frame for ten frames, each living
// twenty frames.
class ParticleTest : public kr_test::EngineTest {
protected:
    // A one-shot puff: 1 s of emission at 10 a second, particles living 2 s.
    render::ParticleSystem* MakePuff(engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("Puff");
        // The parent link is what makes a system a child of another; calls on the parent's system
        // travel down the transforms.
        if (parent != nullptr) object->transform()->SetParent(parent->transform());
        auto* system = object->AddComponent<render::ParticleSystem>();
        system->SetLoop(false);
        system->SetDuration(1.0f);
        system->SetStartLifetime(2.0f);
        system->SetRateOverTime(10.0f);
        return system;
    }
};

// Emission and particle life end at different times. Ten particles are born between 0.1 s and 1 s;
// the last one dies at 3 s, which is frame 30, and only then does the system count as stopped.
TEST_F(ParticleTest, AOneShotRunsForItsDurationAndEndsOnceItsParticlesDie) {
    render::ParticleSystem* puff = MakePuff();
    ASSERT_TRUE(puff->isPlaying()) << "plays on awake";
    Frames(5);
    EXPECT_TRUE(puff->isEmitting());
    EXPECT_EQ(puff->particleCount(), 5);
    Frames(5);  // 1 s: the emission is over
    EXPECT_FALSE(puff->isEmitting());
    EXPECT_EQ(puff->particleCount(), 10);
    EXPECT_TRUE(puff->isPlaying());
    Frames(19);  // 2.9 s: the last particle, born at 1 s, still lives
    EXPECT_TRUE(puff->isPlaying());
    EXPECT_TRUE(puff->IsAlive());
    Frames(1);
    EXPECT_FALSE(puff->isPlaying());
    EXPECT_FALSE(puff->IsAlive());
    EXPECT_TRUE(puff->isStopped());
}

// The delay is counted in system time, which here runs at 0.2 s per frame. Five frames make 1 s,
// less the 0.5 s delay leaves 0.5 s of emission, or 5 particles. Eight frames make 1.6 s, past the
// end at 0.5 + 1 = 1.5 s.
TEST_F(ParticleTest, StartDelayAndSimulationSpeedShiftTheTimeline) {
    render::ParticleSystem* puff = MakePuff();
    puff->Stop(true, render::ParticleSystemStopBehavior::StopEmittingAndClear);
    puff->SetStartDelay(0.5f);
    puff->SetSimulationSpeed(2.0f);
    puff->Play();
    Frames(2);  // 0.4 s of system time: still waiting
    EXPECT_EQ(puff->particleCount(), 0);
    Frames(3);  // 1 s of system time: 0.5 s emitted
    EXPECT_EQ(puff->particleCount(), 5);
    Frames(3);
    EXPECT_FALSE(puff->isEmitting());
}

TEST_F(ParticleTest, StopLetsParticlesPlayOutOrClearsThem) {
    render::ParticleSystem* kept = MakePuff();
    render::ParticleSystem* cleared = MakePuff();
    // Looping keeps both systems emitting without end, so only the Stop calls can end them.
    kept->SetLoop(true);
    cleared->SetLoop(true);
    Frames(5);
    kept->Stop();
    cleared->Stop(true, render::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(kept->isEmitting());
    EXPECT_TRUE(kept->isPlaying()) << "its particles still live";
    EXPECT_EQ(kept->particleCount(), 5);
    EXPECT_TRUE(cleared->isStopped());
    // The youngest kept particle was born at 0.5 s and lives 2 s, so twenty more frames bring it
    // to its end.
    Frames(20);
    EXPECT_EQ(kept->particleCount(), 0);
    EXPECT_TRUE(kept->isStopped());
    EXPECT_EQ(cleared->particleCount(), 0);
}

TEST_F(ParticleTest, PauseFreezesAndPlayResumes) {
    render::ParticleSystem* puff = MakePuff();
    Frames(3);
    puff->Pause();
    EXPECT_TRUE(puff->isPaused());
    EXPECT_FALSE(puff->isPlaying());
    // Three seconds would outlast every particle if they still aged; the count and the clock must
    // both stay where the pause left them.
    Frames(30);
    EXPECT_EQ(puff->particleCount(), 3);
    EXPECT_NEAR(puff->time(), 0.3f, 1e-4f);
    puff->Play();
    Frames(2);
    EXPECT_EQ(puff->particleCount(), 5);
}

// Emit works on a stopped system, and its particles age all the same. The capacity of 6 takes the
// first 4 and then only 2 of the 5 asked for.
TEST_F(ParticleTest, EmitCountsStopAtTheCapacityAndTakeGivenValues) {
    render::ParticleSystem* puff = MakePuff();
    puff->Stop(true, render::ParticleSystemStopBehavior::StopEmittingAndClear);
    puff->SetMaxParticles(6);
    puff->Emit(4);
    render::ParticleSystem::EmitParams params;
    params.startColor = engine::Color{1, 0, 0, 0.5f};
    params.startLifetime = 0.25f;
    puff->Emit(params, 5);
    EXPECT_EQ(puff->particleCount(), 6);
    EXPECT_EQ(puff->particles().back().startColor.a, 0.5f);
    // 0.3 s is past the given lifetime of 0.25 s but well within the 2 s of the first four.
    Frames(3);
    EXPECT_EQ(puff->particleCount(), 4) << "the short-lived two are gone";
    puff->Clear();
    EXPECT_EQ(puff->particleCount(), 0);
}

TEST_F(ParticleTest, BurstsFireOncePerLoop) {
    render::ParticleSystem* puff = MakePuff();
    puff->Stop(true, render::ParticleSystemStopBehavior::StopEmittingAndClear);
    // No steady rate and a lifetime longer than the test, so the count is the sum of the bursts
    // alone.
    puff->SetRateOverTime(0.0f);
    puff->SetStartLifetime(10.0f);
    puff->SetLoop(true);
    puff->SetBursts({{0.0f, 3}, {0.5f, 2}});
    puff->Play();
    // 0.9 s covers the bursts at 0 and 0.5 s, 3 + 2 = 5. Ten frames later, at 1.9 s, the second
    // loop has fired both again.
    Frames(9);
    EXPECT_EQ(puff->particleCount(), 5);
    Frames(10);
    EXPECT_EQ(puff->particleCount(), 10);
}

TEST_F(ParticleTest, ChildSystemsFollowTheParentsCalls) {
    render::ParticleSystem* parent = MakePuff();
    render::ParticleSystem* child = MakePuff(parent->gameObject());
    render::ParticleSystem* grandchild = MakePuff(child->gameObject());
    render::ParticleSystem* hidden = MakePuff(parent->gameObject());
    // An inactive child object stays out of the parent's Play.
    hidden->gameObject()->SetActive(false);
    parent->Stop(true, render::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    EXPECT_TRUE(grandchild->isStopped());
    // Passing false keeps the call to the parent alone. The plain Play that follows must still
    // reach the children, although the parent is already playing.
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(grandchild->isPlaying()) << "the whole tree below";
    EXPECT_FALSE(hidden->isPlaying()) << "but no inactive object";
    parent->Stop(true, render::ParticleSystemStopBehavior::StopEmittingAndClear);
    // Only the child holds a particle now, so the two IsAlive calls differ just by whether
    // children are counted.
    child->Emit(1);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive());
}

// A stored value out of range is raised to the nearest allowed one and reported, so duration -1
// loads as 0.05 and the other fields still load.
TEST_F(ParticleTest, StoredFieldsLoadAndBadValuesAreHeld) {
    engine::ObjectReader reader("effects.json");
    engine::GameObject* object = reader.BuildOne(Json::parse(R"({"name": "Hit", "components": [{"type": "ParticleSystem",
        "fields": {"duration": -1, "loop": false, "startLifetime": 0.5, "startColor": [1, 0.5, 0, 1], "startSize": 2,
                   "rateOverTime": 0, "playOnAwake": false, "maxParticles": 50, "bursts": [{"time": 0, "count": 7}],
                   "shapeType": 5, "shapeScale": [4, 1, 4]}}]})"),
                                                 nullptr);
    auto* hit = object->GetComponent<render::ParticleSystem>();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->duration(), 0.05f);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "duration"));
    EXPECT_FALSE(hit->isPlaying());
    EXPECT_EQ(hit->startColor().g, 0.5f);
    EXPECT_EQ(hit->shapeType(), render::ParticleSystemShapeType::Box);
    EXPECT_EQ(hit->shapeScale().x, 4.0f);
    hit->Play();
    // One frame is longer than the whole 0.05 s duration, yet the burst at time 0 must still fire
    // in full.
    Frames(1);
    EXPECT_EQ(hit->particleCount(), 7);
    EXPECT_EQ(hit->particles()[0].startSize3D.x, 2.0f);
    // Seven frames in all make 0.7 s, past the 0.5 s lifetime, so the system has run out by
    // itself.
    Frames(6);
    EXPECT_TRUE(hit->isStopped());
}

// Unlike loading, a setter given a bad value changes nothing: the puff's own 1 s and 2 s stay, as
// do the default speed of 1 and capacity of 1000. NAN needs its own case because it fails every
// ordinary comparison.
TEST_F(ParticleTest, InvalidSettingsAreRefusedWithOneLineEach) {
    render::ParticleSystem* puff = MakePuff();
    puff->SetDuration(NAN);
    puff->SetStartLifetime(-2.0f);
    puff->SetSimulationSpeed(-1.0f);
    puff->SetMaxParticles(-5);
    EXPECT_EQ(puff->duration(), 1.0f);
    EXPECT_EQ(puff->startLifetime(), 2.0f);
    EXPECT_EQ(puff->simulationSpeed(), 1.0f);
    EXPECT_EQ(puff->maxParticles(), 1000);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

}  // namespace
