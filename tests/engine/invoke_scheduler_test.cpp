/*
 * Checks delayed and repeating calls on a behaviour, from the request to the frame in which they
 * run. The fixture advances the engine by a number of frames or by a span of time, and the test
 * behaviour notes the frame number of each call, so timing is compared as exact frame lists. A
 * call belongs to its behaviour and ends with it.
 */
#include "platform/engine/invoke_scheduler.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Time;

struct Caller : engine::Behaviour {
    std::vector<int> tickFrames;
    std::vector<int> pingFrames;
    void Tick() { tickFrames.push_back(Time::frameCount()); }
    void Ping() { pingFrames.push_back(Time::frameCount()); }
    void Update() override {
        if (invokeInUpdate) {
            // Cleared before the request, so the call is asked for only once and not in each later
            // Update.
            invokeInUpdate = false;
            Invoke(&Caller::Ping, 0.0f);
        }
    }
    bool invokeInUpdate = false;
};

class Invokes : public kr_test::EngineTest {
protected:
    // Members are initialised in the order they are declared, so the object must stay above the
    // component added to it.
    GameObject* object = GameObject::Create("caller");
    Caller* caller = object->AddComponent<Caller>();
};

TEST_F(Invokes, RepeatingCallsFollowTheirDelayAndPeriod) {
    caller->InvokeRepeating(&Caller::Tick, 1.0f, 0.5f);
    EXPECT_TRUE(caller->IsInvoking(&Caller::Tick));
    EXPECT_FALSE(caller->IsInvoking(&Caller::Ping));
    For(2.0f);
    // The frames here last 0.1 seconds, so a delay of 1.0 falls on frame 10 and each period of 0.5
    // adds five frames.
    EXPECT_EQ(caller->tickFrames, (std::vector<int>{10, 15, 20}));

    // A long frame runs every period that passed.
    Frames(1, 1.0f);
    // This frame moves time from 2.0 to 3.0 and passes the calls due at 2.5 and 3.0, so the count
    // goes from 3 to 5.
    EXPECT_EQ(caller->tickFrames.size(), 5u);

    caller->CancelInvoke(&Caller::Tick);
    EXPECT_FALSE(caller->IsInvoking());
    For(2.0f);
    EXPECT_EQ(caller->tickFrames.size(), 5u);
}

TEST_F(Invokes, DelayZeroRunsInThisFrameWhenAskedBeforeTheInvokePhase) {
    caller->Invoke(&Caller::Ping, 0.0f);  // outside a frame: the first frame
    Frames(1);
    caller->invokeInUpdate = true;        // in Update: the same frame
    Frames(1);
    EXPECT_EQ(caller->pingFrames, (std::vector<int>{1, 2}));
    EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(Invokes, CallsSurviveDeactivationAndEndWithTheBehaviour) {
    caller->Invoke(&Caller::Ping, 0.5f);
    caller->InvokeRepeating(&Caller::Tick, 0.0f, 1.0f);
    caller->SetEnabled(false);
    object->SetActive(false);
    For(1.0f);
    EXPECT_EQ(caller->pingFrames.size(), 1u);
    // Delay zero runs in frame 1, and the next call is due at 1.0 seconds, which is frame 10.
    // Neither the disabled behaviour nor the inactive object stops it.
    EXPECT_EQ(caller->tickFrames, (std::vector<int>{1, 10}));

    // Kept only as a key for the lookup after the destroy; it must not be dereferenced by then.
    const engine::Behaviour* gone = caller;
    engine::Object::Destroy(caller);
    Frames(1);
    EXPECT_FALSE(runtime.invokes().IsInvoking(gone, {}));
}

TEST_F(Invokes, ARepeatingCallNeedsAPeriod) {
    // With a period of zero the next due time would never move forward, so the request is refused
    // with an error and nothing is scheduled.
    caller->InvokeRepeating(&Caller::Tick, 0.0f, 0.0f);
    EXPECT_FALSE(caller->IsInvoking());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "period"));
}

}  // namespace
