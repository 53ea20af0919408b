/*
 * Tests a panel that several senders can hide independently, each known by the address it passes,
 * and that returns when none of them holds it hidden.
 */
#include "src/hangar/right_panel.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "tests/testing/engine_fixture.h"

namespace {

class RightPanelTest : public kr_test::EngineTest {
protected:
    RightPanel& panel = *engine::GameObject::Create("RightPanel")->AddComponent<RightPanel>();
    // Just two distinct addresses to act as senders; the values are not used.
    int tutorial = 0;
    int offers = 0;
};

TEST_F(RightPanelTest, TheColumnShowsOnlyOnceEverySenderHasReleasedIt) {
    ASSERT_EQ(RightPanel::Instance(), &panel);
    panel.ChangeElementState(&tutorial, false);
    panel.ChangeElementState(&offers, false);
    // Hiding twice counts once: the single release by the offers below is enough, so senders are
    // not counted per call.
    panel.ChangeElementState(&offers, false);
    EXPECT_FALSE(panel.gameObject()->activeSelf());
    panel.ChangeElementState(&tutorial, true);
    EXPECT_FALSE(panel.gameObject()->activeSelf()) << "the offers still hide it";
    panel.ChangeElementState(&offers, true);
    EXPECT_TRUE(panel.gameObject()->activeSelf());
    EXPECT_TRUE(panel.State());
}

TEST_F(RightPanelTest, AReleaseFromASenderThatNeverHidItChangesNothing) {
    panel.ChangeElementState(&tutorial, false);
    panel.ChangeElementState(&offers, true);
    EXPECT_FALSE(panel.gameObject()->activeSelf());
    EXPECT_FALSE(panel.State());
}

TEST_F(RightPanelTest, AMessageBoxNoticeRecomputesTheVisibility) {
    panel.ChangeElementState(&tutorial, false);
    // Switched on behind the panel's back while the tutorial still hides it, so the notice has to
    // work the state out again.
    panel.gameObject()->SetActive(true);
    EventInfo_B shown(false);
    Dispatcher::SendLocalEvent(EventId::MessageBoxChangeVisibility, &shown);
    EXPECT_FALSE(panel.gameObject()->activeSelf());
}

}  // namespace
