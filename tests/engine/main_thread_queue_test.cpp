/*
 * Checks a queue that takes work from any thread and runs it, in posting order, on the thread that
 * calls Drain.
 */
#include "platform/engine/main_thread_queue.h"

#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/testing/log_capture.h"

namespace {

using engine::MainThreadQueue;

TEST(MainThreadQueue, WorkFromOtherThreadsRunsInOrderOnDrain) {
    MainThreadQueue queue;
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) queue.Post([&ran, i] { ran.push_back(i); });
    });
    // Joined before ran is read, so the check sees all three posts and nothing has run yet.
    worker.join();
    EXPECT_TRUE(ran.empty());
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST(MainThreadQueue, WorkPostedWhileDrainingWaitsAndFailuresAreLogged) {
    kr_test::LogCapture log;
    MainThreadQueue queue;
    int later = 0;
    // The throwing item comes first, to show that it does not stop the one behind it.
    queue.Post([] { throw std::runtime_error("callback failed"); });
    // The inner post happens during the drain and waits for the next one, so work that reposts
    // itself cannot keep Drain from returning.
    queue.Post([&] { queue.Post([&] { ++later; }); });
    queue.Drain();
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Exception, "callback failed"));
    queue.Drain();
    EXPECT_EQ(later, 1);
}

}  // namespace
