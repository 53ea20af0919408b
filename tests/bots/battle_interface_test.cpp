// The title's battle interface in a battle: its window buttons open and close what they name when
// tapped where they are placed, the minimap shows the map's picture with every vehicle's icon where
// the vehicle's world position falls on it, and an effect bonus the own tank takes shows its cell
// counting down until the effect ends.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/sprite_collection.h"
#include "platform/ui/sprite_from_texture.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "src/battle/stat_table_link.h"
#include "src/battle_state/effect_parameter_type.h"
#include "src/core/upward_link.h"
#include "src/gui/widgets/state_event_sender.h"
#include "src/hud/indicators/minimap.h"
#include "src/hud/layout_editor/battle_interface_battle_page.h"
#include "src/hud/layout_editor/battle_interface_prefab_holder.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/shell/module_window_buttons.h"
#include "src/hud/table/battle_chat_commands.h"
#include "src/hud/table/battle_settings.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/bonus_dispatcher.h"
#include "src/weapons/bonus_info.h"
#include "src/weapons/ie_cell.h"
#include "src/weapons/ie_panel.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::BattleScene;

// Touch state is reset both before and after each test, so a finger left down by one test cannot
// reach the next. Enter brings a scene to the point where the own tank exists; Tap then works the
// interface through injected touches rather than by calling handlers, so a button's place and
// touch area are tested along with its action.
class BattleInterfaceTest : public kr_test::EngineTest {
protected:
    BattleInterfaceTest() {
        engine::Input::Reset();
        engine::Input::SetTouchSupported(true);
        // Tap turns world positions into pixels of this screen, so the size is fixed before any
        // test opens a scene.
        engine::Screen::SetResolution(960, 640, true);
    }
    ~BattleInterfaceTest() override { engine::Input::Reset(); }

    // Opens the map and waits for the own tank.
    void Enter(BattleScene& scene) {
        // A failed ASSERT returns from Enter only, not from the test that called it. Callers
        // therefore check HasFatalFailure() next, before they use the own tank.
        ASSERT_EQ(scene.Open(), "");
        ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr; }, 10.0f)) << "the own tank never spawned";
        scene.Run(0.5f);
    }

    // A finger down and up again on the item, where the interface's camera shows it.
    static void Tap(BattleScene& scene, const ui::UIItem& item) {
        // The touch goes to the item's transform position, so it works only when that point lies
        // within the item's touch area.
        const engine::Vector3 p = BattleGUI::Instance()->SpriteGuiCamera()->WorldToScreenPoint(item.transform()->position());
        engine::Input::InjectTouchBegin(7, {p.x, p.y});
        // A frame runs between press and release, so the interface sees the finger down before it
        // sees it lifted. Both touch calls use the same finger id, which makes them one tap.
        scene.Run(BattleScene::kFrame);
        engine::Input::InjectTouchEnd(7);
        // Two frames pass so that the release and what it triggers are handled before the caller
        // checks the result.
        scene.Run(2 * BattleScene::kFrame);
    }

    template <class T>
    static T* Find() {
        // True asks for inactive objects as well, so a window or module that is hidden at the time
        // is still found.
        return engine::FindObjectOfType<T>(true);
    }
};

