// The Ugrastan interface template: the root finds every part it looks up by path, the template
// carries every control and module with its references set, and touches on the controls placed in
// every title's interface reach the touch controller.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/sprite_from_texture.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_manager.h"
#include "src/battle_state/shell_type.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/core/event_payloads.h"
#include "src/data/bonus_type.h"
#include "src/data/game_data_core_link.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/data/settings.h"
#include "src/gui/widgets/mirror_controls.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/gui/widgets/progress_bar_sectored.h"
#include "src/hud/shell/module_gun_sight_yv.h"
#include "src/gui/widgets/state_event_sender.h"
#include "src/gui/widgets/tween_base.h"
#include "src/hud/controls/battle_consumable_button.h"
#include "src/hud/controls/fire_button_colors.h"
#include "src/hud/controls/fire_button_icons.h"
#include "src/hud/controls/fire_button_switcher_to_super_weapon.h"
#include "src/hud/controls/super_weapon_layer_vy.h"
#include "src/hud/flight_services_link.h"
#include "src/hud/shell/module_gun_sight_dq.h"
#include "src/data/game_catalogues.h"
#include "src/data/profile_garage.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/data/super_weapons_inventory.h"
#include "src/hud/controls/gui_control_sprite_groups.h"
#include "src/hud/controls/module_alarm_buttons.h"
#include "src/hud/controls/module_consumable_buttons.h"
#include "src/hud/controls/throttle_level.h"
#include "src/hud/controls/zoom_button.h"
#include "src/hud/indicators/attack_direction_indicator.h"
#include "src/hud/indicators/enemy_pointers.h"
#include "src/hud/indicators/minimap.h"
#include "src/hud/indicators/radar_controller.h"
#include "src/hud/indicators/tank_indicators.h"
#include "src/hud/hand_brake_button.h"
#include "src/hud/input/base_screen_control.h"
#include "src/hud/input/float_speed_xy_joystick.h"
#include "src/hud/input/joystick_controller.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/input/screen_controller.h"
#include "src/hud/layout_editor/battle_interface_agent.h"
#include "src/hud/layout_editor/battle_interface_battle_page.h"
#include "src/hud/layout_editor/battle_interface_prefab_holder.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/shell/module_bad_internet_sign.h"
#include "src/hud/shell/module_gun_sight_ug.h"
#include "src/hud/shell/module_team_count.h"
#include "src/hud/shell/module_window_buttons.h"
#include "src/hud/table/battle_chat_commands.h"
#include "src/hud/table/battle_chat_panel.h"
#include "src/hud/table/battle_settings.h"
#include "src/hud/table/notifier.h"
#include "src/core/game_state_lookup.h"
#include "src/core/input.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/hud/battle_gui_link.h"
#include "src/hud/vehicle_hud_link.h"
#include "src/startup/localization_file.h"
#include "src/startup/localizer.h"
#include "tests/hud/touch_hud.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"
#include "tests/testing/value_scope.h"

namespace {

using kr_test::EngineTest;
using kr_test::Placement;

// Here the template is instantiated active, so it wakes and the root performs its lookups. The
// test further down that checks the placed references keeps it asleep instead.
TEST_F(EngineTest, TheUgrastanInterfaceTemplateHoldsThePartsAtTheirPaths) {
    // Points the resources at the content folder of the source tree, so the real template is read
    // and an edit to the content can fail this test.
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    const auto hud = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Battle/BattleGUI_UG");
    ASSERT_NE(hud, nullptr);
    engine::Instantiate(*hud);
    Frames(1);
    BattleGUI* gui = BattleGUI::Instance();
    ASSERT_NE(gui, nullptr);
    // The cast checks the class as well as the presence: a sight of another title would give null
    // here.
    EXPECT_NE(dynamic_cast<Module_GunSightUG*>(gui->iGunSight()), nullptr);
    EXPECT_NE(gui->GuiCamera(), nullptr);
    EXPECT_NE(gui->SpriteGuiCamera(), nullptr);
    // The assertions on pointers stop the test before the lines that follow them dereference a
    // null.
    ASSERT_NE(gui->joystickManager.Get(), nullptr);
    EXPECT_EQ(gui->joystickManager->joysticks.size(), 1u) << "the movement stick";
    EXPECT_NE(gui->joystickManager->ScreenJoystick.Get(), nullptr) << "the floating aiming joystick";
    ASSERT_NE(gui->zoomButton.Get(), nullptr);
    // The zoom button can be reached through its own instance and through the root, and both ways
    // must end at the same item.
    EXPECT_EQ(ZoomButton::Instance()->UIItem(), gui->zoomButton.Get());
    ASSERT_NE(gui->lblStatusBar.Get(), nullptr);
    EXPECT_EQ(gui->StaticGunsight(), nullptr) << "a title with a sight module";
    ASSERT_NE(TankIndicators::Instance(), nullptr);
    EXPECT_NE(TankIndicators::Instance()->tankIndicatorPrefab, nullptr);
    ASSERT_NE(RadarController::Instance(), nullptr);
    EXPECT_NE(RadarController::Instance()->radarPointPrefab, nullptr);
    // The parts below are looked for under the root and not through an instance, and the pointers
    // they copy their objects from must be set.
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
    // The object the editor hides while it is open has to be the joystick manager's. With another
    // object here the real controls would stay on screen beside the copy.
    EXPECT_EQ(editor->controls.Get(), gui->joystickManager->gameObject());
    ASSERT_NE(editor->Holder(), nullptr);
    // The loop below reads both lists with one index, so unequal lengths must end the test first.
    ASSERT_EQ(editor->agentsFromControls.size(), editor->Holder()->battleInterfaceAgents.size());
    std::vector<std::string> controls;
    for (std::size_t i = 0; i < editor->agentsFromControls.size(); ++i) {
        ASSERT_TRUE(editor->agentsFromControls[i] && editor->Holder()->battleInterfaceAgents[i]);
        controls.push_back(editor->agentsFromControls[i]->gameObject()->name());
        // Compares the ids pair by pair. If two elements changed places in one list only, a stored
        // position would go to one control in the copy and to a different one in the battle.
        EXPECT_EQ(editor->agentsFromControls[i]->id, editor->Holder()->battleInterfaceAgents[i]->id);
    }
    // The names also catch a change of order made in both lists at once, which the id comparison
    // would let through. The extra parentheses keep the commas inside the braces from being taken
    // as macro arguments.
    EXPECT_EQ(controls, (std::vector<std::string>{"MoveJoystick", "TurretJoystick", "Zoom"}));
    EXPECT_FALSE(editor->wrapper->activeSelf()) << "the battle's controls show until the editor is opened";
    // The checks above follow only some of the references, so the log is searched for the messages
    // that tell of the others. Each search looks for a part of a message, not for the whole line.
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "GUIPrefabs")) << "the templates read whole";
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "[TankIndicator]"));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "not found!"));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "Cannot find component"));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "no frame")) << "the sight's four frames are there";
}

