/*
 * Drives routines through the frame loop and records when each step runs. A routine starts on a
 * behaviour, runs at once up to its first yield and is then resumed by the scheduler according to
 * what it yielded: a frame phase, a time, a condition, an operation or another routine. The tests
 * step frames with fixed lengths, so the expected frame numbers can be worked out by hand. They
 * also cover the ways a routine ends early: being stopped, losing its object, or throwing.
 */
#include "platform/engine/routine_scheduler.h"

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

using engine::GameObject;
using engine::Routine;
using engine::Time;

// Logs its own LateUpdate among the routine steps, which shows on which side of that phase a step
// ran.
struct Host : engine::Behaviour {
    std::vector<std::string> steps;
    void LateUpdate() override { steps.push_back("late"); }
};

class Operation : public engine::AsyncOperation {
public:
    // Lets the test choose the moment at which the awaited operation ends.
    void Complete() { Finish(); }
};

class Routines : public kr_test::EngineTest {
protected:
    GameObject* object = GameObject::Create("host");
    // Members are initialised in the order they are declared, so object must stay above host.
    Host* host = object->AddComponent<Host>();

public:
    // Frame in which each step of the routine ran.
    std::vector<int> frames;
    void Mark() { frames.push_back(Time::frameCount()); }
};

TEST_F(Routines, StartRunsUpToTheFirstYieldAndNextFrameResumesAfterUpdate) {
    // The routine takes the host as a parameter, not as a capture: parameters are copied into the
    // coroutine frame, captures stay in the lambda object and are gone if it dies first.
    auto routine = [](Host* h) -> Routine {
        h->steps.push_back("first");
        co_yield engine::NextFrame{};
        h->steps.push_back("second");
        co_yield engine::EndOfFrame{};
        h->steps.push_back("end of frame");
    };
    host->StartRoutine(routine(host));
    EXPECT_EQ(host->steps, (std::vector<std::string>{"first"}));
    Frames(1);
    // All within one frame: NextFrame resumes after Update but before LateUpdate, and EndOfFrame
    // after LateUpdate.
    EXPECT_EQ(host->steps, (std::vector<std::string>{"first", "second", "late", "end of frame"}));
}

TEST_F(Routines, WaitSecondsResumesInTheFirstFrameAtOrAfterTheTime) {
    struct Case {
        float dt;
        int frame;
    };
    // The frame is the wait divided by dt, rounded up: 2.0 / 0.3 = 6.7, so the wait ends in frame
    // 7, at 2.1 s.
    for (const Case c : {Case{0.1f, 20}, Case{0.3f, 7}, Case{2.0f, 1}, Case{0.02f, 100}}) {
        frames.clear();
        // The frame count runs on from case to case, so each case measures from its own start.
        const int start = Time::frameCount();
        auto routine = [](Routines* t) -> Routine {
            co_yield engine::WaitSeconds{2.0f};
            t->Mark();
        };
        host->StartRoutine(routine(this));
        // 120 frames leave room for the slowest case, which needs 100, and would show a second
        // resume.
        Frames(120, c.dt);
        ASSERT_EQ(frames.size(), 1u) << c.dt;
        EXPECT_EQ(frames[0] - start, c.frame) << c.dt;
    }
}

TEST_F(Routines, RealtimeWaitIgnoresTimeScaleZeroWhileGameTimeWaitsStall) {
    int realDone = 0;
    int gameDone = 0;
    auto real = [](int* done) -> Routine {
        co_yield engine::WaitRealtime{1.0f};
        ++*done;
    };
    auto game = [](int* done) -> Routine {
        co_yield engine::WaitSeconds{1.0f};
        ++*done;
    };
    host->StartRoutine(real(&realDone));
    host->StartRoutine(game(&gameDone));
    // At scale 0 the 5 s below pass in real time only, and game time stays at 0.
    Time::SetTimeScale(0.0f);
    For(5.0f);
    EXPECT_EQ(realDone, 1);
    EXPECT_EQ(gameDone, 0);
    EXPECT_EQ(Time::time(), 0.0f);
    Time::SetTimeScale(1.0f);
    For(1.0f);
    EXPECT_EQ(gameDone, 1);
}

TEST_F(Routines, NestedRoutinesRunToTheirEndBeforeTheParentGoesOn) {
    auto inner = [](Host* h, std::string name) -> Routine {
        h->steps.push_back(name + " begins");
        co_yield engine::NextFrame{};
        h->steps.push_back(name + " ends");
    };
    // This lambda captures inner, and the coroutine reads it through the lambda object, so outer
    // has to live until the routine has ended.
    auto outer = [inner](Host* h) -> Routine {
        h->steps.push_back("outer begins");
        co_yield inner(h, "a");
        // A routine held in a variable can be yielded just like the temporary above. It does not
        // begin until it is yielded.
        Routine b = inner(h, "b");
        co_yield b;
        h->steps.push_back("outer ends");
    };
    host->StartRoutine(outer(host));
    EXPECT_EQ(host->steps, (std::vector<std::string>{"outer begins", "a begins"}));
    host->steps.clear();
    Frames(1);
    // The parent resumes in the frame its child ends.
    EXPECT_EQ(host->steps, (std::vector<std::string>{"a ends", "b begins", "late"}));
    host->steps.clear();
    Frames(1);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"b ends", "outer ends", "late"}));
    EXPECT_EQ(runtime.routines().RunningCount(), 0);
}

