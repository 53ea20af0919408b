/*
 * Runs a countdown through simulated time and checks the shown number, the active state and how
 * often its end is reported. The counter and its text mesh share one object, and the fixture's
 * OnStop listener counts the reports. Time moves just through Frames and For, so a label read
 * straight after StartTimer has not had its first tick.
 */
#include "src/gui/widgets/counter.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

class CounterTest : public kr_test::EngineTest {
protected:
    CounterTest() {
        engine::GameObject* object = engine::GameObject::Create("Respawn");
        label = object->AddComponent<ui::TextMesh>();
        counter = object->AddComponent<Counter>();
        counter->OnStop.Add([this] { ++stops; });
    }
    ui::TextMesh* label = nullptr;
    Counter* counter = nullptr;
    int stops = 0;
};

TEST_F(CounterTest, CountsDownOnceASecondAndStopsAtZero) {
    counter->StartTimer(5, true);
    EXPECT_TRUE(counter->IsActive());
    EXPECT_EQ(counter->CountAtStart(), 5);
    Frames(1);
    EXPECT_EQ(label->text(), "5");  // at once, in the frame of the call
    for (const char* shown : {"4", "3", "2", "1"}) {
        For(1.0f);
        EXPECT_EQ(label->text(), shown);
        EXPECT_EQ(stops, 0);
    }
    For(1.0f);  // 5 s after the start
    EXPECT_EQ(label->text(), "0");
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(counter->IsActive());
    For(3.0f);
    EXPECT_EQ(label->text(), "0");
    EXPECT_EQ(stops, 1);
}

TEST_F(CounterTest, ZeroEndsAtOnceWithTheLabelHidden) {
    counter->StartTimer(0, false);
    // The label's object is also the counter's, so the countdown has to finish while its own
    // object is inactive.
    EXPECT_FALSE(label->gameObject()->activeSelf());
    Frames(1);
    EXPECT_EQ(label->text(), "0");
    EXPECT_EQ(stops, 1);  // the hidden label's ticks still run
}

TEST_F(CounterTest, MoveToEndOnlyWhileCounting) {
    counter->MoveToEnd();
    EXPECT_EQ(stops, 0);
    counter->StartTimer(5, true);
    // The extra 0.05 s puts the check past the tick at 2 s: 5 - 2 leaves 3.
    For(2.05f);
    ASSERT_EQ(label->text(), "3");
    counter->MoveToEnd();
    EXPECT_EQ(label->text(), "0");
    EXPECT_EQ(stops, 1);
    // The rest of the cut-off count must not report a second end.
    For(2.0f);
    EXPECT_EQ(stops, 1);
    counter->StartTimer(5, true);
    counter->StopTimer();
    // After StopTimer there is no running count to finish, so no end is reported, now or later.
    counter->MoveToEnd();
    For(6.0f);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(counter->IsActive());
}

TEST_F(CounterTest, StartingAgainRestartsFromTheNewCount) {
    counter->StartTimer(5, true);
    For(2.05f);
    counter->StartTimer(2, true);
    Frames(1);
    EXPECT_EQ(label->text(), "2");
    // The second count ends here, while the first would still have had time left, so this one
    // report belongs to the second.
    For(2.0f);
    EXPECT_EQ(stops, 1);
}

}  // namespace