// What each part of the interface must have set to work, by the class the content names.
std::string FireButtonSet(engine::Component& c) {
    // The static cast is not verified at run time. It holds because the table below registers this
    // check under the class name it casts to, so a check must not be moved to an entry of another
    // class.
    const auto& button = static_cast<FireButtonLK&>(c);
    if (!button.fireButton || !button.sprFireButton || !button.sprIcon || !button.sprGlow) return "a reference is missing";
    // The hit box has to sit on the same object as the item, since GetComponent does not look at
    // children.
    return button.fireButton->GetComponent<ui::HitBox>() != nullptr ? "" : "its item has no hit box";
}

std::string StickSet(engine::Component& c) {
    const auto& stick = static_cast<JoystickController&>(c);
    // Both sprites are tested before the ring is dereferenced on the next line.
    if (!stick.boundingSprite || !stick.sprJoystickLevel) return "no ring or knob";
    if (stick.boundingSprite->GetComponent<ui::UIItem>() == nullptr || stick.boundingSprite->GetComponent<ui::HitBox>() == nullptr)
        return "the ring is no touch area";
    // The screen axes are the aiming joystick's.
    return stick.horizontalAxisKey == "Move Axis X" && stick.verticalAxisKey == "Move Axis Y" ? "" : "not the movement axes";
}

// Each lesson's group names the sprites of its control; hiding them all hides the stick and the fire button.
std::string SpriteGroupsSet(engine::Component& c) {
    // Five lists are gone through by address, so the loop copies none of them.
    const auto& groups = static_cast<GUIControlSpriteGroups&>(c);
    for (const auto* group : {&groups.moveJoystickSprites, &groups.primaryFireBtnSprites, &groups.gunSightCircleSprites,
                              &groups.zoomSprites, &groups.superWeaponSprites}) {
        // A list with a null entry is reported in the same words as an empty one, so look for a
        // lost reference too when this message appears.
        if (group->empty() || std::ranges::any_of(*group, [](const auto& sprite) { return !sprite; })) return "an empty group";
    }
    if (groups.consumableButtonsForTouchInterface.size() != 3) return "not the three consumable slots";
    const auto* stick = c.gameObject()->GetComponentInChildren<JoystickController>(true);
    // The first sprite of the movement group must be the very ring of the stick, not another
    // sprite like it. Index 0 exists because the loop above has already returned on an empty list.
    if (stick == nullptr || groups.moveJoystickSprites[0].Get() != stick->boundingSprite.Get()) return "not the stick's ring";
    return "";
}

std::string AlarmSet(engine::Component& c) {
    // Every slot needs its own alarm background, and the count is checked first so that a list
    // with too few slots is not passed by the loop.
    const auto& alarm = static_cast<Module_AlarmButtons&>(c);
    if (alarm.battleConsumableButtons.size() != 3) return "not the three consumable slots";
    for (const auto& button : alarm.battleConsumableButtons) {
        if (!button || !button->bgForAlarm) return "a slot without its alarm background";
        // Asks for the object's own flag. The whole template hangs under an inactive holder during
        // this check, so a question about the whole hierarchy would find every background hidden.
        if (button->bgForAlarm->gameObject()->activeSelf()) return "an alarm background shown before a launch";
    }
    return "";
}

std::string ScreenJoystickSet(engine::Component& c) {
    // The joystick has two looks, one for all axes and one for a single axis, and each needs its
    // back circle and its front button.
    const auto& joystick = static_cast<FloatSpeedXYJoystick&>(c);
    if (!joystick.upLeft || !joystick.downRight || !joystick.allAxis || !joystick.oneAxis) return "no corner or look";
    if (!joystick.backCircleAllAxis || !joystick.frontButtonAllAxis || !joystick.backCircleOneAxis || !joystick.frontButtonOneAxis)
        return "a look without its sprites";
    // Tells the aiming joystick from the movement stick, whose horizontal axis is "Move Axis X".
    // Only the horizontal key is compared here.
    return joystick.horizontalAxisKey == "Screen Axis X" ? "" : "not the screen axes";
}

// Shared by the ping and odometer entries, which need a text on their own object.
std::string LabelSet(engine::Component& c) {
    return c.GetComponent<ui::TextMesh>() != nullptr ? "" : "no label";
}

std::string ConsumableButtonSet(engine::Component& c) {
    // All five references are tested together, so the message does not say which one is lost.
    const auto& button = static_cast<BattleConsumableButton&>(c);
    if (!button.uiitem || !button.sprite || !button.lblCount || !button.countWrapper || !button.bar) return "a reference is missing";
    return button.uiitem->GetComponent<ui::HitBox>() != nullptr ? "" : "its item has no hit box";
}

// A window button's module shows a clickable item in its wrapper.
std::string WindowButtonSet(engine::Component& c) {
    // Casts to the common base, which lets one check serve both the commands' neighbours, the
    // settings and the statistics buttons.
    const auto& module = static_cast<InterfaceModuleBase&>(c);
    if (!module.wrapper) return "no wrapper";
    // Inactive children are searched as well, because a wrapper may be switched off in the
    // template. The first item found is the one that has to carry the hit box.
    const auto* item = module.wrapper->gameObject()->GetComponentInChildren<ui::UIItem>(true);
    return item != nullptr && item->GetComponent<ui::HitBox>() != nullptr ? "" : "no touchable button in its wrapper";
}