TEST_F(BattleInterfaceTest, TheWindowButtonsOpenAndCloseWhatTheyNameByTaps) {
    // With no bots and no pilot, the injected taps are the only play on the interface.
    BattleScene scene(dataDir.Path() / "range", {.bots = 0, .pilot = false});
    Enter(scene);
    if (HasFatalFailure()) return;
    ASSERT_NE(BattleSettings::Instance(), nullptr);
    ASSERT_NE(BattleChatCommands::Instance(), nullptr);
    const ui::UIItem* settings = BattleSettings::Instance()->btnOpenSettings.Get();
    const ui::UIItem* commands = BattleChatCommands::Instance()->btnOpenCommands.Get();
    ASSERT_TRUE(settings != nullptr && commands != nullptr);
    const auto* settingsModule = Find<Module_ButtonOpenBattleSettings>();
    ASSERT_NE(settingsModule, nullptr);
    EXPECT_TRUE(settingsModule->IsActive()) << "shown once the own tank is there";
    EXPECT_TRUE(settings->gameObject()->activeInHierarchy());

    Tap(scene, *settings);
    EXPECT_TRUE(BattleSettings::OnScreen());
    Tap(scene, *settings);
    EXPECT_FALSE(BattleSettings::OnScreen());

    Tap(scene, *commands);
    EXPECT_TRUE(BattleChatCommands::OnScreen());
    // The quick commands are still open here, so this single tap has to open one window and close
    // the other.
    Tap(scene, *settings);
    EXPECT_TRUE(BattleSettings::OnScreen());
    EXPECT_FALSE(BattleChatCommands::OnScreen()) << "the settings close the quick commands";
    Tap(scene, *commands);
    EXPECT_TRUE(BattleChatCommands::OnScreen());
    EXPECT_FALSE(BattleSettings::OnScreen()) << "the quick commands close the settings";
    Tap(scene, *commands);
    EXPECT_FALSE(BattleChatCommands::OnScreen());

    // The settings open the layout editor, whose way back opens them again.
    const auto* editor = Find<BattleInterfaceBattlePage>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->btnOpenBattleInterfacePage && editor->btnBack && editor->wrapper);
    // Both windows are closed by now. This tap opens the settings, from which the next one opens
    // the editor.
    Tap(scene, *settings);
    Tap(scene, *editor->btnOpenBattleInterfacePage);
    // The editor component is found whether its page is open or not, so the wrapper's own active
    // flag tells which it is.
    EXPECT_TRUE(editor->wrapper->activeSelf());
    EXPECT_FALSE(BattleSettings::OnScreen());
    Tap(scene, *editor->btnBack);
    EXPECT_FALSE(editor->wrapper->activeSelf());
    EXPECT_TRUE(BattleSettings::OnScreen());
    Tap(scene, *settings);
    EXPECT_FALSE(BattleSettings::OnScreen());

    // No platform needs the statistics button: hidden, a tap on its place opens nothing; shown, as
    // its event lists may show it, it opens the table to quit and closes it again.
    auto* statsModule = Find<Module_ButtonOpenBattleStats>();
    ASSERT_NE(statsModule, nullptr);
    ASSERT_TRUE(statsModule->wrapper);
    // The search starts at the wrapper and includes inactive children, because the button is
    // hidden at this point.
    const auto* stats = statsModule->wrapper->gameObject()->GetComponentInChildren<ui::UIItem>(true);
    ASSERT_NE(stats, nullptr);
    EXPECT_FALSE(statsModule->IsActive());
    const StatTableLink& table = UpwardLink<StatTableLink>::Get();
    // A hidden item keeps its transform position, so the tap lands exactly where the button would
    // be.
    Tap(scene, *stats);
    EXPECT_FALSE(table.OnScreen());
    statsModule->SetActive(true);
    Tap(scene, *stats);
    EXPECT_TRUE(table.OnScreen());
    EXPECT_EQ(table.State(), StatTableState::Quit);
    Tap(scene, *stats);
    EXPECT_FALSE(table.OnScreen());
}

