/*
 * Counts the alignments of a minimal layout to check when they happen: on its first frame, and on
 * a language change while it is enabled.
 */
#include "src/core/layout.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "tests/testing/engine_fixture.h"

namespace {

struct CountingLayout : Layout {
    int aligned = 0;
    void Align() override { ++aligned; }
    void SnapTo(float, engine::Component*) override {}
};

class LayoutTest : public kr_test::EngineTest {
protected:
    CountingLayout* layout = engine::GameObject::Create("Layout")->AddComponent<CountingLayout>();
};

TEST_F(LayoutTest, AlignsAtTheEndOfTheFrameAndOnItsFirstFrame) {
    EXPECT_EQ(layout->aligned, 0);
    Frames(1);
    EXPECT_EQ(layout->aligned, 2);  // Start, then the end of the frame it was enabled in
    Frames(1);
    EXPECT_EQ(layout->aligned, 2);
}

TEST_F(LayoutTest, LanguageChangeAlignsOncePerEventHoweverOftenEnabled) {
    Frames(1);
    for (int i = 0; i < 3; ++i) {
        layout->SetEnabled(false);
        layout->SetEnabled(true);
    }
    // Lets alignments still pending from the toggling finish, so that the count read next can move
    // only through the event.
    Frames(1);
    const int before = layout->aligned;
    Dispatcher::SendLocalEvent(EventId::OnLanguageChange);
    // The layout has been enabled four times by now, yet one event adds one alignment and not
    // four.
    EXPECT_EQ(layout->aligned, before + 1);
    layout->SetEnabled(false);
    Dispatcher::SendLocalEvent(EventId::OnLanguageChange);
    EXPECT_EQ(layout->aligned, before + 1);
}

}  // namespace