// Pairs a class name from the content with the check its component must pass. An entry with empty
// braces has no check of its own and asks only that the class be placed. The list is built on the
// first call and then shared.
const std::vector<Placement>& InterfaceTable() {
    static const std::vector<Placement> table = {
        {"BattleGUI",
         [](engine::Component& c) {
             const auto& buttons = static_cast<BattleGUI&>(c).FireButtons();
             // Both the key and its value are tested, since the map could hold the plain shell
             // with a null button.
             const auto usual = buttons.find(ShellType::Usual);
             return usual != buttons.end() && usual->second ? "" : "no fire button of the plain shell";
         }},
        {"UIManager", {}},
        {"UICamera", {}},
        {"Module_GunSightUG", {}},
        {"GUIControlSpriteGroups", SpriteGroupsSet},
        {"FloatSpeedXYJoystick", ScreenJoystickSet},
        {"DeadZoneObjectChangeStateSender", {}},
        {"Battle2DSoundItem", {}},
        {"Module_AlarmButtons", AlarmSet},
        {"PingShow", LabelSet},
        {"Odometer", LabelSet},
        {"JoystickManager",
         [](engine::Component& c) {
             // A listed stick is not enough: Stick(0) has to give a stick component, because the
             // touch tests below read their axis names from it.
             return static_cast<JoystickManager&>(c).Stick(0) != nullptr ? "" : "its first stick has no stick component";
         }},
        {"JoystickController", StickSet},
        {"ZoomButton", {}},
        {"FireButtonLK", FireButtonSet},
        {"Module_ConsumableButtons",
         [](engine::Component& c) {
             const auto& module = static_cast<Module_ConsumableButtons&>(c);
             if (!module.wrapper) return "no wrapper";
             // Three ordinary slots and one for a super weapon make up the four
             // BattleConsumableButton objects counted in the test that uses this table.
             return module.buttonsForTouchInterface.size() == 3 && module.superWeaponsButtonsForTouchInterface.size() == 1
                        ? ""
                        : "not three consumable slots and a super weapon";
         }},
        {"BattleConsumableButton", ConsumableButtonSet},
        {"SelfTankProgressBars", {}},
        {"IEPanel", {}},
        {"Module_TurretRotationIndicator", {}},
        {"ZoomScreen", {}},
        {"DamageEffectScreen", {}},
        {"TankIndicators", {}},
        {"EnemyPointers", {}},
        {"AttackDirectionIndicatorMultiManager", {}},
        {"RadarController", {}},
        {"Module_TeamCount",
         [](engine::Component& c) {
             const auto& module = static_cast<Module_TeamCount&>(c);
             return module.wrapper && module.ourTeamCountLabels.size() == 1 && module.enemyTeamCountLabels.size() == 1
                        ? ""
                        : "no wrapper or not one label a team";
         }},
        {"Notifier",
         [](engine::Component& c) {
             const auto& notifier = static_cast<Notifier&>(c);
             // The three parts of the bonus notice are needed together: the object that is shown,
             // its text above and its picture below.
             if (!notifier.bonusNotify.instance || !notifier.bonusNotify.topText || !notifier.bonusNotify.bottomSprite)
                 return std::string("no notice object, text or picture");
             // The explicit std::string matters. One return below joins two texts and yields a
             // string, and a lambda without a declared return type needs the same type from every
             // return.
             if (!notifier.outOfMapNotify) return std::string("no out-of-map warning");
             // Twelve names are required, one more than the bonuses shown one after another in the
             // last test: "Kill" is asked for only here.
             for (const char* name : {"Silver", "Gold", "Experience", "Fuel", "Reload", "Boost", "Attack", "Landmine",
                                      "Health", "GoldRush", "MissileShell", "Kill"}) {
                 if (std::ranges::none_of(notifier.bonusesData, [&](const auto& entry) { return entry.name == name; }))
                     return std::string("no notice for ") + name;
             }
             return std::string();
         }},
        {"BattleChatPanel",
         [](engine::Component& c) {
             const auto& panel = static_cast<BattleChatPanel&>(c);
             if (!panel.wrapper || !panel.itemsParent || panel.itemTemplate == nullptr) return "no wrapper, parent or item template";
             // Without icons for the shells the list is empty, and that is reported apart from the
             // missing references.
             return panel.shellsData.empty() ? "no shell icons" : "";
         }},
        {"BattleChatCommands",
         [](engine::Component& c) {
             const auto& commands = static_cast<BattleChatCommands&>(c);
             if (!commands.wrapper || !commands.btnOpenCommands) return "no wrapper or opening button";
             // One button for each command from `Attack` to `Thanks`; `Killing` marks kill lines and is none.
             std::vector<std::int32_t> ids;
             // Includes inactive buttons, as the window with the commands may be closed in the
             // template.
             for (const BattleChatCommandItem* item : commands.gameObject()->GetComponentsInChildren<BattleChatCommandItem>(true))
                 ids.push_back(static_cast<std::int32_t>(item->id));
             // The buttons come in the order of the hierarchy, which need not be that of the
             // commands. Sorted, they can be compared with one list that shows gaps, doubles and
             // extras alike: 0, 1, 2, 2, 4, 5 fails.
             std::ranges::sort(ids);
             return ids == std::vector<std::int32_t>{0, 1, 2, 3, 4, 5} ? "" : "not the six commands";
         }},
        {"BattleSettings",
         [](engine::Component& c) {
             const auto& window = static_cast<BattleSettings&>(c);
             if (!window.wrapper || !window.musicVolumeScrollbar || !window.soundVolumeScrollbar) return "no window or volume bars";
             if (!window.btnOpenSettings) return "no opening button";
             // A bar that exists but has no item would be drawn and still ignore the finger. The
             // bars themselves were tested two lines above, so they can be dereferenced.
             if (!window.musicVolumeScrollbar->barUIItem || !window.soundVolumeScrollbar->barUIItem) return "a volume bar takes no touch";
             return window.voiceDisabled && window.backwardInversion ? "" : "no voice or inversion toggle";
         }},
        {"Module_BadInternetSign",
         [](engine::Component& c) {
             const auto& sign = static_cast<Module_BadInternetSign&>(c);
             // The sign needs something to show and something to animate it.
             return sign.wrapper && sign.tweenScript ? "" : "no wrapper or animation";
         }},
        {"Module_ButtonOpenBattleCommands",
         [](engine::Component& c) {
             const auto& module = static_cast<Module_ButtonOpenBattleCommands&>(c);
             if (!module.wrapper || !module.activationScript || !module.delayProgressBar) return "no wrapper, look or bar";
             // The module has to stand somewhere below the quick commands, since it works on the
             // button that they own.
             const BattleChatCommands* commands = c.gameObject()->GetComponentInParent<BattleChatCommands>();
             if (commands == nullptr || !commands->btnOpenCommands) return "not the quick commands' opening button";
             // The script that changes the button's look must be on the same object as the button
             // the commands open with. On another object the look would change in one place and
             // the touch be taken in another.
             return module.activationScript->gameObject() == commands->btnOpenCommands->gameObject() ? "" : "its look is not on the button";
         }},
        {"Module_ButtonOpenBattleSettings", WindowButtonSet},
        {"Module_ButtonOpenBattleStats", WindowButtonSet},
        {"Minimap",
         [](engine::Component& c) {
             const auto& minimap = static_cast<Minimap&>(c);
             // The map sprite must be set before its texture component and its measures are read
             // below.
             if (!minimap.wrapper || !minimap.itemsParent || !minimap.sprMap || minimap.itemPrefab == nullptr)
                 return "no wrapper, icon parent, map sprite or icon template";
             if (minimap.sprMap->GetComponent<ui::SpriteFromTexture>() == nullptr) return "the map sprite takes no texture";
             // The icons are placed from the picture's top-right corner.
             const engine::Vector3 corner = minimap.sprMap->transform()->position() +
                                            engine::Vector3(minimap.sprMap->dimensions.x, minimap.sprMap->dimensions.y, 0.0f) * 0.5f;
             const engine::Vector3 parent = minimap.itemsParent->position();
             // Compares x and y with a tolerance of 0.01 for rounding. The depth is left out, so
             // the icons' parent may lie before or behind the map.
             return std::abs(parent.x - corner.x) < 0.01f && std::abs(parent.y - corner.y) < 0.01f ? "" : "the icons' origin is not the map's corner";
         }},
    };
    return table;
}

