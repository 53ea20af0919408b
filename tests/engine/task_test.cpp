/*
 * Exercises coroutine tasks that the fixture's frame loop drives. A task runs inside the call that
 * creates it up to its first wait, and later frames carry it on, so each test creates a task, lets
 * frames pass and then looks at its state or result. The cases cover waiting on other tasks,
 * operations and routines, the path of exceptions and cancellation, and the lifetime of results
 * and of tasks that are still waiting.
 */
#include "platform/engine/task.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/async_operation.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::Task;
using engine::Time;

class TaskOperation : public engine::AsyncOperation {
public:
    void Complete() { Finish(); }
};

class Tasks : public kr_test::EngineTest {};

// Waits once per requested frame, so AfterFrames(2, 40) yields 40 after two resumptions. With a
// count of 0 it finishes inside the call.
Task<int> AfterFrames(int frames, int value) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    co_return value;
}

TEST_F(Tasks, ATaskRunsAtOnceAndTheFrameLoopResumesIt) {
    std::vector<int> seen;
    // The vector comes in as a parameter and not as a capture: a coroutine copies its parameters
    // into its own frame, whereas captures stay in the lambda object.
    auto body = [](std::vector<int>* out) -> Task<> {
        out->push_back(Time::frameCount());
        co_await engine::WaitSeconds{0.5f};
        out->push_back(Time::frameCount());
    };
    Task<> task = body(&seen);
    EXPECT_EQ(seen, (std::vector<int>{0}));
    EXPECT_FALSE(task.isDone());
    Frames(5);
    // The first entry was made in frame 0 by the call itself, the second in frame 5, when the half
    // second had run out.
    EXPECT_EQ(seen, (std::vector<int>{0, 5}));
    EXPECT_TRUE(task.isDone());
}

TEST_F(Tasks, TasksAwaitTasksOperationsAndRoutines) {
    auto op = std::make_shared<TaskOperation>();
    int routineSteps = 0;
    auto steps = [](int* n) -> engine::Routine {
        ++*n;
        co_yield engine::NextFrame{};
        ++*n;
    };
    auto body = [&]() -> Task<int> {
        const int a = co_await AfterFrames(2, 40);
        co_await op;
        co_await steps(&routineSteps);
        co_return a + 2;
    };
    Task<int> task = body();
    // Two of these frames finish AfterFrames; the others show that the body stays at the operation
    // until Complete is called.
    Frames(4);
    EXPECT_FALSE(task.isDone());
    op->Complete();
    Frames(3);
    EXPECT_EQ(routineSteps, 2);
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(Tasks, FailuresReachTheAwaiterAndCancellationIsNotAFailure) {
    auto failing = []() -> Task<int> {
        co_await engine::NextFrame{};
        throw std::runtime_error("load failed");
    };
    auto awaiting = [&]() -> Task<int> {
        try {
            // The co_await has to stand inside the try block, because the inner task's exception
            // is rethrown at that point when the awaiter resumes.
            co_return co_await failing();
        } catch (const std::runtime_error&) {
            co_return -1;
        }
    };
    Task<int> outer = awaiting();
    Frames(3);
    EXPECT_EQ(outer.Result(), -1);

    engine::CancellationSource source;
    auto cancellable = [](engine::CancellationToken token) -> Task<> {
        for (;;) {
            token.ThrowIfCancellationRequested();
            co_await engine::NextFrame{};
        }
    };
    Task<> task = cancellable(source.Token());
    Frames(2);
    // Cancel only raises the request. The loop notices it on its next resumption, where
    // ThrowIfCancellationRequested throws, hence the one further frame before the state is read.
    source.Cancel();
    Frames(1);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(Tasks, AFailureNobodyReadsIsLogged) {
    {
        auto failing = []() -> Task<> {
            co_await engine::NextFrame{};
            throw std::runtime_error("nobody listened");
        };
        Task<> task = failing();
        Frames(2);
        // Asking for the state does not count as reading the failure; the block then ends the
        // task's life before the log is examined.
        EXPECT_TRUE(task.IsFaulted());
    }
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Exception, "nobody listened"));
}

struct TaskHost : engine::Behaviour {};

TEST_F(Tasks, ARoutineCanYieldATask) {
    TaskHost* host = engine::GameObject::Create("host")->AddComponent<TaskHost>();
    int after = 0;
    auto routine = [](int* n) -> engine::Routine {
        Task<int> task = AfterFrames(3, 7);
        co_yield task;
        *n = task.Result();
    };
    host->StartRoutine(routine(&after));
    // The awaited task needs these three frames to finish; the routine that yielded it goes on in
    // the fourth.
    Frames(3);
    EXPECT_EQ(after, 0);
    Frames(1);
    EXPECT_EQ(after, 7);
}

// Frames and results are recycled: a held result must not be handed to the tasks after it.
TEST_F(Tasks, AResultOutlivesItsFrameWhileLaterTasksReuseTheMemory) {
    auto named = [](int n) -> Task<std::string> {
        co_await engine::NextFrame{};
        co_return "a result long enough to live on the heap #" + std::to_string(n);
    };
    Task<std::string> kept = named(0);
    Frames(1);
    ASSERT_TRUE(kept.isDone());
    for (int round = 1; round <= 3; ++round) {
        // Each round drops its twenty tasks at the end, so the next round can take over their
        // memory while the first result is still held.
        std::vector<Task<std::string>> later;
        for (int i = 0; i < 20; ++i) later.push_back(named(round * 100 + i));
        Frames(1);
        EXPECT_EQ(later.back().Result(), "a result long enough to live on the heap #" + std::to_string(round * 100 + 19));
    }
    EXPECT_EQ(kept.Result(), "a result long enough to live on the heap #0");
}

TEST_F(Tasks, AWaitingTaskEndsWithTheRuntimeWithoutLeaks) {
    auto forever = []() -> Task<> {
        // The coroutine owns heap memory and never ends by itself, so that memory is released only
        // if the suspended frame is destroyed.
        auto held = std::make_unique<int>(5);
        for (;;) co_await engine::NextFrame{};
    };
    Task<> task = forever();
    Frames(1);
    EXPECT_FALSE(task.isDone());
}

}  // namespace
