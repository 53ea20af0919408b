/*
 * Checks the single shared runner for routines: a second one removes its own object, and the
 * static Play and Stop work through the current instance or do nothing without one.
 */
#include "src/core/routine_helper.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Endless, so ticks stops rising only if the routine is stopped or not run.
engine::Routine Count(int& ticks) {
    while (true) {
        ++ticks;
        co_yield engine::NextFrame{};
    }
}

class RoutineHelperTest : public kr_test::EngineTest {};

TEST_F(RoutineHelperTest, SecondRunnerRemovesItsOwnObject) {
    auto* first = engine::GameObject::Create("Runner")->AddComponent<RoutineHelper>();
    engine::Ref<engine::GameObject> second(engine::GameObject::Create("Runner 2"));
    second->AddComponent<RoutineHelper>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(RoutineHelper::instance(), first);
}

TEST_F(RoutineHelperTest, PlaysAndStopsOnTheRunnerAndDoesNothingWithoutOne) {
    int ticks = 0;
    // No runner exists yet: Play returns an empty handle without taking a step, and Stop accepts
    // such a handle.
    EXPECT_FALSE(RoutineHelper::Play(Count(ticks)));
    RoutineHelper::Stop(engine::RoutineHandle{});
    EXPECT_EQ(ticks, 0);

    engine::GameObject::Create("Runner")->AddComponent<RoutineHelper>();
    const engine::RoutineHandle handle = RoutineHelper::Play(Count(ticks));
    Frames(2);
    RoutineHelper::Stop(handle);
    Frames(2);
    // One tick inside Play and one in each of the next two frames; the two frames after Stop add
    // none.
    EXPECT_EQ(ticks, 3);
}

}  // namespace
