/*
 * Checks how the runtime turns a frame of a given length into work: queued main-thread calls
 * first, then as many fixed steps as fit, then Update and LateUpdate. A stepper behaviour records
 * the clocks it reads in each phase, and the tests compare them with values worked out from the
 * frame length. Time left over from the fixed steps is carried to the next frame, and a cap limits
 * the steps in a single frame.
 */
#include "platform/engine/runtime.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Time;

struct Stepper : engine::Behaviour {
    std::vector<std::string>* order = nullptr;
    std::vector<float> fixedDeltas;
    std::vector<float> fixedTimes;
    // -1 means that no Update has run yet, a value no frame would give.
    float updateDelta = -1.0f;
    void FixedUpdate() override {
        // During a fixed step, deltaTime and time read the fixed clock; in Update the same calls
        // give the frame's values.
        fixedDeltas.push_back(Time::deltaTime());
        fixedTimes.push_back(Time::time());
        if (order) order->push_back("fixed");
    }
    void Update() override {
        updateDelta = Time::deltaTime();
        if (order) order->push_back("update");
    }
    void LateUpdate() override {
        if (order) order->push_back("late");
    }
};

class RuntimeFrames : public kr_test::EngineTest {
protected:
    Stepper* stepper = GameObject::Create("stepper")->AddComponent<Stepper>();
};

TEST_F(RuntimeFrames, ATenthOfASecondMakesFiveFixedStepsThatReadTheFixedClock) {
    int physics = 0;
    runtime.SetPhysicsStep([&](float step) {
        EXPECT_FLOAT_EQ(step, 0.02f);
        ++physics;
    });
    Frames(1, 0.1f);
    EXPECT_EQ(stepper->fixedDeltas, (std::vector<float>(5, 0.02f)));
    ASSERT_EQ(stepper->fixedTimes.size(), 5u);
    // The fixed clock moves before the step runs, so the first step reads 0.02 and not 0.
    EXPECT_FLOAT_EQ(stepper->fixedTimes[0], 0.02f);
    EXPECT_FLOAT_EQ(stepper->fixedTimes[4], 0.1f);
    EXPECT_EQ(physics, 5);
    EXPECT_FLOAT_EQ(stepper->updateDelta, 0.1f);
    EXPECT_FLOAT_EQ(Time::fixedTime(), 0.1f);
}

TEST_F(RuntimeFrames, ShortFramesCarryTheRemainderAndLongOnesAreCapped) {
    Frames(3, 0.015f);  // 0.045 s: two steps, 0.005 s carried
    EXPECT_EQ(stepper->fixedDeltas.size(), 2u);
    Frames(1, 0.015f);  // 0.06 s
    EXPECT_EQ(stepper->fixedDeltas.size(), 3u);

    stepper->fixedDeltas.clear();
    // 1 s would need 50 steps of 0.02 s; the cap cuts that, and the rest are dropped, not saved
    // up.
    Frames(1, 1.0f);
    EXPECT_EQ(stepper->fixedDeltas.size(), static_cast<size_t>(engine::FrameClock::kMaxFixedStepsPerFrame));
    // Dropped steps still move the fixed clock along with game time.
    EXPECT_NEAR(Time::fixedTime(), Time::time(), 0.02f);
    stepper->fixedDeltas.clear();
    Frames(1, 0.02f);
    // One step for 0.02 s: nothing of the long frame is left to catch up on.
    EXPECT_EQ(stepper->fixedDeltas.size(), 1u);
}

TEST_F(RuntimeFrames, PhasesRunInOrder) {
    std::vector<std::string> order;
    stepper->order = &order;
    Frames(1, 0.04f);
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "fixed", "update", "late"}));
}

TEST_F(RuntimeFrames, ClocksFollowScaleAndDrivenFrames) {
    Frames(10, 0.1f);
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    Time::SetTimeScale(0.5f);
    Frames(10, 0.1f);
    // 1.0 s at full scale and 10 x 0.1 x 0.5 = 0.5 s at half scale; the unscaled clock reads 2.0.
    EXPECT_FLOAT_EQ(Time::time(), 1.5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 2.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.0f);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.05f, 0.01f);
    runtime.clock().MarkLevelLoaded();
    Frames(2, 0.1f);
    // Time since the load is scaled as well: 2 x 0.1 x 0.5 = 0.1.
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.1f);

    // A negative scale is refused with an error, and the earlier 0.5 stays in force.
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "timeScale"));
}

TEST_F(RuntimeFrames, RunForCoversTheTimeWithWholeFrames) {
    For(10.0f, 0.5f);
    EXPECT_EQ(Time::frameCount(), 20);
    // 0.25 s in frames of 0.1 s takes three frames, not two and a half: 20 + 3 = 23.
    For(0.25f, 0.1f);
    EXPECT_EQ(Time::frameCount(), 23);
}

TEST_F(RuntimeFrames, MainThreadQueueIsDrainedAtTheStartOfAFrame) {
    int ran = 0;
    float sawUpdateDelta = 0.0f;
    runtime.mainThreadQueue().Post([&] {
        ++ran;
        sawUpdateDelta = stepper->updateDelta;
    });
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_FLOAT_EQ(sawUpdateDelta, -1.0f);  // before the first Update
    Frames(1);
    // Each posted call runs once; the second frame does not repeat it.
    EXPECT_EQ(ran, 1);
}

}  // namespace

TEST_F(RuntimeFrames, RunFastRunsGameTimeOnlyUntilItsLimit) {
    int asked = 0;
    // The condition is never true: it only counts how often it is asked, so the run goes on to its
    // limit of 2.0 / 0.02 = 100 frames.
    EXPECT_EQ(runtime.RunFast(2.0f, 0.02f, [&asked] { return ++asked < 0; }), 0);
    EXPECT_EQ(Time::frameCount(), 100);
    EXPECT_EQ(asked, 100);
    // The real clock was never started: every reading is the driven one.
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), Time::unscaledTime());
}
