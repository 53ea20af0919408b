/*
 * Runs functions on worker threads and checks how their results, failures and cancellation come
 * back through tasks. The work proceeds at its own pace, but a result reaches its task through the
 * frame loop, so the tests must pump frames before they read it. Without a runtime there is no
 * such loop, and the task has to fail at once.
 */
#include "platform/engine/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

#include "tests/testing/engine_fixture.h"
#include "tests/testing/log_capture.h"

namespace {

class ThreadPoolTest : public kr_test::EngineTest {
protected:
    // Frames until the task is done; the workers run on their own, so the count is not fixed.
    template <class T>
    void FinishOn(const engine::Task<T>& task) {
        // The bound turns a result that never arrives into a failed assertion instead of an
        // endless loop.
        for (int frame = 0; frame < 100000 && !task.isDone(); ++frame) {
            // Zero seconds per frame keep driven time still, however many frames the worker needs.
            Frames(1, 0.0f);
            std::this_thread::yield();
        }
        ASSERT_TRUE(task.isDone());
    }
};

TEST_F(ThreadPoolTest, WorkRunsOffTheMainThreadAndItsResultArrivesOnIt) {
    const std::thread::id main = std::this_thread::get_id();
    std::atomic<bool> ranElsewhere{false};
    // Capturing locals by reference holds here because FinishOn waits for the work before they go
    // out of scope.
    engine::Task<int> task = engine::ThreadPool::Run<int>([&] {
        ranElsewhere = std::this_thread::get_id() != main;
        return 42;
    });
    FinishOn(task);
    EXPECT_TRUE(ranElsewhere);
    EXPECT_EQ(task.Result(), 42);

    engine::Task<> failing = engine::ThreadPool::Run<void>([] { throw std::runtime_error("no vehicle 77"); });
    FinishOn(failing);
    EXPECT_TRUE(failing.IsFaulted());
    // The worker's exception is kept in the task and rethrown with its own type where the result
    // is read.
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(ThreadPoolTest, AnAwaitingTaskResumesWithTheResult) {
    int built = 0;
    auto build = [&]() -> engine::Task<> {
        const int record = co_await engine::ThreadPool::Run<int>([] { return 7 * 6; });
        built = record;
    };
    engine::Task<> outer = build();
    FinishOn(outer);
    EXPECT_EQ(built, 42);
}

TEST_F(ThreadPoolTest, ACancelledTokenKeepsTheWorkFromRunning) {
    engine::CancellationSource source;
    source.Cancel();
    std::atomic<bool> ran{false};
    engine::Task<> task = engine::ThreadPool::Run<void>([&] { ran = true; }, source.Token());
    // No frame has passed: a token cancelled beforehand finishes the task inside Run.
    EXPECT_TRUE(task.isDone());
    EXPECT_TRUE(task.IsCanceled());

    // A running function sees a cancel made while it works.
    engine::CancellationSource later;
    // The cancel must come after the function has begun, otherwise the token would keep it from
    // starting, as in the case above.
    std::atomic<bool> started{false};
    const engine::CancellationToken token = later.Token();
    engine::Task<bool> watching = engine::ThreadPool::Run<bool>([&started, token] {
        started = true;
        while (!token.IsCancellationRequested()) std::this_thread::yield();
        return true;
    }, token);
    while (!started) std::this_thread::yield();
    later.Cancel();
    FinishOn(watching);
    EXPECT_TRUE(watching.Result());
    // Checked last, after other work has gone through the pool, so a late start of the cancelled
    // function would have had time to show.
    EXPECT_FALSE(ran);
}

// Driven time repeats only if a worker's speed never decides the frame a result lands in.
TEST_F(ThreadPoolTest, AfterWaitingForTheWorkersTheResultLandsInTheNextFrameNotEarlier) {
    engine::Task<int> task = engine::ThreadPool::Run<int>([] { return 5; });
    // The function has returned by now, yet the task is still open, because the next frame
    // delivers the result.
    engine::ThreadPool::WaitIdle();
    EXPECT_FALSE(task.isDone()) << "not in the frame of the Run";
    Frames(1, 0.0f);
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.Result(), 5);
}

TEST(ThreadPool, WithoutARuntimeTheTaskFailsInsteadOfReadingNoResult) {
    kr_test::LogCapture log;
    // Shared, since the worker may still be looking after the test has ended.
    auto release = std::make_shared<std::atomic<bool>>(false);
    engine::Task<int> task = engine::ThreadPool::Run<int>([release] {
        while (!*release) std::this_thread::yield();
        return 1;
    });
    // The worker is still held by the release flag, so the failure cannot stem from the function
    // having ended.
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::logic_error);
    *release = true;
}

}  // namespace
