/*
 * Runs the timer through simulated frames against a server clock that the test moves by hand, and
 * checks which actions ran, in what order, and what was logged. The fixture installs the clock and
 * the tick handler before it creates the component, so the first tick already sees 1000. A test
 * then subscribes actions, moves the clock and compares one list of names, in which order and
 * repeats both count. Subscriptions are static, so the destructor removes the actions and links
 * that would otherwise reach the next test.
 */
#include "src/core/kroval_timer.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "src/core/game_data_link.h"
#include "src/core/upward_link.h"
#include "tests/testing/engine_fixture.h"

namespace {

using ::testing::ElementsAre;
using Action = KrovalTimer::Action;

// The server's Unix time as the game data would report it; the test moves it.
double g_now = 0.0;
struct MovedClock : GameDataLink {
    double ServerUnixTime() const override { return g_now; }
} g_clock;

class KrovalTimerTest : public kr_test::EngineTest {
protected:
    KrovalTimerTest() {
        // Reset first, so that the first tick does not see a time left by the previous test.
        g_now = 1000.0;
        UpwardLink<GameDataLink>::Install(&g_clock);
        Dispatcher::Subscribe(EventId::TimerTick, onTick, Dispatcher::NORMAL_PRIORITY);
        timer = engine::GameObject::Create("GameData")->AddComponent<KrovalTimer>();
        Frames(1);  // the first tick runs at once: lastTime 1000
    }
    // The registrations outlive the component: the test takes its own back.
    ~KrovalTimerTest() override {
        for (const Action& action : made) KrovalTimer::Unsubscribe(action);
        Dispatcher::Unsubscribe(EventId::TimerTick, onTick);
        UpwardLink<GameDataLink>::Install(nullptr);
    }

    // One second of frames with the server clock `seconds` further on.
    void Second(double seconds = 1.0) {
        // The clock jumps before the frames run, so the tick that falls within these ten frames of
        // 0.1 s reads the new time.
        g_now += seconds;
        Frames(10);
    }
    // Hands out a copy and keeps one in the list; the cleanup relies on both counting as the same
    // action.
    Action Named(std::string name) {
        return made.emplace_back([this, name] { calls.push_back(name); });
    }

