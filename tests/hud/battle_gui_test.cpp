/*
 * Drives the battle interface's status line through its static setter, which does nothing until an
 * interface exists.
 */
#include "src/hud/battle_gui.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, TheStatusLineShowsATextAndHidesForNone) {
    BattleGUI::SetStatusText("nobody here");  // no interface: nothing happens
    engine::GameObject* label = engine::GameObject::Create("Status");
    auto* gui = engine::GameObject::Create("BattleGUI")->AddComponent<BattleGUI>();
    gui->statusLabel = label->AddComponent<ui::TextMesh>();

    BattleGUI::SetStatusText("Waiting for players");
    EXPECT_EQ(gui->statusLabel->text(), "Waiting for players");
    EXPECT_TRUE(label->activeSelf());
    // Having no text switches the label's object off instead of leaving an empty line on screen.
    BattleGUI::SetStatusText(std::nullopt);
    EXPECT_FALSE(label->activeSelf());
}

}  // namespace
