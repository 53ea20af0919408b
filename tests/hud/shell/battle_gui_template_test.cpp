// The Ugrastan interface template: the root finds every part it looks up by path.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/hud/controls/zoom_button.h"
#include "src/hud/indicators/attack_direction_indicator.h"
#include "src/hud/indicators/enemy_pointers.h"
#include "src/hud/indicators/radar_controller.h"
#include "src/hud/indicators/tank_indicators.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/layout_editor/battle_interface_agent.h"
#include "src/hud/layout_editor/battle_interface_battle_page.h"
#include "src/hud/layout_editor/battle_interface_prefab_holder.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/shell/module_gun_sight_ug.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, TheUgrastanInterfaceTemplateHoldsThePartsAtTheirPaths) {
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    const auto hud = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Battle/BattleGUI_UG");
    ASSERT_NE(hud, nullptr);
    engine::Instantiate(*hud);
    Frames(1);
    BattleGUI* gui = BattleGUI::Instance();
    ASSERT_NE(gui, nullptr);
    EXPECT_NE(dynamic_cast<Module_GunSightUG*>(gui->iGunSight()), nullptr);
    EXPECT_NE(gui->GuiCamera(), nullptr);
    EXPECT_NE(gui->SpriteGuiCamera(), nullptr);
    ASSERT_NE(gui->joystickManager.Get(), nullptr);
    EXPECT_EQ(gui->joystickManager->joysticks.size(), 2u);
    ASSERT_NE(gui->zoomButton.Get(), nullptr);
    EXPECT_EQ(ZoomButton::Instance()->UIItem(), gui->zoomButton.Get());
    ASSERT_NE(gui->lblStatusBar.Get(), nullptr);
    EXPECT_EQ(gui->StaticGunsight(), nullptr) << "a title with a sight module";
    ASSERT_NE(TankIndicators::Instance(), nullptr);
    EXPECT_NE(TankIndicators::Instance()->tankIndicatorPrefab, nullptr);
    ASSERT_NE(RadarController::Instance(), nullptr);
    EXPECT_NE(RadarController::Instance()->radarPointPrefab, nullptr);
    const auto* pointers = gui->gameObject()->GetComponentInChildren<EnemyPointers>();
    ASSERT_NE(pointers, nullptr);
    EXPECT_NE(pointers->pointerPrefab, nullptr);
    const auto* arrows = gui->gameObject()->GetComponentInChildren<AttackDirectionIndicatorMultiManager>();
    ASSERT_NE(arrows, nullptr);
    ASSERT_EQ(arrows->indicators.size(), 2u);
    EXPECT_NE(arrows->indicators[1]->sprIndicator.Get(), nullptr);
    // The layout editor pairs the copy's elements with the real controls by position: same ids.
    const auto* editor = gui->gameObject()->GetComponentInChildren<BattleInterfaceBattlePage>(true);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->controls);
    EXPECT_EQ(editor->controls.Get(), gui->joystickManager->gameObject());
    ASSERT_NE(editor->Holder(), nullptr);
    ASSERT_EQ(editor->agentsFromControls.size(), editor->Holder()->battleInterfaceAgents.size());
    std::vector<std::string> controls;
    for (std::size_t i = 0; i < editor->agentsFromControls.size(); ++i) {
        ASSERT_TRUE(editor->agentsFromControls[i] && editor->Holder()->battleInterfaceAgents[i]);
        controls.push_back(editor->agentsFromControls[i]->gameObject()->name());
        EXPECT_EQ(editor->agentsFromControls[i]->id, editor->Holder()->battleInterfaceAgents[i]->id);
    }
    EXPECT_EQ(controls, (std::vector<std::string>{"MoveJoystick", "TurretJoystick", "Zoom"}));
    EXPECT_FALSE(editor->wrapper->activeSelf()) << "the battle's controls show until the editor is opened";
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "GUIPrefabs")) << "the templates read whole";
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "[TankIndicator]"));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "not found!"));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "Cannot find component"));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "no frame")) << "the sight's four frames are there";
}

}  // namespace