TEST_F(EngineTest, TheUgrastanInterfaceTemplateCarriesItsControlsAndModules) {
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    const auto hud = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Battle/BattleGUI_UG");
    ASSERT_NE(hud, nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // The inactive holder keeps the template from waking. The references are then judged as the
    // content sets them, before any code of the parts could fill or change them.
    holder->SetActive(false);
    const auto placed = kr_test::PlacedComponents({engine::Instantiate(*hud, holder->transform())});
    // Each missing part is a failure of its own and the loop goes on, so one run lists all of
    // them.
    for (const std::string& missing : kr_test::MissingPlacements(placed, InterfaceTable())) ADD_FAILURE() << missing;
    // Three consumable slots and the super weapon's slot.
    EXPECT_EQ(placed.count("BattleConsumableButton"), 4u);
    EXPECT_EQ(placed.count("Battle2DSoundItem"), 5u) << "the fire button and the four slots click";
}

// The template as it wakes in a battle, with the project's input configuration.
class PlacedInterfaceTest : public EngineTest, public kr_test::TouchInput {
protected:
    PlacedInterfaceTest() {
        // The input state is static and outlives a test, so it is cleared before the touch
        // settings are made and again in the destructor.
        engine::Input::Reset();
        engine::Input::SetTouchSupported(true);
        // Touches are given in pixels, so the size of the screen is fixed. The drag test below
        // relies on it for its centre at (480, 320).
        engine::Screen::SetResolution(960, 640, true);
        ui::UIManager::SetUseMultiTouch(true);  // as the battle sets it
        engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    }
    // Leaves no finger down and no touch setting behind for the test that runs next.
    ~PlacedInterfaceTest() override { engine::Input::Reset(); }

    // Settings that the interface reads while waking, such as the title or a preference, have to
    // be made before this call. A failed assertion leaves only this helper, and the test that
    // called it goes on.
    void Place(const char* path) {
        const auto hud = engine::Resources::Load<engine::ObjectTemplate>(path);
        ASSERT_NE(hud, nullptr) << path;
        engine::Instantiate(*hud);
        // Lets the interface live through one frame before a test touches it.
        Frames(1);
    }

    // A finger down on `c` that moves 30 pixels right and up, a frame each.
    void PullUpRight(int finger, const engine::Component& c) {
        // The press and the move need a frame each, so the control first sees where the finger
        // went down and then how far it was pulled. The finger stays down and the caller has to
        // lift it.
        const engine::Vector2 from = ScreenOf(c);
        engine::Input::InjectTouchBegin(finger, from);
        Frames(1);
        engine::Input::InjectTouchMove(finger, {from.x + 30.0f, from.y + 30.0f});
        Frames(1);
    }
    static engine::Vector2 ScreenOf(const engine::Component& c) {
        // Components are placed in world units and touches in pixels, so the position goes through
        // the camera that draws the sprites. An interface must be placed already, because the
        // camera is taken from the BattleGUI instance.
        const engine::Vector3 p = BattleGUI::Instance()->SpriteGuiCamera()->WorldToScreenPoint(c.transform()->position());
        return {p.x, p.y};
    }
    engine::Prefs prefs{dataDir.Path()};
};

// Every title's interface: touches on its placed stick and fire button reach the elements the
// vehicle's actions read, as the autopilot's fingers do.
class TitleInterfaceTouchTest : public PlacedInterfaceTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TitleInterfaceTouchTest, TheStickAndTheFireButtonWriteTheTouchController) {
    Place(GetParam());
    BattleGUI* gui = BattleGUI::Instance();
    ASSERT_NE(gui, nullptr);
    ASSERT_NE(gui->joystickManager.Get(), nullptr);
    // The axis names are taken from the placed stick and not written here, so the same test serves
    // titles whose sticks may name them differently.
    const JoystickController* stick = gui->joystickManager->Stick(0);
    ASSERT_NE(stick, nullptr);
    const engine::Vector2 ring = ScreenOf(*stick->boundingSprite);
    // The finger goes down in the middle of the ring, so the later offset is the full deflection
    // of the stick.
    engine::Input::InjectTouchBegin(1, ring);
    Frames(1);
    // A pull to the ring's edge on the right and half way down.
    const float units = BattleGUI::Instance()->SpriteGuiCamera()->UnitsPerPixel();
    // The ring's half width less its border is the travel in world units, and dividing by the
    // units per pixel turns it into pixels. With a half width of 110, a border of 10 and 0.5 units
    // per pixel the reach is 200 pixels.
    const float reach = (stick->boundingSprite->GetBounds().extents.x - stick->trimmedBorder) / units;
    // Down is negative in y. The pull of 0.8 and 0.5 has a length of about 0.94, which stays
    // inside the ring's circle, so both axes can be expected unshortened.
    engine::Input::InjectTouchMove(1, {ring.x + reach * 0.8f, ring.y - reach * 0.5f});
    Frames(1);
    // The tolerance leaves room for rounding between pixels and units.
    EXPECT_NEAR(Axis(stick->horizontalAxisKey), 0.8f, 0.02f);
    EXPECT_NEAR(Axis(stick->verticalAxisKey), -0.5f, 0.02f);

    const auto usual = gui->FireButtons().find(ShellType::Usual);
    ASSERT_NE(usual, gui->FireButtons().end());
    // A second finger presses fire while the first still holds the stick, which needs the
    // multi-touch setting made by the fixture.
    engine::Input::InjectTouchBegin(2, ScreenOf(*usual->second->fireButton));
    Frames(1);
    EXPECT_TRUE(Button("Fire Usual"));
    EXPECT_NE(Axis(stick->horizontalAxisKey), 0.0f) << "the stick's finger still holds it";
    engine::Input::InjectTouchEnd(2);
    engine::Input::InjectTouchEnd(1);
    // One frame is enough for both lifted fingers: the button is released and the axis is back at
    // exactly 0.
    Frames(1);
    EXPECT_FALSE(Button("Fire Usual"));
    EXPECT_EQ(Axis(stick->horizontalAxisKey), 0.0f);
}