// Ticks once when started and once in each later frame, so after n frames the count is n + 1.
Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_yield engine::NextFrame{};
    }
}

TEST_F(Routines, RoutinesStopOnDeactivationButNotWhenOnlyTheBehaviourIsDisabled) {
    int ticks = 0;
    host->StartRoutine(Forever(&ticks));
    host->SetEnabled(false);
    Frames(2);
    // One tick at the start and two from the frames: disabling the behaviour stopped nothing.
    EXPECT_EQ(ticks, 3);

    object->SetActive(false);
    // Activating the object again does not bring back the routines that deactivation ended, so the
    // count stays at 3.
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(runtime.routines().RunningCount(), 0);
}

TEST_F(Routines, StartOnAnInactiveObjectIsRefused) {
    object->SetActive(false);
    int ticks = 0;
    // The start still returns a handle, one that is not running, and the body is never entered.
    EXPECT_FALSE(runtime.routines().IsRunning(host->StartRoutine(Forever(&ticks))));
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "inactive"));
}

TEST_F(Routines, StopRoutineAndStopAllEndOnlyTheirRoutines) {
    int a = 0, b = 0, other = 0;
    const engine::RoutineHandle first = host->StartRoutine(Forever(&a));
    host->StartRoutine(Forever(&b));
    // A second behaviour on the same object: StopAllRoutines on the first must leave its routine
    // alone.
    Host* second = object->AddComponent<Host>();
    second->StartRoutine(Forever(&other));

    host->StopRoutine(first);
    EXPECT_FALSE(runtime.routines().IsRunning(first));
    Frames(1);
    // a was stopped before its first frame and keeps the tick from its start; b has one more.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host->StopAllRoutines();
    Frames(1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(other, 3);
}

TEST_F(Routines, ARoutineMayStopItselfOrDestroyItsObject) {
    int steps = 0;
    auto selfStop = [](Host* h, int* n) -> Routine {
        ++*n;
        // Called from inside the routine's own first step, while StartRoutine is still on the
        // stack.
        h->StopAllRoutines();
        co_yield engine::NextFrame{};
        ++*n;  // never reached
    };
    host->StartRoutine(selfStop(host, &steps));
    Frames(2);
    EXPECT_EQ(steps, 1);

    engine::Ref<GameObject> ref(object);
    auto destroyer = [](GameObject* go) -> Routine {
        // Waiting a frame first puts the destruction inside the scheduler's own pass over the
        // routines, not inside StartRoutine.
        co_yield engine::NextFrame{};
        engine::Object::DestroyImmediate(go);
        co_yield engine::NextFrame{};
    };
    host->StartRoutine(destroyer(object));
    Frames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(runtime.routines().RunningCount(), 0);
}

TEST_F(Routines, ConditionsOperationsAndOtherRoutinesAreWaitedFor) {
    bool flag = false;
    auto op = std::make_shared<Operation>();
    auto waiter = [](Routines* t, bool* f, std::shared_ptr<Operation> o) -> Routine {
        co_yield engine::WaitUntil{[f] { return *f; }};
        t->Mark();
        co_yield engine::WaitWhile{[f] { return *f; }};
        t->Mark();
        co_yield o;
        t->Mark();
    };
    host->StartRoutine(waiter(this, &flag, op));
    Frames(3);
    flag = true;
    Frames(1);
    flag = false;
    Frames(2);
    op->Complete();
    Frames(1);
    // The flag is set before frame 4 and cleared before frame 5. Frame 6 passes with the operation
    // still open, and it completes before frame 7.
    EXPECT_EQ(frames, (std::vector<int>{4, 5, 7}));

    int ticks = 0;
    const engine::RoutineHandle forever = host->StartRoutine(Forever(&ticks));
    auto follower = [](Routines* t, engine::RoutineHandle h) -> Routine {
        co_yield h;
        t->Mark();
    };
    host->StartRoutine(follower(this, forever));
    Frames(2);
    // Being stopped counts as ending for whoever waits on the handle: after frames 8 and 9 the
    // follower resumes in frame 10.
    host->StopRoutine(forever);
    Frames(1);
    EXPECT_EQ(frames.back(), 10);
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithALogLine) {
    auto failing = []() -> Routine {
        // The yield moves the throw out of StartRoutine and into a frame, where the scheduler
        // catches and logs it.
        co_yield engine::NextFrame{};
        throw std::runtime_error("routine failed");
    };
    host->StartRoutine(failing());
    Frames(2);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Exception, "routine failed"));
    EXPECT_EQ(runtime.routines().RunningCount(), 0);
}

TEST_F(Routines, FixedStepResumesAfterEachStep) {
    int steps = 0;
    auto fixed = [](int* n) -> Routine {
        for (;;) {
            co_yield engine::FixedStep{};
            ++*n;
        }
    };
    host->StartRoutine(fixed(&steps));
    Frames(1, 0.1f);
    // A 0.1 s frame holds five fixed steps of 0.02 s, and the routine resumes after each of them.
    EXPECT_EQ(steps, 5);
}

}  // namespace
