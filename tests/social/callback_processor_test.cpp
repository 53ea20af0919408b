// The queue that brings other threads' answers to the main thread: order, the frame they run in,
// and an action that fails.
#include "src/social/callback_processor.h"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

class CallbackQueueTest : public kr_test::EngineTest {
protected:
    // Queueing is static, but it takes a component living on an object for the queue to be emptied
    // each frame.
    CallbackQueueTest() { engine::GameObject::Create("Processor")->AddComponent<CallbackProcessor>(); }
    std::vector<std::string> ran;
};

TEST_F(CallbackQueueTest, ActionsFromAnotherThreadRunAtTheNextFrameInTheirOrder) {
    Frames(1);
    std::thread network([this] {
        CallbackProcessor::QueueCallback([this] { ran.push_back("first"); });
        CallbackProcessor::QueueCallback([this] { ran.push_back("second"); });
    });
    // After the join both actions are queued, and the test can read the list without racing the
    // other thread.
    network.join();
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CallbackQueueTest, AnActionQueuedByAnActionWaitsForTheFrameAfter) {
    CallbackProcessor::QueueCallback([this] {
        ran.push_back("outer");
        // Queued while the queue is being run. If it ran in the same frame, an action that queues
        // itself again would never let the frame end.
        CallbackProcessor::QueueCallback([this] { ran.push_back("inner"); });
    });
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"outer"});
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(CallbackQueueTest, AFailingActionLeavesTheRestToRunFirstAtTheNextFrame) {
    // The failing action is dropped and not tried again: the next frame starts with the one behind
    // it, ahead of anything queued since.
    CallbackProcessor::QueueCallback([] { throw std::runtime_error("answer broke"); });
    CallbackProcessor::QueueCallback([this] { ran.push_back("after the failure"); });
    Frames(1);
    EXPECT_TRUE(ran.empty());
    CallbackProcessor::QueueCallback([this] { ran.push_back("queued later"); });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"after the failure", "queued later"}));
}

}  // namespace
