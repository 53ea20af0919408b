/*
 * Checks the quick command panel alone, without a battle or a room. The panel is built by hand,
 * toggled twice and destroyed, while a recorder collects its visibility events. The static queries
 * must answer before it exists and after it is gone.
 */
#include "src/hud/table/battle_chat_commands.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "src/gui/widgets/state_event_sender.h"
#include "tests/hud/bool_event_recorder.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, TheQuickCommandPanelIsOnScreenWhileItsModuleIsShownAndAnnouncesEachChange) {
    // Created before the panel, so that the first announcement, made as the panel wakes, is
    // recorded too.
    kr_test::BoolEventRecorder visibility(EventId::OnBattleChatCommandsChangeVisibility);
    EXPECT_FALSE(BattleChatCommands::OnScreen());

    auto* object = engine::GameObject::Create("ChatCommands");
    auto* wrapper = engine::GameObject::Create("wrapper");
    wrapper->transform()->SetParent(object->transform(), false);
    // Kept inactive until the wrapper is set, because the panel needs it on waking.
    object->SetActive(false);
    auto* panel = object->AddComponent<BattleChatCommands>();
    panel->wrapper = wrapper->AddComponent<StateEventSender>();
    object->SetActive(true);
    EXPECT_EQ(BattleChatCommands::Instance(), panel);
    EXPECT_FALSE(BattleChatCommands::OnScreen());

    panel->Toggle();
    EXPECT_TRUE(BattleChatCommands::OnScreen());
    panel->Toggle();
    EXPECT_FALSE(BattleChatCommands::OnScreen());
    EXPECT_EQ(visibility.values, (std::vector<bool>{false, true, false})) << "the initial state, then each toggle";

    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(BattleChatCommands::Instance(), nullptr);
    EXPECT_FALSE(BattleChatCommands::OnScreen());
}

}  // namespace
