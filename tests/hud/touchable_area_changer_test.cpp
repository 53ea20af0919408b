/*
 * Counts the TouchableAreaChanged events sent while a panel with a TouchableAreaChanger is
 * created, hidden and shown again.
 */
#include "src/hud/touchable_area_changer.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "tests/testing/engine_fixture.h"

namespace {

class TouchableAreaTest : public kr_test::EngineTest {
protected:
    TouchableAreaTest() { Dispatcher::Subscribe(EventId::TouchableAreaChanged, {this, &TouchableAreaTest::Count}, 3); }
    // Passes the same object and method pair as the subscription, so no later event is delivered
    // to a destroyed fixture.
    ~TouchableAreaTest() override { Dispatcher::Unsubscribe(EventId::TouchableAreaChanged, {this, &TouchableAreaTest::Count}); }

    void Count(EventId, EventInfo*) { ++changes; }

    int changes = 0;
};

TEST_F(TouchableAreaTest, ThePanelAnnouncesEachShowAndHide) {
    engine::GameObject* panel = engine::GameObject::Create("TopPanel");
    panel->AddComponent<TouchableAreaChanger>();
    // Adding the component to an active object already counts as the first show.
    EXPECT_EQ(changes, 1);
    panel->SetActive(false);
    EXPECT_EQ(changes, 2);
    panel->SetActive(true);
    EXPECT_EQ(changes, 3);
}

}  // namespace