// Ugrastan's touch aiming: a drag that begins off the controls turns the turret, a pull on the
// stick drives without turning it, and the stick's or the fire button's touch never aims.
// Acts as another title's build for the life of the object.
struct TitleScope {
    explicit TitleScope(Game game) { GameTitles::SetCurrentGame(game); }
    ~TitleScope() { GameTitles::SetCurrentGame(saved); }
    // This initialiser runs before the constructor's body, so the title is remembered before the
    // new one is set.
    Game saved = GameTitles::CurrentGame();
};

// The program's cameras of the battle interface, found as `GameData` finds them once it has woken.
struct BattleCameras : GameStateLookup {
    BattleCameras() {
        // The address of the member can be handed out here because members are built before the
        // body. Both links hold plain addresses, so this object must stay alive and in its place
        // while they are installed.
        UpwardLink<BattleGuiCameras>::Install(&cameras);
        UpwardLink<GameStateLookup>::Install(this);
    }
    ~BattleCameras() override {
        // The links are taken back in reverse order and set to null, not to an earlier value. Two
        // of these objects must not overlap, or the end of one would unhook the other.
        UpwardLink<GameStateLookup>::Install(nullptr);
        UpwardLink<BattleGuiCameras>::Install(nullptr);
    }
    // The camera is looked up at each call and not kept. This object is made before the interface
    // is placed, when there is no camera to remember yet.
    ui::UICamera* SpriteGuiCamera() const override { return GameData::CurSceneSpriteGuiCamera(); }
    render::Camera* GuiCamera() const override { return GameData::CurSceneGuiCamera(); }
    BattleGuiCamerasLink cameras;
};

// Another title's build with the program's interface cameras and the input category its game data
// names, for the life of the object.
struct TitleInput {
    // The title is set first, being the first member declared, then the cameras are installed, and
    // the lookup link comes last when gameData exists.
    explicit TitleInput(Game game) : title(game) { UpwardLink<TitleLookup>::Install(&gameData); }
    // Runs before the members are destroyed, so the link is cut while gameData still lives. The
    // cameras go next and the former title returns at the very end.
    ~TitleInput() { UpwardLink<TitleLookup>::Install(nullptr); }
    const TitleScope title;
    const BattleCameras cameras;
    GameDataCoreLink gameData;
};

TEST_F(PlacedInterfaceTest, ADragOffTheControlsTurnsTheTurretAndTheStickOnlyDrives) {
    // Both helpers stand before Place so that the interface wakes under this title, and they undo
    // their settings when the test ends.
    const TitleScope title(Game::Ugrastan);
    const BattleCameras cameras;
    Place("Ugrastan/GUIPrefabs/Battle/BattleGUI_UG");
    BattleGUI* gui = BattleGUI::Instance();
    ASSERT_NE(gui, nullptr);
    const JoystickController* stick = gui->joystickManager->Stick(0);
    ASSERT_NE(stick, nullptr);
    const engine::Vector2 centre(480.0f, 320.0f);
    engine::Input::InjectTouchBegin(1, centre);
    Frames(1);
    // A press alone has no direction. The frame between press and move gives the floating joystick
    // its starting point, and the 60 pixels to the right are measured from there.
    engine::Input::InjectTouchMove(1, {centre.x + 60.0f, centre.y});
    Frames(1);
    EXPECT_GT(Kroval::Input::GetAxis("Turret Rotation"), 0.0f);
    // The same drag must not steer the vehicle: turning the turret and turning the hull are
    // separate axes.
    EXPECT_EQ(Kroval::Input::GetAxis("Turn Left/Right"), 0.0f);
    engine::Input::InjectTouchEnd(1);
    Frames(1);
    // A lifted finger must bring the turret's axis back to exactly 0, or the turret would go on
    // turning.
    EXPECT_EQ(Kroval::Input::GetAxis("Turret Rotation"), 0.0f);

    PullUpRight(2, *stick->boundingSprite);
    EXPECT_GT(Kroval::Input::GetAxis("Turn Left/Right"), 0.0f);
    EXPECT_GT(Kroval::Input::GetAxis("Move Forward/Backward"), 0.0f);
    EXPECT_EQ(Kroval::Input::GetAxis("Turret Rotation"), 0.0f) << "the ring is a dead zone of the aiming joystick";
    // No frame follows here, so this lift and the next finger's press are handled in the same one.
    engine::Input::InjectTouchEnd(2);

    const auto usual = gui->FireButtons().find(ShellType::Usual);
    ASSERT_NE(usual, gui->FireButtons().end());
    const engine::Vector2 fire = ScreenOf(*usual->second->fireButton);
    engine::Input::InjectTouchBegin(3, fire);
    Frames(1);
    // The finger slides 40 pixels to the left while it holds the button. This would turn the
    // turret if the aiming joystick took the touch, and the button must stay held all the same.
    engine::Input::InjectTouchMove(3, {fire.x - 40.0f, fire.y});
    Frames(1);
    EXPECT_TRUE(Button("Fire Usual"));
    EXPECT_EQ(Kroval::Input::GetAxis("Turret Rotation"), 0.0f);
    engine::Input::InjectTouchEnd(3);
    Frames(1);
}