TEST_F(BattleInterfaceTest, TheMinimapPutsEachVehicleWhereItsWorldPositionFallsOnTheMap) {
    BattleScene scene(dataDir.Path() / "arizona", {.bots = 2, .pilot = true, .scene = "scnb_ug_arizona"});
    Enter(scene);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Bots().size() == 2; }, 20.0f)) << "the bots never came";
    // Three more seconds of battle pass, so the icons are judged after many updates and not just
    // as they were created.
    scene.Run(3.0f);

    // The corners are the map's scene data: the bottom-left one holds the top-right one at the extent.
    const engine::GameObject* bl = engine::GameObject::Find("MapCornerBL");
    const engine::GameObject* tr = engine::GameObject::Find("MapCornerTR");
    ASSERT_TRUE(bl != nullptr && tr != nullptr);
    EXPECT_NE(bl->GetComponent<MinimapCornerHighlight>(), nullptr);
    EXPECT_NE(tr->GetComponent<MinimapCornerHighlight>(), nullptr);
    // The extent is read below as the top-right corner's local position, which measures from the
    // bottom-left corner only while that corner is its parent.
    ASSERT_EQ(tr->transform()->parent(), bl->transform());

    Minimap* minimap = Minimap::Instance();
    ASSERT_NE(minimap, nullptr);
    ASSERT_TRUE(minimap->sprMap);
    EXPECT_TRUE(minimap->sprMap->gameObject()->activeInHierarchy()) << "the picture came from the bundle";
    const auto* picture = minimap->sprMap->GetComponent<ui::SpriteFromTexture>();
    ASSERT_NE(picture, nullptr);
    // The texture's name is "minimap_" followed by the scene's name.
    EXPECT_EQ(picture->TextureName(), "minimap_scnb_ug_arizona");
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "minimap"));

    // The picture's bottom-left point is the bottom-left corner of the map, its size the extent.
    const engine::Vector3 origin = bl->transform()->position();
    const engine::Vector3 extent = tr->transform()->localPosition();
    const engine::Vector2 size = minimap->sprMap->dimensions;
    // The sprite's position is taken as its centre, so half its size leads to the bottom-left
    // point: a 200 by 200 picture centred on (0, 0) starts at (-100, -100).
    const engine::Vector3 pictureBL = minimap->sprMap->transform()->position() - engine::Vector3(size.x, size.y, 0.0f) * 0.5f;
    std::vector<VehicleController*> vehicles = BattleScene::Bots();
    // Bots() leaves the own tank out, so it is added to have its icon checked in the same loop.
    vehicles.push_back(BattleScene::Own());
    for (const VehicleController* vehicle : vehicles) {
        ASSERT_NE(vehicle->data, nullptr);
        const MinimapTankIcon* icon = minimap->GetItem(vehicle->data->playerId);
        ASSERT_NE(icon, nullptr) << vehicle->data->playerName;
        ASSERT_TRUE(icon->image);
        const engine::Vector3 at = vehicle->transform()->position();
        // World x runs along the picture's width and world z along its height; the vehicle's
        // altitude plays no part. With an origin of -100 and an extent of 400, a vehicle at x = 0
        // is a quarter of the way across, 50 units from the left edge of a picture 200 wide.
        const float x = pictureBL.x + (at.x - origin.x) / extent.x * size.x;
        const float y = pictureBL.y + (at.z - origin.z) / extent.z * size.y;
        const engine::Vector3 shown = icon->image->transform()->position();
        // A frame's travel at most: the icon follows in the interface's update.
        EXPECT_NEAR(shown.x, x, 0.5f) << vehicle->data->playerName;
        EXPECT_NEAR(shown.y, y, 0.5f) << vehicle->data->playerName;
        const bool mine = vehicle == BattleScene::Own();
        EXPECT_EQ(icon->image->CurrentSprite()->name, mine ? "minimap_me" : "minimap_enemy");
        // The radar mark belongs to the own icon alone, so it must be off on the bots' icons.
        EXPECT_EQ(icon->radar->activeSelf(), mine);
    }
}

TEST_F(BattleInterfaceTest, AnAttackBonusRaisesTheTakersAttackWhileItsCellCountsDown) {
    BattleScene scene(dataDir.Path() / "arizona", {.bots = 0, .pilot = false, .scene = "scnb_ug_arizona"});
    Enter(scene);
    if (HasFatalFailure()) return;
    VehicleController* own = BattleScene::Own();
    ASSERT_NE(BonusDispatcher::Instance(), nullptr);
    ASSERT_NE(IEPanel::Instance(), nullptr);
    const float attack = own->GetParameterForCalc(EffectParameterType::Attack);
    // With an attack of zero the comparisons below would allow no difference and pass for a bonus
    // that did nothing.
    ASSERT_GT(attack, 0.0f);
    // The bonus appears at the own tank's position, so the tank takes it without having to drive.
    BonusDispatcher::Instance()->BonusSpawn("Bonus_Attack", own->transform()->position(), net::Network::AllocateViewId(),
                                            false, BonusInfo(0, -1, net::Network::Time(), 0));
    ASSERT_TRUE(scene.RunUntil([] { return IEPanel::Instance()->CellCount() == 1; }, 5.0f)) << "no effect cell";
    // The bonus adds half: an attack of 100 must become 150, give or take 1.
    EXPECT_NEAR(own->GetParameterForCalc(EffectParameterType::Attack), attack * 1.5f, attack * 0.01f);
    const IECell* cell = Find<IECell>();
    ASSERT_NE(cell, nullptr);
    // RunUntil stops as soon as the cell is there, so this reading is close to the full duration.
    // The checks below accept 11 to 15.
    const std::int32_t first = cell->Timer();
    EXPECT_GT(first, 10);
    EXPECT_LE(first, 15);
    scene.Run(4.0f);
    // The timer is a whole number, so four seconds may show as one step more or less: from 15 it
    // may read 10, 11 or 12.
    EXPECT_NEAR(cell->Timer(), first - 4, 1) << "the cell counts down";
    // At most 15 seconds were left at the first reading and four have passed, so 14 is ample. The
    // cell pointer is not used after this, since the cell may be gone once the count is 0.
    EXPECT_TRUE(scene.RunUntil([] { return IEPanel::Instance()->CellCount() == 0; }, 14.0f)) << "the cell stays";
    EXPECT_NEAR(own->GetParameterForCalc(EffectParameterType::Attack), attack, attack * 0.01f) << "the effect ends";
}

}  // namespace
