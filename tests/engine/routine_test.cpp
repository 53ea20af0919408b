/*
 * Steps routines by hand with MoveNext and Current, without a scheduler, then checks that a
 * routine wrapped in another still waits correctly when the scheduler runs it. Nothing runs until
 * the first MoveNext; each call runs to the next yield, and Current then tells what the routine
 * waits for. The memory of coroutine frames is tested too: live frames must not overlap, and ended
 * ones are used again.
 */
#include "platform/engine/routine.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::Routine;
using engine::YieldKind;

// Yields twice, so it takes three MoveNext calls: two return true and the last returns false.
Routine Steps(std::vector<int>* seen) {
    seen->push_back(1);
    co_yield engine::WaitSeconds{1.5f};
    seen->push_back(2);
    co_yield engine::NextFrame{};
    seen->push_back(3);
}

// Fills a buffer in its frame and checks it is still whole at its second step.
Routine HoldsItsFrame(std::uintptr_t* address, unsigned char fill) {
    // The buffer is used on both sides of the yield, so it must live in the coroutine frame; its
    // address therefore stands for that of the frame.
    unsigned char bytes[200];
    std::memset(bytes, fill, sizeof bytes);
    *address = reinterpret_cast<std::uintptr_t>(bytes);
    co_yield engine::NextFrame{};
    for (const unsigned char b : bytes) {
        if (b != fill) throw std::runtime_error("another frame wrote into this one");
    }
}

TEST(Routine, LiveFramesStayApartAndEndedOnesAreReused) {
    constexpr int kLive = 40;  // more than the pool first keeps of a size, so it grows while they live
    const auto runAll = [](std::vector<std::uintptr_t>& addresses) {
        // Sized before any routine starts, because each routine writes through a pointer to its
        // element and a later growth would leave that pointer dangling.
        addresses.assign(kLive, 0);
        std::vector<Routine> routines;
        for (int i = 0; i < kLive; ++i) {
            // Fills run from 1 to 40, all different, so a frame written over by another one is
            // noticed.
            routines.push_back(HoldsItsFrame(&addresses[i], static_cast<unsigned char>(i + 1)));
            EXPECT_TRUE(routines.back().MoveNext());
        }
        for (Routine& routine : routines) EXPECT_NO_THROW(EXPECT_FALSE(routine.MoveNext()));
        // Frames may be handed out again in another order, so only the sorted sets of addresses
        // can be compared.
        std::sort(addresses.begin(), addresses.end());
    };
    std::vector<std::uintptr_t> first;
    std::vector<std::uintptr_t> second;
    runAll(first);
    runAll(second);
    EXPECT_EQ(first, second) << "the second batch runs in the frames the first gave back";
}

TEST(Routine, StepsByHandAndReportsWhatItWaitsFor) {
    std::vector<int> seen;
    Routine r = Steps(&seen);
    EXPECT_TRUE(seen.empty());  // nothing runs before the first MoveNext
    EXPECT_EQ(r.Current().kind, YieldKind::None);
    ASSERT_TRUE(r.MoveNext());
    EXPECT_EQ(r.Current().kind, YieldKind::Seconds);
    // Waits are kept in whole microseconds: 1.5 s is 1500000.
    EXPECT_EQ(r.Current().duration, 1500000);
    ASSERT_TRUE(r.MoveNext());
    EXPECT_EQ(r.Current().kind, YieldKind::NextFrame);
    EXPECT_FALSE(r.MoveNext());
    EXPECT_TRUE(r.IsDone());
    // Calling again after the end is allowed and runs nothing, as seen shows below.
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
    // The exception reaches the caller of MoveNext, and the routine counts as done afterwards.
    EXPECT_THROW(r.MoveNext(), std::runtime_error);
    EXPECT_TRUE(r.IsDone());
}

struct RoutineHost : engine::Behaviour {};

class RoutineWrapper : public kr_test::EngineTest {};

// A wrapper that steps another routine by hand and re-yields what it yields, as controllers do.
Routine Wrap(Routine inner, int* wrapperSteps) {
    while (inner.MoveNext()) {
        ++*wrapperSteps;
        // Current is passed on as it is, so the scheduler waits for the inner routine's
        // instruction.
        co_yield inner.Current();
    }
}

TEST_F(RoutineWrapper, ReYieldedInstructionsWaitAsTheOriginalWould) {
    std::vector<int> seen;
    int wrapperSteps = 0;
    RoutineHost* host = engine::GameObject::Create("host")->AddComponent<RoutineHost>();
    host->StartRoutine(Wrap(Steps(&seen), &wrapperSteps));
    EXPECT_EQ(seen, (std::vector<int>{1}));
    // 1.4 s falls short of the 1.5 s wait; the single frame after it completes the wait.
    For(1.4f);
    EXPECT_EQ(seen.size(), 1u);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    Frames(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    // Two yields were passed on; the third MoveNext returned false and ended the loop.
    EXPECT_EQ(wrapperSteps, 2);
    EXPECT_EQ(runtime.routines().RunningCount(), 0);
}

}  // namespace