// The ship title's stick is the gear and rudder buttons: each held button is its ship action, and
// the gear buttons switch off at the ends of the gears.
TEST_F(PlacedInterfaceTest, TheDolquayStickIsTheGearAndRudderButtons) {
    // The actions are read through Kroval::Input, which needs the title's input category as well
    // as the title itself, hence the fuller helper.
    const TitleInput title(Game::Dolquay);
    Place("Dolquay/GUIPrefabs/Battle/BattleGUI_DQ");
    BattleGUI* gui = BattleGUI::Instance();
    ASSERT_NE(gui, nullptr);
    JoystickController* stick = gui->joystickManager->Stick(0);
    ASSERT_NE(stick, nullptr);
    // In this title the stick works through its buttons and gives no axes, so the test reads
    // actions instead.
    EXPECT_FALSE(JoystickController::IsUseAxes());
    const struct {
        ActivatedUpDownButton* button;
        const char* action;
    } buttons[] = {{stick->btnUp.Get(), "Upshift"},
                   {stick->btnDown.Get(), "Downshift"},
                   {stick->btnLeft.Get(), "Steering Left"},
                   {stick->btnRight.Get(), "Steering Right"}};
    for (const auto& b : buttons) {
        ASSERT_NE(b.button, nullptr) << b.action;
        engine::Input::InjectTouchBegin(1, ScreenOf(*b.button));
        Frames(1);
        EXPECT_TRUE(Kroval::Input::GetButton(b.action)) << b.action;
        for (const auto& other : buttons) {
            // Compares the addresses of the texts, not their letters. That is enough here, because
            // both come from the same table and its four texts differ.
            if (other.action != b.action) {
                EXPECT_FALSE(Kroval::Input::GetButton(other.action)) << other.action;
            }
        }
        engine::Input::InjectTouchEnd(1);
        Frames(1);
        EXPECT_FALSE(Kroval::Input::GetButton(b.action)) << b.action;
    }
    // Sends the current gear and its limit as the game's gear event does, and only to local
    // listeners. The payload lives on this call's stack, so it must be used before Send returns.
    const auto gear = [](std::int32_t now, std::int32_t limit) {
        EventInfo_II switched(now, limit);
        Dispatcher::Send(EventId::GearSwitched, &switched, Dispatcher::EventTargetType::Local);
    };
    gear(3, 3);
    EXPECT_FALSE(stick->btnUp->Activated()) << "the top gear";
    EXPECT_TRUE(stick->btnDown->Activated());
    // Gear and limit are equal here as they are at the top gear, yet the up button must be on
    // again. Equal numbers alone are no end of the gears: at 0 one can still shift up.
    gear(0, 0);
    EXPECT_TRUE(stick->btnUp->Activated());
    // The same equality below zero is the end in reverse, so the down button goes off and the up
    // button stays on.
    gear(-1, -1);
    EXPECT_FALSE(stick->btnDown->Activated()) << "the last reverse gear";
    EXPECT_TRUE(stick->btnUp->Activated());
}

// The car title's interface drives the car by touch: the stick is its steering and throttle, the
// pedal its "Brake" action and the hand brake the button its driving step asks for, each held only
// under its finger.
TEST_F(PlacedInterfaceTest, TheCarsStickPedalAndHandBrakeReachWhatTheCarReads) {
    const TitleInput title(Game::Dunmire);
    Place("Dunmire/GUIPrefabs/Battle/BattleGUI_DN");
    BattleGUI* gui = BattleGUI::Instance();
    ASSERT_NE(gui, nullptr);
    const JoystickController* stick = gui->joystickManager->Stick(0);
    ASSERT_NE(stick, nullptr);
    // A pull to the right and up must give both steering and throttle, so one gesture checks the
    // two axes.
    PullUpRight(1, *stick->boundingSprite);
    EXPECT_GT(Kroval::Input::GetAxis("Turn Left/Right"), 0.0f);
    EXPECT_GT(Kroval::Input::GetAxis("Move Forward/Backward"), 0.0f);
    engine::Input::InjectTouchEnd(1);
    Frames(1);

    const auto* screenController = engine::FindObjectOfType<Kroval::ScreenControls::ScreenController>();
    ASSERT_NE(screenController, nullptr);
    // The pedal is taken as the first of the screen controller's buttons, which is clear only
    // while there is exactly one.
    ASSERT_EQ(screenController->buttons.size(), 1u);
    const Kroval::ScreenControls::BaseScreenControl* pedal = screenController->buttons.front().guiButton.Get();
    ASSERT_NE(pedal, nullptr);
    const HandBrakeButton* handBrake = HandBrakeButton::Instance();
    // The instance is tested before its button, and the order of the && keeps a null instance from
    // being dereferenced.
    ASSERT_TRUE(handBrake != nullptr && handBrake->btnHandBrake);
    // The hand brake is asked for through the link on the car's side, so the path from the touch
    // to the vehicle is tested and not just the button's own state.
    VehicleHudLink carSide;
    const auto brake = [] { return Kroval::Input::GetButton("Brake"); };
    // Holds carSide by reference, so carSide is declared before the table that keeps this
    // function.
    const auto handBrakeHeld = [&carSide] { return carSide.HandBrakePressed(); };
    // Each row names a control, the reading it must raise and the reading it must leave alone. The
    // two rows hold the same readings the other way round, so a pedal that also pulled the hand
    // brake would fail.
    const struct {
        const engine::Component* button;
        std::function<bool()> held;
        std::function<bool()> other;
    } controls[] = {{pedal, brake, handBrakeHeld}, {handBrake->btnHandBrake.Get(), handBrakeHeld, brake}};
    for (const auto& control : controls) {
        engine::Input::InjectTouchBegin(2, ScreenOf(*control.button));
        Frames(1);
        EXPECT_TRUE(control.held()) << control.button->gameObject()->name();
        EXPECT_FALSE(control.other()) << control.button->gameObject()->name();
        engine::Input::InjectTouchEnd(2);
        Frames(1);
        EXPECT_FALSE(control.held()) << control.button->gameObject()->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleInterfaceTouchTest,
                         ::testing::Values("Ugrastan/GUIPrefabs/Battle/BattleGUI_UG", "Lokmara/GUIPrefabs/Battle/BattleGUI_LK",
                                           "Zundrak/GUIPrefabs/Battle/BattleGUI_ZK", "Polvane/GUIPrefabs/Battle/BattleGUI_PV",
                                           "Quibbit/GUIPrefabs/Battle/BattleGUI_QB"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The name of each run is the path up to its first slash, such as
                             // "Ugrastan". The whole path could not be used, because a test name
                             // may hold only letters, digits and underscores, and the names must
                             // differ from one another.
                             const std::string path = info.param;
                             return path.substr(0, path.find('/'));
                         });

// Gorvint's interface follows the control mode: the second stick without slider control, the
// throttle with it, each mode's control positions, and a change in the settings at once.
TEST_F(PlacedInterfaceTest, TheHelicopterInterfaceSwapsItsSecondStickForTheThrottleByTheControlMode) {
    const TitleScope title(Game::Gorvint);
    // Keeps the player's setting and puts it back at the end, since it is static and the test
    // changes it three times.
    const kr_test::ValueScope slider(ProfileInfo::isSliderControl);
    // Set before Place, so the interface wakes in the mode with two sticks.
    ProfileInfo::isSliderControl = false;
    Place("Gorvint/GUIPrefabs/Battle/BattleGUI_GV");
    BattleGUI* gui = BattleGUI::Instance();
    ASSERT_NE(gui, nullptr);
    ASSERT_GE(gui->joystickManager->joysticks.size(), 2u);
    engine::GameObject* second = gui->joystickManager->joysticks[1].Get();
    ASSERT_NE(second, nullptr);
    // The search includes inactive objects, because the throttle is switched off in this mode and
    // would not be found otherwise.
    const auto* level = gui->gameObject()->GetComponentInChildren<ThrottleLevel>(true);
    ASSERT_NE(level, nullptr);
    engine::GameObject* throttle = level->gameObject();
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(throttle->activeSelf());

    engine::GameObject* moved = gui->joystickManager->Stick(0)->gameObject();
    // Replaces the positions of the template with two made up for the test, one for each mode. The
    // check then does not depend on the numbers in the content and the two places are surely
    // different.
    gui->differentControlModesJoyCoords = {{"joysticks", {{moved, {-600.0f, -280.0f, 0.0f}}}},
                                           {"slider", {{moved, {-500.0f, -250.0f, 0.0f}}}}};
    ProfileInfo::isSliderControl = true;
    // Changing the flag does nothing by itself. The event that the settings were submitted makes
    // the interface read it again, without being placed anew.
    Dispatcher::SendLocalEvent(EventId::SettingsSubmited, nullptr);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(throttle->activeSelf());
    EXPECT_EQ(moved->transform()->localPosition(), (engine::Vector3{-500.0f, -250.0f, 0.0f}));

    // Switching back shows that the swap works in both directions and that the first mode's
    // position is restored too.
    ProfileInfo::isSliderControl = false;
    Dispatcher::SendLocalEvent(EventId::SettingsSubmited, nullptr);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(throttle->activeSelf());
    EXPECT_EQ(moved->transform()->localPosition(), (engine::Vector3{-600.0f, -280.0f, 0.0f}));
}

TEST_F(PlacedInterfaceTest, SwappedControlsMirrorTheSticksAndTheFireButtonsOncePerScene) {
    for (const int swapped : {0, 1}) {
        SCOPED_TRACE(swapped);
        // Written before the interface is placed, because the mirroring is done as it wakes.
        prefs.SetInt(Settings::PREF_SWAP_CONTROLS, swapped);
        Place("Ugrastan/GUIPrefabs/Battle/BattleGUI_UG");
        const auto* mirror = BattleGUI::Instance()->gameObject()->GetComponentInChildren<MirrorControls>();
        ASSERT_NE(mirror, nullptr);
        ASSERT_EQ(mirror->objectsForMirror.size(), 2u);
        // The first mirrored object must be the joystick manager itself, so that every stick under
        // it moves to the other side together.
        EXPECT_EQ(mirror->objectsForMirror[0].Get(), BattleGUI::Instance()->joystickManager->transform());
        for (const auto& mirrored : mirror->objectsForMirror) {
            // Mirroring shows as a negative x scale: 1 without the swap and -1 with it.
            EXPECT_FLOAT_EQ(mirrored->localScale().x, swapped != 0 ? -1.0f : 1.0f) << mirrored->gameObject()->name();
        }
        // Removes the interface at once, so the next round places its own and Instance() cannot
        // give the old one.
        engine::Object::DestroyImmediate(BattleGUI::Instance()->gameObject());
    }
    // Leaves the default in the store, as the loop ends with the controls swapped.
    prefs.SetInt(Settings::PREF_SWAP_CONTROLS, Settings::DEFAULT_SWAP_CONTROLS_VALUE);
}

TEST_F(PlacedInterfaceTest, TheAircraftSightsHandOutTheirLockRing) {
    for (const auto& [title, path] : {std::pair{Game::Yorvath, "Yorvath/GUIPrefabs/Battle/BattleGUI_YV"},
                                      std::pair{Game::Vyndral, "Vyndral/GUIPrefabs/Battle/BattleGUI_VY"}}) {
        SCOPED_TRACE(path);
        // Lives for one round of the loop: the title is in force while its interface is placed and
        // destroyed, and the former one is back before the next round.
        const TitleScope scope(title);
        Place(path);
        // One class serves both titles, so the same cast has to succeed for each template.
        auto* sight = dynamic_cast<Module_GunSightYV*>(BattleGUI::Instance()->iGunSight());
        ASSERT_NE(sight, nullptr);
        // The sight hands out its ring as a general progress bar. The cast checks that the
        // template gives it the sectored kind, whose eight sectors are counted below.
        auto* ring = dynamic_cast<ProgressBarSectored*>(sight->TargetLockedProgressBar());
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->sectors.size(), 8u);
        EXPECT_TRUE(ring->externalCircle);
        engine::Object::DestroyImmediate(BattleGUI::Instance()->gameObject());
    }
}

