/*
 * Drives the static Input state the way a platform layer would: Inject calls stage events,
 * NewFrame applies them, and the queries then describe that frame. Edges such as Began, Ended,
 * button down and key up last one frame, so the tests step frame by frame. Touches also steer an
 * emulated mouse unless that is switched off. Bad or surplus events are dropped with an error,
 * which the tests count through a log capture.
 */
#include "platform/engine/input.h"

#include <gtest/gtest.h>

#include "tests/testing/log_capture.h"

namespace engine {
namespace {

// Input is static, so it is reset on both sides of each test; fingers or keys left down would
// otherwise reach the next one.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, TouchGoesThroughItsPhasesFrameByFrame) {
    Input::InjectTouchBegin(7, {10, 20});
    EXPECT_EQ(Input::touchCount(), 0) << "staged events wait for the next frame";
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::NewFrame();
    // With no event for the finger, Began lasts a single frame and the touch turns Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::InjectTouchMove(7, {15, 18});
    Input::InjectTouchMove(7, {16, 18});
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(16, 18));
    // The delta runs from the last frame's position to the newest one: (16 - 10, 18 - 20) = (6,
    // -2).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(6, -2)) << "moves within a frame add up";

    Input::InjectTouchEnd(7);
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays readable for one frame, so that its Ended phase can be seen, and is
    // removed by the next NewFrame.
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// No touch is down, so index 3 is out of range; the answer is a placeholder with finger -1 and not
// an invalid read.
TEST_F(InputTest, OutOfRangeTouchIsNeutral) {
    const Touch t = Input::GetTouch(3);
    EXPECT_EQ(t.fingerId, -1);
    EXPECT_EQ(t.phase, TouchPhase::Canceled);
}

TEST_F(InputTest, EndedFingerLeavesOthersInOrder) {
    Input::InjectTouchBegin(1, {0, 0});
    Input::InjectTouchBegin(2, {5, 5});
    Input::InjectTouchBegin(3, {9, 9});
    Input::NewFrame();
    Input::InjectTouchCancel(2);
    Input::NewFrame();
    // The cancelled finger keeps its index for this frame. Only the next frame removes it, and
    // finger 3 then moves from index 2 to index 1.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
}

TEST_F(InputTest, BadTouchEventsAreDroppedWithAnError) {
    kr_test::LogCapture log;
    Input::InjectTouchMove(4, {1, 1});
    Input::InjectTouchBegin(5, {1, 1});
    Input::InjectTouchBegin(5, {2, 2});
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    // One error is for moving finger 4, which was never down, the other for beginning finger 5
    // twice.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    // Finger 5 is still down, so these begins ask for one touch more than the limit, and the count
    // must stop at the limit.
    for (int f = 0; f < Input::kMaxTouches; ++f) Input::InjectTouchBegin(100 + f, {0, 0});
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), Input::kMaxTouches);
}

TEST_F(InputTest, FullQueueDropsTheRest) {
    kr_test::LogCapture log;
    for (int i = 0; i < Input::kMaxStagedEvents + 5; ++i) Input::InjectMousePosition({float(i), 0});
    Input::NewFrame();
    // The queue keeps the oldest events. Positions 0 to kMaxStagedEvents - 1 fit, so the last one
    // kept sets the mouse, and each of the five left over logs its own error.
    EXPECT_EQ(Input::mousePosition().x, float(Input::kMaxStagedEvents - 1));
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
}

TEST_F(InputTest, MouseButtonEdgesLastOneFrame) {
    Input::InjectMousePosition({30, 40});
    Input::InjectMouseButton(0, true);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
    Input::NewFrame();
    // The down edge is gone after one frame, while the held state stays until a release is
    // applied.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::InjectMouseButton(0, false);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(5));
}

TEST_F(InputTest, FirstTouchEmulatesTheMouseUntilItLifts) {
    Input::InjectTouchBegin(1, {10, 10});
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0));

    Input::InjectTouchBegin(2, {50, 50});
    // Both fingers have events in this frame, but only the first one may move the mouse.
    Input::InjectTouchMove(1, {12, 10});
    Input::NewFrame();
    EXPECT_EQ(Input::mousePosition(), Vector3(12, 10, 0)) << "the second finger does not steer the mouse";

    Input::InjectTouchEnd(1);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::NewFrame();
    // Finger 2 is still down here. It does not take over the mouse when finger 1 lifts, since that
    // would look like a second click.
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the finger left down does not click again";
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, EmulationCanBeSwitchedOff) {
    // With the switch off, the same kind of touch that pressed button 0 in the test above leaves
    // it up.
    Input::SetSimulateMouseWithTouches(false);
    Input::InjectTouchBegin(1, {10, 10});
    Input::NewFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, KeysAndTheBackTap) {
    Input::InjectKey(KeyCode::P, true);
    // A tap needs no matching release: it reads as down in the next frame and as up in the frame
    // after, while P stays held until it is released.
    Input::InjectKeyTap(KeyCode::Escape);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::P));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

}  // namespace
}  // namespace engine
