#include "platform/engine/routine.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::Routine;
using engine::YieldKind;

Routine Steps(std::vector<int>* seen) {
    seen->push_back(1);
    co_yield engine::WaitSeconds{1.5f};
    seen->push_back(2);
    co_yield engine::NextFrame{};
    seen->push_back(3);
}

TEST(Routine, StepsByHandAndReportsWhatItWaitsFor) {
    std::vector<int> seen;
    Routine r = Steps(&seen);
    EXPECT_TRUE(seen.empty());  // nothing runs before the first MoveNext
    EXPECT_EQ(r.Current().kind, YieldKind::None);
    ASSERT_TRUE(r.MoveNext());
    EXPECT_EQ(r.Current().kind, YieldKind::Seconds);
    EXPECT_EQ(r.Current().duration, 1500000);
    ASSERT_TRUE(r.MoveNext());
    EXPECT_EQ(r.Current().kind, YieldKind::NextFrame);
    EXPECT_FALSE(r.MoveNext());
    EXPECT_TRUE(r.IsDone());
    EXPECT_FALSE(r.MoveNext());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(Routine, MoveNextPassesOnAnExceptionAndEnds) {
    auto failing = []() -> Routine {
        co_yield engine::NextFrame{};
        throw std::runtime_error("bad step");
    };
    Routine r = failing();
    EXPECT_TRUE(r.MoveNext());
    EXPECT_THROW(r.MoveNext(), std::runtime_error);
    EXPECT_TRUE(r.IsDone());
}

struct RoutineHost : engine::Behaviour {};

class RoutineWrapper : public kr_test::EngineTest {};

// A wrapper that steps another routine by hand and re-yields what it yields, as controllers do.
Routine Wrap(Routine inner, int* wrapperSteps) {
    while (inner.MoveNext()) {
        ++*wrapperSteps;
        co_yield inner.Current();
    }
}

TEST_F(RoutineWrapper, ReYieldedInstructionsWaitAsTheOriginalWould) {
    std::vector<int> seen;
    int wrapperSteps = 0;
    RoutineHost* host = engine::GameObject::Create("host")->AddComponent<RoutineHost>();
    host->StartRoutine(Wrap(Steps(&seen), &wrapperSteps));
    EXPECT_EQ(seen, (std::vector<int>{1}));
    For(1.4f);
    EXPECT_EQ(seen.size(), 1u);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    Frames(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(wrapperSteps, 2);
    EXPECT_EQ(runtime.routines().RunningCount(), 0);
}

}  // namespace