// The Polvane and Quibbit sights scale their template's crosshair with the distance and hide it
// with the target, and their fire buttons take the pushed colour under the finger (Polvane's on
// its centre too).
TEST_F(PlacedInterfaceTest, TheGrowingSightsAndTheirFireButtonsFollowTheTemplates) {
    for (const auto& [title, path] : {std::pair{Game::Polvane, "Polvane/GUIPrefabs/Battle/BattleGUI_PV"},
                                      std::pair{Game::Quibbit, "Quibbit/GUIPrefabs/Battle/BattleGUI_QB"}}) {
        SCOPED_TRACE(path);
        const TitleScope scope(title);
        Place(path);
        BattleGUI* gui = BattleGUI::Instance();
        // Both sights share this base, through which the test shows and hides the crosshair
        // without knowing the title.
        auto* sight = dynamic_cast<ScaledGunSight*>(gui->iGunSight());
        ASSERT_NE(sight, nullptr);
        // The sprite that grows is a different member in each title's sight, so it is picked by
        // the title and then checked in the same way.
        const ui::BaseSprite* crosshair = title == Game::Polvane
                                              ? dynamic_cast<Module_GunSightPV*>(sight)->targetGunSight.Get()
                                              : dynamic_cast<Module_GunSightQB*>(sight)->gunsightWrapper.Get();
        ASSERT_NE(crosshair, nullptr);
        // At 10 and at 25 the scale is 2, and at 100 it is down to 1.6. The near distance after
        // the far one shows that the scale comes from the distance given and not from the scale
        // before.
        for (const auto& [distance, scale] : {std::pair{10.0f, 2.0f}, {100.0f, 1.6f}, {25.0f, 2.0f}}) {
            sight->ShowTargetGunSight({}, distance);
            EXPECT_FLOAT_EQ(crosshair->scale().x, scale) << distance;
            EXPECT_FLOAT_EQ(crosshair->scale().y, scale) << distance;
        }
        EXPECT_TRUE(crosshair->gameObject()->activeSelf());
        sight->HideTargetGunSight();
        EXPECT_FALSE(crosshair->gameObject()->activeSelf());

        const auto usual = gui->FireButtons().find(ShellType::Usual);
        ASSERT_NE(usual, gui->FireButtons().end());
        // The buttons of both titles must be of this kind or derived from it, as the two colours
        // compared below are its fields.
        auto* button = dynamic_cast<FireButtonZK*>(usual->second.Get());
        ASSERT_NE(button, nullptr);
        engine::Input::InjectTouchBegin(1, ScreenOf(*button->fireButton));
        Frames(1);
        EXPECT_EQ(button->sprFireButton->color(), button->normalPushedColor);
        // Only Polvane's button has a centre sprite. For Quibbit the cast gives null and this part
        // is passed over.
        if (auto* pv = dynamic_cast<FireButtonPV*>(button)) {
            ASSERT_TRUE(pv->sprCenterFireButton);
            EXPECT_EQ(pv->sprCenterFireButton->color(), button->normalPushedColor);
        }
        engine::Input::InjectTouchEnd(1);
        Frames(1);
        // The colour must return with the lift of the finger, a frame later.
        EXPECT_EQ(button->sprFireButton->color(), button->normalColor);
        engine::Object::DestroyImmediate(gui->gameObject());
    }
}