    // Kept as a member because Unsubscribe needs the handler that was subscribed. Its initializer
    // runs before the constructor body, so it is ready there.
    const Dispatcher::EventSubscribeHandler onTick = [this](EventId, EventInfo* info) {
        ++ticks;
        EXPECT_EQ(info, nullptr);
    };
    // Actions that a test builds inline are not in this list, so those tests run past the time of
    // such actions.
    std::vector<Action> made;
    KrovalTimer* timer = nullptr;
    int ticks = 0;
    std::vector<std::string> calls;
};

TEST_F(KrovalTimerTest, TicksEverySecondAndRunsTheNextSecond) {
    EXPECT_EQ(KrovalTimer::LastTime(), 1000);
    EXPECT_EQ(ticks, 1);
    // A time must be later than the last tick: 1000 equals it and is refused, 1001 is accepted.
    KrovalTimer::Subscribe(1000, Named("now"), false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't Subscribe on passed time 1000!"));
    KrovalTimer::Subscribe(1001, Named("next"), false);
    Second();
    EXPECT_THAT(calls, ElementsAre("next"));
    Second();
    Second();
    EXPECT_THAT(calls, ElementsAre("next"));
    // One tick from the fixture and three from the seconds above.
    EXPECT_EQ(ticks, 4);
}

TEST_F(KrovalTimerTest, AfterAPauseMissedSecondsRunInTimeOrderThenTheCurrentOne) {
    KrovalTimer::Subscribe(1011, Named("current"), false);
    KrovalTimer::Subscribe(1005, Named("1005 a"), false);
    KrovalTimer::Subscribe(1002, Named("1002"), false);
    KrovalTimer::Subscribe(1005, Named("1005 b"), false);
    KrovalTimer::Subscribe(1012, Named("future"), false);
    // A fractional clock rounds up to the second of the tick.
    Second(10.2);
    // 1000 + 10.2 is 1010.2, which becomes 1011. The action at 1011 is therefore due and the one
    // at 1012 is not.
    EXPECT_EQ(KrovalTimer::LastTime(), 1011);
    // Sorted by time and not by order of subscription; the two actions at 1005 keep the order in
    // which they came.
    EXPECT_THAT(calls, ElementsAre("1002", "1005 a", "1005 b", "current"));
}

TEST_F(KrovalTimerTest, OneActionAtSeveralTimesAndItsRemoval) {
    const Action twice = Named("twice");
    KrovalTimer::Subscribe(1001, twice, false);
    KrovalTimer::Subscribe(1001, twice, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Ignore second subscribe to Timer!"));
    // The same action is a duplicate only within one second, so it runs once at 1001 and once at
    // 1002.
    KrovalTimer::Subscribe(1002, twice, false);
    Second();
    Second();
    EXPECT_THAT(calls, ElementsAre("twice", "twice"));

    calls.clear();
    const Action gone = Named("gone");
    for (const std::int64_t t : {1003, 1004, 1005}) KrovalTimer::Subscribe(t, gone, false);
    KrovalTimer::Subscribe(1004, Named("stays"), false);
    KrovalTimer::Subscribe(1005, Named("single"), false);
    KrovalTimer::Unsubscribe(gone);
    KrovalTimer::Unsubscribe(1005, Action());  // an empty action changes nothing
    // From 1002 to 1005, past all three times at which the removed action was registered.
    Second(3.0);
    EXPECT_THAT(calls, ElementsAre("stays", "single"));
}

TEST_F(KrovalTimerTest, UnsubscribeFromOneTime) {
    const Action a = Named("a");
    KrovalTimer::Subscribe(1001, a, false);
    KrovalTimer::Subscribe(1002, a, false);
    KrovalTimer::Unsubscribe(1001, a);
    Second();
    EXPECT_TRUE(calls.empty());
    Second();
    EXPECT_THAT(calls, ElementsAre("a"));
}

TEST_F(KrovalTimerTest, GameClockTimesGainAYear) {
    // The last argument adds 365 days: 1,000,000 + 31,536,000 = 32,536,000, the clock value set
    // next.
    KrovalTimer::Subscribe(1'000'000, Named("x"), true);
    g_now = 32'536'000.0;
    Frames(10);
    EXPECT_THAT(calls, ElementsAre("x"));
    KrovalTimer::Subscribe(1'000'000, Named("late"), true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't Subscribe on passed time 32536000!"));
}

TEST_F(KrovalTimerTest, AFailingActionIsLoggedTheOthersRunAndTheTimeIsDropped) {
    KrovalTimer::Subscribe(1001, Named("before"), false);
    KrovalTimer::Subscribe(1001, Action([] { throw std::runtime_error("broken"); }), false);
    KrovalTimer::Subscribe(1001, Named("after"), false);
    Second();
    // A second tick would show the actions of 1001 again if the failure had kept them registered.
    Second();
    EXPECT_THAT(calls, ElementsAre("before", "after"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "KrovalTimer: an action at 1001 failed: broken"));
}

TEST_F(KrovalTimerTest, ActionsMayRegisterDuringTheTick) {
    KrovalTimer::Subscribe(1001, Action([this] {
                               calls.push_back("first");
                               // The list of 1001 is being run at this point; 1002 is still ahead,
                               // so the new action waits for the next tick.
                               KrovalTimer::Subscribe(1002, Named("added"), false);
                           }),
                           false);
    Second();
    Second();
    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

TEST_F(KrovalTimerTest, OnlyALiveComponentTicksButRegistrationsStay) {
    KrovalTimer::Subscribe(1003, Named("kept"), false);
    engine::Object::DestroyImmediate(timer->gameObject());
    EXPECT_EQ(KrovalTimer::Instance(), nullptr);
    Second(5.0);
    EXPECT_TRUE(calls.empty());
    // Still refused without a component, since the last tick time is static as well.
    KrovalTimer::Subscribe(1000, Named("refused"), false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't Subscribe on passed time 1000!"));
    // The first tick of the new component finds 1005 and runs the action of 1003 as a missed one.
    engine::GameObject::Create("Again")->AddComponent<KrovalTimer>();
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("kept"));
}

}  // namespace
