/*
 * Checks how a trail gathers points as its object moves and drops them by age, one simulated frame
 * of 0.1 s at a time. The object is moved before each frame, so the frame records the new
 * position. The second test lets a trail remove itself once it has run empty.
 */
#include "platform/render/trail_renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

// Points are taken at 0.1, 0.2 and 0.3 s. With a time of 0.35 s the first is 0.3 s old at the
// fourth frame and stays, 0.4 s old at the fifth and goes.
TEST_F(EngineTest, TrailPointsExpireByTimeOldestFirst) {
    auto* trail = engine::GameObject::Create("Shell")->AddComponent<render::TrailRenderer>();
    trail->SetTime(0.35f);
    trail->SetMinVertexDistance(0.5f);
    for (int i = 0; i < 3; ++i) {
        trail->transform()->SetPosition({static_cast<float>(i), 0, 0});
        Frames(1);
    }
    EXPECT_EQ(trail->positionCount(), 3);
    EXPECT_EQ(trail->GetPosition(0).x, 0.0f);
    // 0.2 from the last point, less than the minimum distance of 0.5.
    trail->transform()->SetPosition({2.2f, 0, 0});
    Frames(1);
    EXPECT_EQ(trail->positionCount(), 3) << "too close to add; none old enough to go";
    Frames(1);
    EXPECT_EQ(trail->positionCount(), 2) << "the first point is 0.4 s old";
    EXPECT_EQ(trail->GetPosition(0).x, 1.0f);
    trail->SetEmitting(false);
    Frames(3);
    EXPECT_EQ(trail->positionCount(), 0);
    // An index out of range gives zero and an error.
    EXPECT_EQ(trail->GetPosition(0), engine::Vector3::zero());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "no position 0 of 0"));
}

TEST_F(EngineTest, AnAutodestructTrailEndsWithItsLastPoint) {
    // A Ref turns false when its object is destroyed; a plain pointer could not be asked.
    engine::Ref<render::TrailRenderer> trail(engine::GameObject::Create("Spark")->AddComponent<render::TrailRenderer>());
    trail->SetTime(0.15f);
    trail->SetAutodestruct(true);
    Frames(1);
    // With emission off no new point can replace the last one. It is 0.1 s old after the next
    // frame and 0.2 s after the one following, past the 0.15 s limit.
    trail->SetEmitting(false);
    Frames(1);
    EXPECT_TRUE(trail);
    Frames(1);
    EXPECT_FALSE(trail);
    trail = engine::Ref<render::TrailRenderer>();
    auto* other = engine::GameObject::Create("Idle")->AddComponent<render::TrailRenderer>();
    // A negative time is refused and the default of 5 stays.
    other->SetTime(-1.0f);
    EXPECT_EQ(other->time(), 5.0f);
}

}  // namespace