// Vyndral's interface gives its fire button's place to the super-weapon slot when a super weapon
// is carried into the battle (a count of 0 still counts), and the aircraft then guides the super
// weapon.
TEST_F(PlacedInterfaceTest, TheVyndralFireButtonGivesWayToTheSuperWeaponSlotWhenOneIsCarried) {
    const TitleScope title(Game::Vyndral);
    // The consumable catalogue of one super weapon, for the life of the object.
    struct OneSuperWeapon {
        // Puts an empty catalogue in place and keeps the former one in the same step. The
        // destructor moves it back, also when an assertion ends the test early.
        OneSuperWeapon() : saved(std::exchange(GameCatalogues::consumableInfos, std::make_unique<Catalogue>())) {}
        ~OneSuperWeapon() { GameCatalogues::consumableInfos = std::move(saved); }
        using Catalogue = std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>;
        std::unique_ptr<Catalogue> saved;
    } const catalogue;
    // Id 40 links three places: this catalogue entry, the player's inventory and the slot list.
    // The weapon counts as carried only if the same id stands in the slot list.
    GameCatalogues::consumableInfos->emplace_back(
        40, std::make_shared<ConsumableInfo>(Json{{"id", 40}, {"isSuperWeapon", true}, {"maxInBattle", 1}}));
    // The scope must be made before entry 40 is added, otherwise it would save and later restore
    // the added entry as well.
    const kr_test::ValueScope owned(ProfileGarage::consumableInventory);
    ProfileGarage::consumableInventory[40] =
        std::make_shared<ConsumableProfileData>(Json{{"id", 40}, {"count", 0}, {"deathTime", 0}});
    const kr_test::ValueScope slots(SuperWeaponsInventory::inventoryList);
    const kr_test::ValueScope consumables(GameData::isConsumableEnabled);
    // Consumables are switched on before the interface is placed, and the scope above restores the
    // setting.
    GameData::isConsumableEnabled = true;
    for (const bool carried : {false, true}) {
        SCOPED_TRACE(carried);
        // One slot holds either 40 or -1, which here means nothing carried. It is filled before
        // Place, because the interface decides while waking which of the two buttons it shows.
        SuperWeaponsInventory::inventoryList = std::make_shared<std::vector<std::int32_t>>(1, carried ? 40 : -1);
        Place("Vyndral/GUIPrefabs/Battle/BattleGUI_VY");
        BattleGUI* gui = BattleGUI::Instance();
        const FireButtonSwitcherToSuperWeapon* switcher = FireButtonSwitcherToSuperWeapon::Instance();
        ASSERT_NE(switcher, nullptr);
        EXPECT_EQ(switcher->IsSuperWeaponUse(), carried);
        // The aircraft learns of the super weapon through this link, so the link must give the
        // same answer as the switcher.
        EXPECT_EQ(FlightServicesLink().IsSuperWeaponUse(), carried);
        ASSERT_FALSE(gui->FireButtons().empty());
        // The fire button and the slot checked below have opposite states: without a weapon the
        // first is shown and the second hidden, with a weapon it is the other way round.
        EXPECT_EQ(gui->FireButtons().begin()->second->gameObject()->activeSelf(), !carried);
        ASSERT_NE(SuperWeaponLayerVY::Instance(), nullptr);
        const BattleConsumableButton* slot = SuperWeaponLayerVY::Instance()->superWeaponButtonTouchIface.Get();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->gameObject()->activeSelf(), carried);
        engine::Object::DestroyImmediate(gui->gameObject());
        // The instance has to be cleared when the interface goes. A pointer left behind would make
        // the next round read a destroyed object.
        EXPECT_EQ(FireButtonSwitcherToSuperWeapon::Instance(), nullptr);
    }
}

TEST_F(PlacedInterfaceTest, EveryBonusOfTheTitleHasANotice) {
    Place("Ugrastan/GUIPrefabs/Battle/BattleGUI_UG");
    // The notices take their words from the localisation, so the English texts are loaded before
    // the first one is shown.
    std::ifstream file(std::filesystem::path(KR_SOURCE_DIR) / "content/common/localization/English.txt");
    std::stringstream text;
    text << file.rdbuf();
    Localizer::Load(ParseLocalizationFile(text.str(), "English"));
    ASSERT_NE(Notifier::Instance(), nullptr);
    const engine::GameObject* notice = Notifier::Instance()->bonusNotify.instance.Get();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->activeSelf()) << "hidden until a bonus";
    // Errors logged while the interface was placed are counted beforehand, so the final comparison
    // speaks only of the notices.
    const int errorsBefore = log.Count(engine::LogLevel::Error);
    for (const BonusType type : {BonusType::Silver, BonusType::Gold, BonusType::Experience, BonusType::Fuel,
                                 BonusType::Reload, BonusType::Boost, BonusType::Attack, BonusType::Landmine,
                                 BonusType::Health, BonusType::GoldRush, BonusType::MissileShell}) {
        Notifier::ShowBonus(type, 10);
        EXPECT_TRUE(notice->activeSelf()) << EnumNames::Name(type);
        // The notice must be gone before the next bonus. If it were still on the screen, the check
        // that the next one appears would pass without showing anything.
        For(2.5f);
        EXPECT_FALSE(notice->activeSelf()) << EnumNames::Name(type);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), errorsBefore) << "a notice and a picture for every bonus";
}

}  // namespace
