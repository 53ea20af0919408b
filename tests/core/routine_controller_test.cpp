/*
 * Drives a pausable wrapper around a coroutine frame by frame and compares the steps taken, as
 * letters in a trace, with the controller's state. RoutineExtensions starts the wrapper on a
 * behaviour and hands the controller back through a reference, while two tests use the controller
 * directly. The trace has to outlive the routines, which keep a reference to it.
 */
#include "src/core/routine_controller.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "src/core/routine_extensions.h"
#include "tests/testing/engine_fixture.h"

namespace {

// An empty behaviour, needed because engine routines run on one.
struct ControllerRunner : engine::Behaviour {};

// "a", a wait of 2 s, "b", one frame, "c".
engine::Routine Steps(std::string& trace) {
    trace += "a";
    co_yield engine::WaitSeconds{2.0f};
    trace += "b";
    co_yield engine::NextFrame{};
    trace += "c";
}

// The first step succeeds, so the exception comes out of a later resume by the engine and not out
// of the starting call.
engine::Routine FailsAtSecondStep(std::string& trace) {
    trace += "a";
    co_yield engine::NextFrame{};
    throw std::runtime_error("boom");
}

class RoutineControllerTest : public kr_test::EngineTest {
protected:
    ControllerRunner* runner = engine::GameObject::Create("Runner")->AddComponent<ControllerRunner>();
    std::string trace;
};

TEST_F(RoutineControllerTest, PauseResumeAndStopOverDrivenFrames) {
    // Frames are 0.1 s, so the 2 s wait ends in the 20th frame. An action given for frame k
    // happens after k frames have run.
    const struct {
        const char* name;
        // The loop counts from 0, so -1 means the action does not happen.
        int pauseAt, resumeAt, stopAt, frames;
        const char* trace;
        RoutineState state;
    } cases[] = {
        {"left alone", -1, -1, -1, 30, "abc", RoutineState::Finished},
        {"paused during the wait waits it out, then holds", 0, -1, -1, 30, "a", RoutineState::Paused},
        {"resumed after the wait goes on at once", 0, 30, -1, 31, "ab", RoutineState::Running},
        {"resumed later ends normally", 0, 30, -1, 40, "abc", RoutineState::Finished},
        {"paused and resumed inside the wait", 5, 10, -1, 30, "abc", RoutineState::Finished},
        {"a pause inside the wait does not lengthen it", 0, 15, -1, 20, "ab", RoutineState::Running},
        {"stopped during the wait takes no further step", -1, -1, 5, 30, "a", RoutineState::Finished},
        {"stopped while paused", 0, -1, 25, 40, "a", RoutineState::Finished},
    };
    for (const auto& c : cases) {
        trace.clear();
        std::shared_ptr<RoutineController> controller;
        // The first step runs within this call: a pause at frame 0 still leaves "a" in the trace.
        RoutineExtensions::StartRoutineEx(*runner, Steps(trace), controller);
        // The loop goes one past the last driven frame, so an action placed at c.frames would
        // still be applied. With pauseAt 0, resumeAt 30 and 31 frames, Resume comes after the 30th
        // frame and the 31st adds "b"; "c" would need one more.
        for (int frame = 0; frame <= c.frames; ++frame) {
            if (frame == c.pauseAt) controller->Pause();
            if (frame == c.resumeAt) controller->Resume();
            if (frame == c.stopAt) controller->Stop();
            if (frame < c.frames) Frames(1);
        }
        EXPECT_EQ(trace, c.trace) << c.name;
        EXPECT_EQ(controller->state(), c.state) << c.name;
        // Ends routines that are still paused or running, so they cannot write to the shared trace
        // during the next case.
        runner->StopAllRoutines();
    }
}

TEST_F(RoutineControllerTest, StartingTwiceOrAfterResumeFails) {
    auto controller = std::make_shared<RoutineController>(Steps(trace));
    engine::Routine first = controller->Start();
    ASSERT_TRUE(first.MoveNext());
    // Start itself does not fail here: the routine body is lazy, and the state is checked at the
    // first MoveNext.
    engine::Routine second = controller->Start();
    try {
        second.MoveNext();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unable to start coroutine in state: Running");
    }

    auto resumed = std::make_shared<RoutineController>(Steps(trace));
    // Resume before Start already moves the controller out of its startable state, so the wrapper
    // throws on its first step.
    resumed->Resume();
    engine::Routine wrapper = resumed->Start();
    EXPECT_THROW(wrapper.MoveNext(), std::runtime_error);
}

TEST_F(RoutineControllerTest, FailureInsideIsLoggedAndFinishes) {
    std::shared_ptr<RoutineController> controller;
    RoutineExtensions::StartRoutineEx(*runner, FailsAtSecondStep(trace), controller);
    // The failing step is due in the first frame. The exception does not leave Frames; it ends up
    // in the log and the state becomes Finished.
    Frames(2);
    EXPECT_EQ(controller->state(), RoutineState::Finished);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "has been stopped cuz of the following exception: \"boom\""));
}

TEST_F(RoutineControllerTest, EmptyRoutineIsAnArgumentError) {
    std::shared_ptr<RoutineController> controller;
    EXPECT_THROW(RoutineExtensions::StartRoutineEx(*runner, engine::Routine(), controller), std::invalid_argument);
    // The argument is refused before a controller is handed out, so the caller's pointer stays
    // null.
    EXPECT_EQ(controller, nullptr);
}

}  // namespace
