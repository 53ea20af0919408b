// The title's hangar scenes as the client opens them: read from content/, injected by a scene
// context with the hangar installer under the project's, then driven frame by frame through the
// pages a player uses on the way to a battle; and, with the program's links installed past the
// start-up, the scene's interface cameras, vehicle storage and screen watcher.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/di/context.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/json.h"
#include "platform/engine/object_template.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/ui/drag_item.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_input.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/toggle_button_group.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "src/battle/map_id.h"
#include "src/battle/map_selection_scrollbar.h"
#include "src/battle/map_selector.h"
#include "src/battle/random_map_selector_item.h"
#include "src/battle/room_info_manager.h"
#include "src/core/json_prefs.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/map_info.h"
#include "src/data/battle_interface_layout.h"
#include "src/data/consumables_inventory.h"
#include "src/data/profile_garage.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/screen_extensions.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/cameras/camera_hangar.h"
#include "src/fx/cameras/hangar_vehicle_cam_params.h"
#include "src/fx/effects/hangar_shadow_planes.h"
#include "src/friends/chat_controller.h"
#include "src/friends/clans_manager.h"
#include "src/gui/pages/dispatched_button.h"
#include "src/gui/pages/gui_controller.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/pages/main_menu_buttons.h"
#include "src/gui/containers/factory.h"
#include "src/hangar/advanced_settings_user_input.h"
#include "src/hangar/battle_interface_hangar_page.h"
#include "src/hangar/cam_look_points.h"
#include "src/hangar/consumables_page.h"
#include "src/hangar/hangar_controller.h"
#include "src/hangar/pages/map_selection.h"
#include "src/hangar/settings_page.h"
#include "src/hangar/vehicle_shop.h"
#include "src/hangar/vehicle_storage.h"
#include "src/hud/input/input_settings_save_load.h"
#include "src/hud/input/user_remap_keyboard.h"
#include "src/hud/layout_editor/battle_interface_agent.h"
#include "src/hud/layout_editor/battle_interface_battle_page.h"
#include "src/hud/layout_editor/battle_interface_prefab_holder.h"
#include "src/hud/layout_editor/battle_interface_touch_elements.h"
#include "src/hud/touchable_area_changer.h"
#include "src/installers/hangar_installer.h"
#include "src/installers/links_installer.h"
#include "src/installers/project_installer.h"
#include "src/social/game_account.h"
#include "src/social/link_account_page.h"
#include "src/startup/loading.h"
#include "tests/data/support/event_log.h"
#include "tests/hangar/support/hangar_scene_files.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/services/support/report_lines.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/scene_source_scope.h"

namespace {

// The map ids are kept as plain integers because the map tables and the profile's last map are
// keyed by them.
constexpr auto kArizona = static_cast<std::int32_t>(MapId::scnb_ug_arizona);
constexpr auto kDesert = static_cast<std::int32_t>(MapId::scnb_desert);
constexpr auto kRandom = static_cast<std::int32_t>(MapId::random_map);

// Each ground title's hangars, with the key-map category of the title's vehicles, its battle
// interface and whether its main menu's back button has a quit page to open.
struct TitleHangars {
    Game title;
    std::vector<const char*> scenes;
    UserRemapKeyboard::Category category;
    const char* battleInterface;
    // Set for Ugrastan alone; the other rows leave it out and take this default.
    bool quitPage = false;
};
const TitleHangars kTitleHangars[] = {
    {Game::Ugrastan,
     {"scnh_ug_standart", "scnh_ug_standart_ny", "scnh_ug_premium", "scnh_ug_premium_ny"},
     UserRemapKeyboard::Category::Ugrastan,
     "Ugrastan/GUIPrefabs/Battle/BattleGUI_UG",
     true},
    {Game::Lokmara,
     {"scnh_lk_standart", "scnh_lk_premium"},
     UserRemapKeyboard::Category::Tank,
     "Lokmara/GUIPrefabs/Battle/BattleGUI_LK"},
    {Game::Zundrak,
     {"scnh_zk_standart", "scnh_zk_premium"},
     UserRemapKeyboard::Category::Tank,
     "Zundrak/GUIPrefabs/Battle/BattleGUI_ZK"},
    // The car title names no category of its own; the panel keeps the one it is made with.
    {Game::Dunmire,
     {"scnh_dn_standart", "scnh_dn_premium"},
     UserRemapKeyboard::Category::Tank,
     "Dunmire/GUIPrefabs/Battle/BattleGUI_DN"},
};

// The pager gives null while no page is active. A readable placeholder keeps a failed comparison
// from reading through a null pointer.
std::string ActivePageName() {
    const std::string* name = GUIPager::ActivePageName();
    return name != nullptr ? *name : "<none>";
}

// The shown clickable item of that name, tapped as the toolkit reports a tap.
bool Tap(const std::string& name) {
    // An item whose own object or a parent is hidden is passed over. That matters because names
    // repeat: the main menu and the consumables page each have a battle button of the same name,
    // and the tap must reach the one on the shown page. Both events are raised since listeners may
    // sit on either, and the search ends there, before the changes made by the handlers can affect
    // it.
    for (ui::UIItem* item : engine::FindObjectsOfType<ui::UIItem>()) {
        if (item->gameObject()->name() != name || !item->gameObject()->activeInHierarchy()) continue;
        item->OnClick.Invoke();
        item->OnClickUIItem.Invoke(item);
        return true;
    }
    return false;
}

// A client past its start-up, with the project context complete and the profile and map tables
// filled by hand. Much of that state is static and outlives a test, so the constructor sets it and
// the destructor puts it back. A test may still change levels, maps or settings, but it has to do
// so before Open if the hangar reads them while it is being built.
class HangarSceneTest : public kr_test::EngineTest {
protected:
    HangarSceneTest() {
        LinksInstaller::Install();
        // The content folder and the source of the scene files are set before the project is
        // installed, so that whatever is loaded from here on comes from the title's real content.
        engine::Resources::SetRoot(KR_SOURCE_DIR "/content/resources");
        scenes.emplace(std::make_shared<kr_test::TitleSceneFolders>());
        project.Install(projectInstaller);
        project.Complete();
        // A client past its start-up: the hangar opens only with the server's data.
        kr_test::MarkServerDataReceived(*engine::GameObject::Create("GameData")->AddComponent<GameData>(), runtime);
        ProfileInfo::SetImportantUpdate(false);
        // Opening a hangar replaces the scene, and the objects made so far, GameData among them,
        // must survive that as they do in the running program.
        for (engine::GameObject* root : engine::AllRootObjects()) engine::DontDestroyOnLoad(root);
        // Arizona open at level 1, the desert from level 3, and the random card, left out while
        // only one map is open.
        GameData::allMapsDic = {{kDesert, std::make_shared<MapInfo>(kDesert, true, 3, false, 2)},
                                {kArizona, std::make_shared<MapInfo>(kArizona, true, 1, false, 2)},
                                {kRandom, std::make_shared<MapInfo>(kRandom, true, 1, false, 2)}};
        // The open map is the same MapInfo object as in the full table, not a second copy. At the
        // level 2 set below, the desert with its level 3 stays locked.
        GameData::availableMapsDic = {{kArizona, GameData::allMapsDic[kArizona]}};
        GameData::isConsumableEnabled = true;
        GameData::SetCurrentGame(Game::Ugrastan);  // a test walking every title leaves the last one set
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        ProfileInfo::nickEntered = true;  // else the first entry pops the nickname page over every other
        ProfileInfo::level = 2;
        ProfileInfo::lastLevelUpAward = 3;  // every level's award taken, here and for the tests' higher levels
        ProfileInfo::silver = 500;  // a player with money keeps the profile the first entry finds
        ProfileInfo::fuel = 10.0;
        // Half the width of the interface camera the hangar's screens are laid out for.
        GUIController::halfScreenWidth = 480.0f;
    }
    // The tables, the profile and the touch setting are program-wide, so what is left here would
    // be the starting point of the next test.
    ~HangarSceneTest() override {
        GameData::allMapsDic.clear();
        GameData::availableMapsDic.clear();
        ProfileInfo::accomplishedTutorials.clear();
        ProfileInfo::nickEntered = false;
        ProfileInfo::level = 1;
        ProfileInfo::fuel = 0.0;
        ProfileInfo::FuelRequired = 0;
        BattleInterfaceLayout::battleInterfaceAgents.clear();
        engine::Input::SetTouchSupported(true);
        // The battle entry turned the network offline, as the program does before every battle.
        net::Network::Reset();
    }

    // The stored preferences as a client starting again reads them.
    void RestartPrefs() {
        // The old object goes before the new one is made. A plain assignment would build the new
        // one first, and it would read the folder while the old one still held its values.
        prefs.reset();
        prefs = std::make_unique<engine::Prefs>(dataDir.Path());
    }

    // Opens the scene as the client does and runs its first frames.
    void Open(const std::string& name) {
        // The old context is destroyed before the next scene opens; otherwise the two would exist
        // side by side while the new one is being built.
        scene.reset();
        scene = kr_test::OpenHangarScene(name, project, hangarInstaller, runtime);
        ASSERT_NE(scene, nullptr);
    }

    // Opens a page from the settings page's configuration tab, as a player does.
    void OpenFromConfiguration(const char* button) {
        // A failed ASSERT in a helper leaves the helper only. Callers wrap this in
        // ASSERT_NO_FATAL_FAILURE so that the test stops as well.
        ASSERT_TRUE(Tap(HangarController::kSettingsButtonName));
        Frames(1);
        ASSERT_TRUE(Tap("tabConfiguration"));
        ASSERT_TRUE(Tap(button));
        Frames(1);
    }

    // Members are destroyed in reverse order, so the scene context goes before its installer and
    // before the project context above it, and the preferences go last.
    std::unique_ptr<engine::Prefs> prefs = std::make_unique<engine::Prefs>(dataDir.Path());
    KR::DI::ProjectInstaller projectInstaller;
    di::Context project;
    KR::DI::HangarInstaller hangarInstaller;
    std::unique_ptr<di::Context> scene;
    std::optional<kr_test::SceneSourceScope> scenes;
};

TEST_F(HangarSceneTest, EveryHangarHoldsThePagesAndWhatTheyNeed) {
    for (const TitleHangars& hangars : kTitleHangars) {
        // The title is set before the scene is opened, because the hangar's pages and resources
        // depend on it.
        GameData::SetCurrentGame(hangars.title);
        for (const char* name : hangars.scenes) {
            // Adds the scene's name to each failure below, which would otherwise not say which of
            // the hangars it came from.
            SCOPED_TRACE(name);
            Open(name);
            ASSERT_NE(HangarController::Instance(), nullptr);
            ASSERT_NE(GUIController::Instance(), nullptr);
            GUIPager* pager = GUIPager::Instance();
            ASSERT_NE(pager, nullptr);
            std::vector<std::string> pages;
            for (const GUIPager::Page& page : pager->pages) {
                pages.push_back(page.name);
                // The shops live with the scene and show their strips on their pages themselves, as
                // the chat manager shows the chat window.
                const bool shop = page.name == "VehicleShopWindow" || page.name == "PatternShop" || page.name == "DecalShop" ||
                                  page.name == "Armory" || page.name == "Chat";
                EXPECT_TRUE(page.Controller() != nullptr || !page.objects.empty() || shop) << page.name;
            }
            // Built in the pager's own order, since the comparison of the two vectors also catches
            // a changed order and a duplicate. Ugrastan inserts its extra pages at several places.
            // For the other titles the list comes to six: MainMenu, MapSelection, ConsumablesPage,
            // Settings, AdvancedInputSettings and BattleInterfacePage.
            std::vector<std::string> expected = {"MainMenu", "MapSelection", "ConsumablesPage"};
            if (hangars.title == Game::Ugrastan) expected.push_back("ConsumableKitInfoPage");
            expected.insert(expected.end(), {"Settings", "AdvancedInputSettings", "BattleInterfacePage"});
            if (hangars.title == Game::Ugrastan) {
                expected.insert(expected.end(), {"LinkAccountPage", "GameAccount"});
                EXPECT_NE(engine::FindObjectOfType<LinkAccountPage>(true), nullptr);
                EXPECT_NE(engine::FindObjectOfType<GameAccount>(true), nullptr);
            }
            if (hangars.quitPage) expected.push_back("QuitGame");
            if (hangars.title == Game::Ugrastan) {
                expected.insert(expected.end(),
                                {"AfterBattleScreen", "RefillGasTank", "FreeVehicleDetails", "EULAInfoPage",
                                  "FeedbackForm", "UpdateGame", "RateThisGame", "EnterName", "PlayerInfo",
                                  "VkFriendInvitation", "Chat", "LevelUpAward", "WeeklyAwards", "WeeklyAwardsInfo",
                                  "Quests", "Statistics", "ScoresAnimation",
                                  "SpecialOffersPage", "FortunePage", "DailyBonus", "MoreGames", "Bank",
                                  "VehicleShopWindow", "PatternShop", "DecalShop", "Armory", "NotificationWindow"});
            }
            EXPECT_EQ(pages, expected);
            EXPECT_EQ(ActivePageName(), "MainMenu");

            auto* menu = engine::FindObjectOfType<MainMenuButtons>();
            ASSERT_NE(menu, nullptr);
            ASSERT_NE(menu->GoToBattleBtn(), nullptr);
            // The other tests tap this button by the same constant, so the name in the scene file
            // and the one in the code must not drift apart.
            EXPECT_EQ(menu->GoToBattleBtn()->gameObject()->name(), HangarController::kBattleButtonName);
            EXPECT_NE(menu->GoToBattleBtn()->gameObject()->GetComponent<DispatchedButton>(), nullptr);
            engine::Transform* settingsButton = menu->transform()->Find(HangarController::kSettingsButtonName);
            ASSERT_NE(settingsButton, nullptr);
            EXPECT_NE(settingsButton->gameObject()->GetComponent<DispatchedButton>(), nullptr);

            // The argument makes the search include inactive objects: the settings page exists in
            // the scene but is hidden while the main menu is shown.
            auto* settings = engine::FindObjectOfType<SettingsPage>(true);
            ASSERT_NE(settings, nullptr);
            EXPECT_EQ(SettingsPage::Instance(), settings);
            ASSERT_TRUE(settings->tabs);
            // Tabs and pages belong together by their index, so the two counts have to match.
            EXPECT_EQ(settings->tabs->ToggleBtns().size(), 5u);
            EXPECT_EQ(settings->pages.size(), 5u);
            for (const auto& page : settings->pages) EXPECT_TRUE(page);
            ASSERT_TRUE(settings->graphicsOptionsBtnGroup);
            EXPECT_EQ(settings->graphicsOptionsBtnGroup->ToggleBtns().size(), 5u);
            EXPECT_TRUE(settings->musicVolumeScrollbar && settings->soundVolumeScrollbar && settings->lblLanguage &&
                        settings->nickSpriteUiTextInput && settings->avatarAndFlagBtnGroup && settings->controlOptionBtnGroup &&
                        settings->invert && settings->fireOnDoubleTap && settings->hideMyFlag && settings->voiceDisabled &&
                        settings->pushForDailyBonus && settings->pushForUpgrade && settings->pushForFuel && settings->lblPlayerId);

            auto* input = engine::FindObjectOfType<AdvancedSettingsUserInput>(true);
            ASSERT_NE(input, nullptr);
            ASSERT_TRUE(input->tabs);
            EXPECT_EQ(input->tabs->ToggleBtns().size(), 2u);
            EXPECT_EQ(input->pages.size(), 2u);
            EXPECT_TRUE(input->TurretSensibility && input->MoveXSensibility && input->MoveYSensibility &&
                        input->MoveXDeadZone && input->MoveYDeadZone && input->typeTurret);
            if (hangars.title == Game::Ugrastan) {  // the other titles bring their own input page
                auto* tuning = engine::FindObjectOfType<InputSettingsSaveLoad>(true);
                ASSERT_NE(tuning, nullptr);
                // The first page is the touch tab. The component on it loads and stores the stick
                // settings that the restart test reads back.
                EXPECT_EQ(tuning->gameObject(), input->pages[0].Get()) << "kept with the touch tab";
            }
            ASSERT_TRUE(input->panelKeyRemap);
            // The panel offers the keys of one category of vehicles. A title with the wrong one
            // would let the player remap keys that its vehicles do not use.
            EXPECT_EQ(input->panelKeyRemap->category, hangars.category);
            ASSERT_TRUE(input->panelKeyRemap->factory);
            EXPECT_NE(input->panelKeyRemap->factory->prefab, nullptr);

            auto* editor = engine::FindObjectOfType<BattleInterfaceHangarPage>(true);
            ASSERT_NE(editor, nullptr);
            EXPECT_TRUE(editor->wrapper && editor->btnOK && editor->btnSave && editor->btnReset);
            ASSERT_NE(editor->Holder(), nullptr);
            std::vector<std::int32_t> ids;
            // An empty slot is reported as -1, so a broken reference shows in the compared list
            // and does not crash the test.
            for (const auto& agent : editor->Holder()->battleInterfaceAgents) ids.push_back(agent ? agent->id : -1);
            // The order counts as well as the ids: the layout tests below address the controls by
            // index and expect the battle interface to list its own in the same order.
            EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3}));
            EXPECT_FALSE(editor->Holder()->gameObject()->activeSelf()) << "the copy shows with its page";
            auto* touchOnly = editor->Holder()->GetComponent<BattleInterfaceSwitchInterFaceButtons>();
            ASSERT_NE(touchOnly, nullptr);
            std::vector<const BattleInterfaceAgent*> sticks;
            for (const auto& agent : touchOnly->ObjectsForTouchIface) sticks.push_back(agent.Get());
            // The first two controls are the sticks and hide on a device without touch; the third
            // is not in this list and stays, as the test without touch shows.
            EXPECT_EQ(sticks, (std::vector<const BattleInterfaceAgent*>{editor->Holder()->battleInterfaceAgents[0].Get(),
                                                                        editor->Holder()->battleInterfaceAgents[1].Get()}));
            for (const auto& agent : editor->Holder()->battleInterfaceAgents) {
                SCOPED_TRACE(agent->gameObject()->name());
                EXPECT_NE(agent->GetComponent<ui::DragItem>(), nullptr);
                const engine::Transform* resize = agent->transform()->Find("Resize");
                // Not each control has a resize toggle, but one that exists must be able to remove
                // itself on a device without touch.
                if (resize != nullptr) {
                    EXPECT_NE(resize->gameObject()->GetComponent<BattleInterfaceDestroySelfWhenNonTouchIface>(), nullptr);
                }
            }

            const auto selection = scene->Resolve<MapSelection>();
            ASSERT_NE(selection->ScrollableArea(), nullptr);
            EXPECT_TRUE(selection->mapsContainer && selection->firstFramePos);
            EXPECT_TRUE(selection->mapSelectorTemplate && selection->randomMapSelectorTemplate);
            // The level-3 desert is listed too, locked, after the open card.
            ASSERT_EQ(selection->MapSelectors().size(), 2u);
            // The list holds the common base of the cards. The cast shows that this entry is a
            // map's card and not the random one.
            auto* first = dynamic_cast<MapSelector*>(selection->MapSelectors()[0].Get());
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->gameObject()->name(), "scnb_ug_arizona");
            EXPECT_EQ(selection->MapSelectors()[1]->gameObject()->name(), "scnb_desert");
            EXPECT_TRUE(first->locker && first->lblFuelRequired && first->lblPlayersCount && first->waitingIndicator &&
                        first->playersCountWrapper && first->mapLevelWrapper && first->lblMapAvailabilityLevel);
            EXPECT_EQ(first->mapNameLabels.size(), 1u);
            EXPECT_NE(first->UiItem(), nullptr);
            // Set by injection, so it proves that the card, although made from a template, went
            // through the scene's context.
            EXPECT_NE(first->matchMaker, nullptr);
            // The desert asks for level 3 and the player has 2, so its lock must be visible.
            EXPECT_TRUE(selection->MapSelectors()[1]->GetComponent<MapSelector>()->locker->activeSelf());

            auto* rooms = engine::FindObjectOfType<RoomInfoManager>(true);
            ASSERT_NE(rooms, nullptr);
            // Both must be the same object. A second MapSelection would receive the room figures
            // while the shown one kept its old ones.
            EXPECT_EQ(rooms->mapSelection.get(), selection.get());
            EXPECT_NE(engine::FindObjectOfType<MapSelectionScrollbar>(true), nullptr);
            EXPECT_NE(engine::FindObjectOfType<ConsumablesPage>(true), nullptr);
            auto* chat = engine::FindObjectOfType<ChatController>(true);
            ASSERT_NE(chat, nullptr);
            EXPECT_EQ(chat->transform()->parent()->gameObject()->name(), "Chat");
            auto* area = engine::FindObjectOfType<TouchableAreaChanger>(true);
            ASSERT_NE(area, nullptr) << "the camera's touch area follows the top panel";
            EXPECT_EQ(area->gameObject()->name(), "TopPanel");
        }
    }
}

// Past the start-up with a catalogue of vehicles 3 and 7, the player's vehicle 7 installed.
TEST_F(HangarSceneTest, EveryHangarHoldsItsInterfaceCamerasVehicleStorageSoundsAndScreenWatcher) {
    // Filled before a hangar opens, because the vehicle storage makes its placeholders from this
    // catalogue when the scene starts.
    GameData::vehicleInfos = std::make_unique<std::map<std::int32_t, std::shared_ptr<VehicleInfo>>>();
    for (const std::int32_t id : {3, 7}) {
        Json record = {{"id", id}};
        (*GameData::vehicleInfos)[id] = std::make_shared<VehicleInfo>(JsonPrefs(&record));
    }
    // The size is read once, before the loops. It serves the measurements in each scene and is
    // what the window is set back to at the end of each round.
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());

    for (const TitleHangars& hangars : kTitleHangars) {
        GameData::SetCurrentGame(hangars.title);
        for (const char* name : hangars.scenes) {
            SCOPED_TRACE(name);
            Open(name);
            const HangarController* hangar = HangarController::Instance();
            ASSERT_NE(hangar, nullptr);
            render::Camera* camera = hangar->GuiCamera();
            ui::UICamera* sprites = hangar->SpriteGuiCamera();
            ASSERT_NE(camera, nullptr);
            ASSERT_NE(sprites, nullptr);
            EXPECT_EQ(sprites->gameObject()->name(), "Hangar2D");
            EXPECT_EQ(camera->gameObject(), sprites->gameObject());
            EXPECT_TRUE(camera->orthographic());
            // The orthographic size is half of the visible height, so the camera shows 640 units
            // from top to bottom. The expected widths below follow from that: 400 units are 400
            // pixels on a screen 640 high and 800 on one 1280 high.
            EXPECT_FLOAT_EQ(camera->orthographicSize(), 320.0f);
            EXPECT_FLOAT_EQ(camera->depth(), 1.0f);
            EXPECT_FLOAT_EQ(sprites->depth, 1.0f);
            // Other code reaches the interface cameras through GameData, so these must be the
            // cameras of the hangar just opened and not those of the scene before it.
            EXPECT_EQ(GameData::CurSceneGuiCamera(), camera);
            EXPECT_EQ(GameData::CurSceneSpriteGuiCamera(), sprites);
            // A native width of 960 gives 480, the value the fixture sets by hand.
            EXPECT_FLOAT_EQ(GUIController::halfScreenWidth, static_cast<float>(sprites->nativeResolutionWidth) * 0.5f);

            // The first map card stands where the dispatcher's half width puts the screen's centre, and
            // both cameras show what lies on it there, the sprite at its size in pixels.
            const auto selection = scene->Resolve<MapSelection>();
            ASSERT_FALSE(selection->MapSelectors().empty());
            engine::Transform* card = selection->MapSelectors()[0]->transform();
            auto* frame = engine::GameObject::Create("Frame")->AddComponent<ui::SlicedSprite>();
            // Placed at the card's own origin, so the centre measured for the frame is the centre
            // of the card.
            frame->transform()->SetParent(card, false);
            frame->dimensions = {400.0f, 300.0f};
            const engine::Rect spriteRect = MiscTools::GetScreenRectOfSprite(frame);
            EXPECT_NEAR(spriteRect.center().x, screenWidth * 0.5f, 0.5f);
            EXPECT_NEAR(spriteRect.center().y, screenHeight * 0.5f, 0.5f);
            EXPECT_NEAR(spriteRect.width, 400.0f * screenHeight / 640.0f, 0.5f);
            auto mesh = std::make_shared<render::Mesh>();
            // The mesh gets the same 400 by 300 as the sprite, so that both ways of measuring must
            // agree although one goes through the sprite camera and the other through the
            // renderer's bounds.
            mesh->SetBounds(engine::Bounds(engine::Vector3::zero(), {400.0f, 300.0f, 0.0f}));
            frame->gameObject()->AddComponent<render::MeshFilter>()->SetSharedMesh(mesh);
            const engine::Rect meshRect = MiscTools::GetScreenRectOfRenderer(frame->gameObject()->AddComponent<render::MeshRenderer>());
            EXPECT_NEAR(meshRect.width, 400.0f * screenHeight / 640.0f, 0.5f);
            EXPECT_NEAR(meshRect.center().x, screenWidth * 0.5f, 0.5f);
            EXPECT_NEAR(meshRect.center().y, screenHeight * 0.5f, 0.5f);

            // The storage at the scene's root holds a placeholder per catalogue vehicle; once the
            // installed one is selected, a model's camera parameters under it are the hangar camera's.
            const VehicleStorage* storage = VehicleStorage::Instance();
            ASSERT_NE(storage, nullptr);
            EXPECT_EQ(storage->transform()->parent(), nullptr);
            ASSERT_TRUE(storage->hangarVehicles);
            EXPECT_EQ(storage->hangarVehicles->size(), 2u);
            // From here on the installed vehicle is the storage's placeholder with id 7. It has no
            // model yet, so the test hangs one with camera parameters under it.
            ProfileInfo::SetInstalledVehicle(7);
            HangarVehicle* installed = ProfileInfo::InstalledHangarVehicle();
            ASSERT_NE(installed, nullptr);
            EXPECT_EQ(installed->Id, 7);
            engine::GameObject* model = engine::GameObject::Create("Model");
            model->transform()->SetParent(installed->transform(), false);
            auto* params = model->AddComponent<HangarVehicleCamParams>();
            EXPECT_EQ(UpwardLink<CameraHangar>::Get().InstalledVehicleCamParams(), params);
            // While the vehicle in view has no model yet, the installed one's look points serve.
            engine::GameObject* points = engine::GameObject::Create("CamLookPoints");
            points->transform()->SetParent(model->transform(), false);
            engine::GameObject* cannon = engine::GameObject::Create("Cannon");
            cannon->transform()->SetParent(points->transform(), false);
            // Puts vehicle 3 in view, the one that got no model. The lookup then finds no look
            // points there and has to turn to the installed vehicle 7.
            for (const auto& [id, placeholder] : *storage->hangarVehicles) {
                if (id != 7) VehicleShop::SetHangarVehicleInView(placeholder.Get());
            }
            // If the installed vehicle were in view, the look point would be found directly and
            // the fallback would go untested.
            ASSERT_NE(VehicleShop::HangarVehicleInView(), installed);
            EXPECT_EQ(FindCamLookTransform(ModuleType::Cannon).LookTransform, cannon->transform());

            EXPECT_NE(AudioDispatcher::instance(), nullptr) << "the interface's sounds have no dispatcher";

            // The screen watcher announces a window of another size and mode.
            ASSERT_NE(engine::FindObjectOfType<ScreenExtensions>(), nullptr);
            // The log starts just before the change, so the scene's opening leaves nothing in it.
            // The expected list also fixes the order: the window mode is told before the
            // resolution.
            kr_test::EventLog events{EventId::ResolutionChanged, EventId::WindowModeChanged};
            engine::Screen::SetResolution(1280, 800, false);
            Frames(4);
            EXPECT_EQ(events.entries, (std::vector<std::string>{"WindowModeChanged: null", "ResolutionChanged: null"}));
            // Set back before the next scene opens, because its sprite measurements use the size
            // read at the top.
            engine::Screen::SetResolution(static_cast<int>(screenWidth), static_cast<int>(screenHeight), true);
            Frames(4);
        }
    }
}

// The quality's material change finds the hangar's level root, named by the player's premium state,
// in the plain and the New Year hangars.
TEST_F(HangarSceneTest, EveryHangarOfTheTitleHoldsTheLevelRootOfItsPremiumState) {
    for (const char* name : {"scnh_ug_standart", "scnh_ug_standart_ny", "scnh_ug_premium", "scnh_ug_premium_ny"}) {
        SCOPED_TRACE(name);
        // The scene's name tells which player sees it: "premium" anywhere in it means a premium
        // player, and the ending "_ny" means the New Year season. For scnh_ug_premium_ny both
        // hold.
        const bool premium = std::string_view(name).find("premium") != std::string_view::npos;
        // The flag and the expiry date are set together, so that a check of either one gives the
        // same answer.
        ProfileInfo::isPlayerVIP = premium;
        ProfileInfo::vipExpirationDate = premium ? 2'000'000'000 : 0;
        GameData::isNewYear = std::string_view(name).ends_with("_ny");
        // A warning from an earlier hangar must not count against this one.
        log.Clear();
        Open(name);
        Settings::ChangeLevelMaterials();
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Level wrapper object not found! Skipping materials changing."));
        // The root is remembered in a static that outlives the scene, so its name is checked too:
        // a leftover of the wrong kind of hangar would not pass.
        ASSERT_NE(Settings::levelObject.Get(), nullptr);
        EXPECT_EQ(Settings::levelObject->name(), premium ? "Hangar_Ugrastan_Premium" : "Hangar_Ugrastan_Standart");
    }
    ProfileInfo::isPlayerVIP = false;
    ProfileInfo::vipExpirationDate = 0;
    GameData::isNewYear = false;
}

TEST_F(HangarSceneTest, TheShadowPlanesAskTheOpenHangarWhetherToStayAtEveryQuality) {
    // The reference is taken while no hangar exists and is used throughout, so each call has to
    // look up the open hangar anew.
    const HangarShadowPlanes& planes = UpwardLink<HangarShadowPlanes>::Get();
    EXPECT_FALSE(planes.ForceShadowPlaneShow()) << "no hangar";
    Open("scnh_ug_standart");
    HangarController* hangar = HangarController::Instance();
    ASSERT_NE(hangar, nullptr);
    EXPECT_FALSE(planes.ForceShadowPlaneShow());
    hangar->forceShadowPlaneShow = true;
    EXPECT_TRUE(planes.ForceShadowPlaneShow());
}

// The hangar's sounds come from the audio configuration's hangar table through the "UI" group: the
// actions the code sounds and the main menu's buttons, which carry their own sound item.
TEST_F(HangarSceneTest, TheHangarsActionsAndMainMenuButtonsSoundFromTheHangarTable) {
    Open("scnh_ug_standart");
    // True when a source of the dispatcher plays that clip through the mixer group named "UI". The
    // empty references are tested first because an insert may have no source, a source no clip,
    // and a clip no group. A sound that plays through another group does not count.
    const auto uiPlays = [](const char* clipName) {
        const AudioDispatcher* audio = AudioDispatcher::instance();
        if (audio == nullptr) return false;
        return std::ranges::any_of(audio->AudioSourceInsertDict, [&](const auto& group) {
            return std::ranges::any_of(group.second, [&](const auto& insert) {
                const audio::AudioSource* source = insert->source.Get();
                return source != nullptr && source->isPlaying() && source->clip() != nullptr &&
                       source->clip()->name() == clipName && source->outputAudioMixerGroup() != nullptr &&
                       source->outputAudioMixerGroup()->name() == "UI";
            });
        });
    };
    // Earlier clips may still be playing when the next one is checked. The four names differ, so
    // none can stand in for another.
    for (const auto& [sound, clip] : {std::pair{UIHangarSoundEnum::Back, "back"}, std::pair{UIHangarSoundEnum::MoneySpend, "money_spend"},
                                      std::pair{UIHangarSoundEnum::SelectVehicle, "select"}, std::pair{UIHangarSoundEnum::NewMessage, "new_message"}}) {
        EXPECT_TRUE(AudioDispatcher::PlayClip(sound, false, false)) << clip;
        EXPECT_TRUE(uiPlays(clip)) << clip;
    }
    ASSERT_TRUE(Tap(HangarController::kSettingsButtonName));
    // Nothing here asks for this sound by code: it comes from the tap on the button, through the
    // button's own sound item.
    EXPECT_TRUE(uiPlays("settings"));
}

TEST_F(HangarSceneTest, TheBattleButtonLeadsThroughTheMapCardAndTheConsumablesPage) {
    Open("scnh_ug_standart");
    ASSERT_TRUE(Tap(HangarController::kBattleButtonName));
    Frames(1);
    EXPECT_EQ(ActivePageName(), "MapSelection");
    auto* strip = engine::FindObjectOfType<MapSelectionScrollbar>();
    ASSERT_NE(strip, nullptr);
    // The strip needs some frames to settle on a card. A tap enters a map only when its card is
    // centred, so the two checks below secure the tap that follows.
    Frames(5);
    ASSERT_TRUE(strip->isCentered);
    ASSERT_NE(strip->SelectedMap(), nullptr);
    EXPECT_EQ(strip->SelectedMap()->gameObject()->name(), "scnb_ug_arizona");
    ASSERT_TRUE(Tap("scnb_ug_arizona"));
    Frames(1);
    EXPECT_EQ(ActivePageName(), "ConsumablesPage");
    // The choice is stored as soon as the card is entered, before the battle itself starts.
    EXPECT_EQ(ProfileInfo::lastMapId, kArizona);

    // The back action walks the history to the main menu, and the way in again.
    GUIPager::Back();
    Frames(1);
    EXPECT_EQ(ActivePageName(), "MapSelection");
    GUIPager::Back();
    Frames(1);
    EXPECT_EQ(ActivePageName(), "MainMenu");
    ASSERT_TRUE(Tap(HangarController::kBattleButtonName));
    Frames(5);
    // Shown again, the strip wants a card centred before a tap enters it.
    ASSERT_TRUE(Tap("scnb_ug_arizona"));
    Frames(5);
    EXPECT_EQ(ActivePageName(), "MapSelection");
    ASSERT_TRUE(Tap("scnb_ug_arizona"));
    Frames(1);
    ASSERT_EQ(ActivePageName(), "ConsumablesPage");
    // The same name as on the main menu, but this one is on the shown page, and Tap skips hidden
    // items.
    ASSERT_TRUE(Tap(HangarController::kBattleButtonName)) << "the consumables page's";
    Frames(2);
    // The name of the map's scene here shows that the battle entry has run. A mere change of page
    // would leave it untouched.
    EXPECT_EQ(Loading::PreviousScene(), "scnb_ug_arizona");
}

// The slots chosen on the consumables page are what the battle entry saves: the profile's slot list
// is the list the panel refills when the player goes to battle.
TEST_F(HangarSceneTest, TheBattleEntrySavesTheSlotsTheConsumablesPageRefills) {
    using Catalogue = std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>;
    GameData::consumableInfos = std::make_unique<Catalogue>(
        Catalogue{{1, std::make_shared<ConsumableInfo>(Json{{"id", 1}, {"maxInBattle", 2}, {"icon", "cons_repair"}})}});
    // Five are owned and two may be taken into a battle. What the test looks at is the slot the
    // consumable lands in, not its count.
    ProfileGarage::consumableInventory[1] =
        std::make_shared<ConsumableProfileData>(Json{{"id", 1}, {"count", 5}, {"deathTime", 2000000000}});
    *ProfileInfo::consumableInventoryPanelItems = {-1, -1, -1};
    Open("scnh_ug_standart");
    ASSERT_TRUE(Tap(HangarController::kBattleButtonName));
    // By now the strip has centred the one open map, so a single tap on its card is enough to
    // enter it.
    Frames(5);
    ASSERT_TRUE(Tap("scnb_ug_arizona"));
    Frames(1);
    ASSERT_EQ(ActivePageName(), "ConsumablesPage");
    ASSERT_TRUE(Tap(HangarController::kBattleButtonName)) << "the consumables page's";
    Frames(2);
    // These are pointers, so equality means one shared list. With two equal lists, the panel could
    // fill its own while the profile went on saving the empty slots.
    EXPECT_EQ(ProfileInfo::consumableInventoryPanelItems, ConsumablesInventory::inventoryList) << "one list, not a copy";
    // The three slots began as -1, which is empty here. The refill puts consumable 1 into the
    // first and leaves the other two alone.
    EXPECT_EQ(*ConsumablesInventory::inventoryList, (std::vector<std::int32_t>{1, -1, -1}));
    // The saved text is parsed back, so the check reads the stored slots themselves and does not
    // depend on how the rest of the profile is written.
    const Json saved = Json::parse(ProfileInfo::PrepareForSave());
    EXPECT_EQ(saved["ConsumableInventoryPanelItems"].dump(), "[1,-1,-1]");
}

TEST_F(HangarSceneTest, TheOpenHangarServesThePagersQueue) {
    Open("scnh_ug_premium_ny");
    // The page is put in the queue and not opened directly, so the pager has to be served by the
    // hangar for it ever to appear.
    GUIPager::EnqueuePage("MapSelection");
    For(0.6f);  // the queue opens once the start-up has settled
    EXPECT_EQ(ActivePageName(), "MapSelection");
}

TEST_F(HangarSceneTest, ABeginnersBattleButtonSkipsTheMapSelection) {
    // The level decides the way into battle: at 2, as the fixture sets it, the same button opens
    // the map selection.
    ProfileInfo::level = 1;
    Open("scnh_ug_premium");
    ASSERT_TRUE(Tap(HangarController::kBattleButtonName));
    // Checked before a frame runs: the tap itself opens no other page, and the battle entry
    // follows within the next frames.
    EXPECT_EQ(ActivePageName(), "MainMenu");
    Frames(2);
    EXPECT_EQ(Loading::PreviousScene(), "scnb_ug_arizona") << "the first available map";
}

TEST_F(HangarSceneTest, TheRandomCardJoinsOnceTwoMapsAreOpen) {
    // At level 3 the desert opens beside Arizona. Two open maps are what the random card waits
    // for, so the strip has three cards.
    ProfileInfo::level = 3;
    // The fixture filled the table of open maps by hand for level 2. It is worked out again before
    // the scene opens, since the cards are made from it.
    GameData::UpdateAvailableMaps();
    Open("scnh_ug_standart_ny");
    const auto selection = scene->Resolve<MapSelection>();
    ASSERT_EQ(selection->MapSelectors().size(), 3u);
    EXPECT_EQ(selection->MapSelectors()[0]->gameObject()->name(), "scnb_desert");
    EXPECT_NE(dynamic_cast<RandomMapSelectorItem*>(selection->MapSelectors()[2].Get()), nullptr);
    // Cards follow each other at steps of 560, so the second one stands there in the strip's own
    // coordinates. The first one's world position is half the screen's width, which is the centre.
    EXPECT_FLOAT_EQ(selection->MapSelectors()[1]->transform()->localPosition().x, 560.0f);
    EXPECT_FLOAT_EQ(selection->MapSelectors()[0]->transform()->position().x, GUIController::halfScreenWidth);
}

TEST_F(HangarSceneTest, TheCardsFollowTheServersMapListNotTheIds) {
    ProfileInfo::level = 3;
    // The server lists Arizona, the random map, then the desert, whose id is the smallest.
    const auto listed = [](std::int32_t id, std::int32_t order) {
        const Json map = {{"mapId", id}, {"isEnabled", true}, {"mapLevel", 1}, {"tutorMap", false}, {"fuelRequired", 2}};
        return std::make_shared<MapInfo>(map, order);
    };
    GameData::allMapsDic = {{kArizona, listed(kArizona, 0)}, {kRandom, listed(kRandom, 1)}, {kDesert, listed(kDesert, 2)}};
    GameData::UpdateAvailableMaps();
    Open("scnh_ug_standart");
    const auto selection = scene->Resolve<MapSelection>();
    ASSERT_EQ(selection->MapSelectors().size(), 3u);
    EXPECT_EQ(selection->MapSelectors()[0]->gameObject()->name(), "scnb_ug_arizona");
    EXPECT_NE(dynamic_cast<RandomMapSelectorItem*>(selection->MapSelectors()[1].Get()), nullptr);
    EXPECT_EQ(selection->MapSelectors()[2]->gameObject()->name(), "scnb_desert");
}

TEST_F(HangarSceneTest, DisabledMapsFollowEnabledOnesAndLockedOnesFollowOpenOnesInTheServersOrder) {
    ProfileInfo::level = 3;
    constexpr auto kMars = static_cast<std::int32_t>(MapId::scnb_mars);
    constexpr auto kMoon = static_cast<std::int32_t>(MapId::scnb_moon);
    // Unlike the helper in the test above, this one also varies the enabled state and the level,
    // the two properties that move a card behind others.
    const auto listed = [](std::int32_t id, std::int32_t order, bool enabled, std::int32_t level) {
        const Json map = {{"mapId", id}, {"isEnabled", enabled}, {"mapLevel", level}, {"tutorMap", false}, {"fuelRequired", 2}};
        return std::make_shared<MapInfo>(map, order);
    };
    // At level 3 the cards fall into three groups. Arizona (2), Mars (3) and the random map (4)
    // are open and come first in the order of their numbers. The moon (1) needs level 5 and
    // follows as locked. The desert (0) is disabled and comes last, although the server lists it
    // first.
    GameData::allMapsDic = {{kDesert, listed(kDesert, 0, false, 1)}, {kMoon, listed(kMoon, 1, true, 5)},
                            {kArizona, listed(kArizona, 2, true, 1)}, {kMars, listed(kMars, 3, true, 1)},
                            {kRandom, listed(kRandom, 4, true, 1)}};
    GameData::UpdateAvailableMaps();
    Open("scnh_ug_standart");
    const auto selection = scene->Resolve<MapSelection>();
    std::vector<std::string> names;
    for (const auto& entry : selection->MapSelectors()) {
        // The random card is told by its type and gets a fixed label, so the expected list does
        // not depend on how its object is named.
        names.push_back(dynamic_cast<RandomMapSelectorItem*>(entry.Get()) != nullptr ? "random" : entry->gameObject()->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"scnb_ug_arizona", "scnb_mars", "random", "scnb_moon", "scnb_desert"}));

    // An inactive entry keeps its place in the list but takes no slot on the strip.
    const float first = selection->firstFramePos->localPosition().x;
    selection->MapSelectors()[1]->gameObject()->SetActive(false);
    // Mars held the second place and now counts for no width. Its position falls back to the first
    // slot's, and the random card moves up to one step behind the first. Four cards remain on the
    // strip: three steps of 560, the last card's 500 and half a screen, which makes 1680 + 500 +
    // 480 = 2660 at a half width of 480.
    selection->Reposition();
    EXPECT_FLOAT_EQ(selection->MapSelectors()[1]->transform()->localPosition().x, first);
    EXPECT_FLOAT_EQ(selection->MapSelectors()[2]->transform()->localPosition().x, first + 560.0f);
    // The strip measures its four cards of 500 edge to edge, and half a screen more.
    EXPECT_FLOAT_EQ(selection->ScrollableArea()->ContentLength(), 560.0f * 3.0f + 500.0f + GUIController::halfScreenWidth);
}

// The strip of cards moves: a card away from the centre, once tapped, is scrolled to the centre.
TEST_F(HangarSceneTest, ATappedCardAwayFromTheCentreIsScrolledThere) {
    // Level 3 opens the desert, which takes the first place and leaves Arizona one step to the
    // right of the centre.
    ProfileInfo::level = 3;
    GameData::UpdateAvailableMaps();
    Open("scnh_ug_standart");
    ASSERT_TRUE(Tap(HangarController::kBattleButtonName));
    Frames(5);
    ASSERT_EQ(ActivePageName(), "MapSelection");
    const auto selection = scene->Resolve<MapSelection>();
    ASSERT_EQ(selection->MapSelectors().size(), 3u);
    MapSelectorItem* arizona = selection->MapSelectors()[1].Get();
    ASSERT_EQ(arizona->gameObject()->name(), "scnb_ug_arizona");
    // A step of 560 puts the card at 480 + 560 = 1040, beyond the 980 asked for here, so the card
    // is certainly not centred before the tap.
    EXPECT_GT(arizona->transform()->position().x, GUIController::halfScreenWidth + 500.0f);
    ASSERT_TRUE(Tap("scnb_ug_arizona"));
    // The strip moves over several frames, so the result is checked after enough of them for it to
    // arrive.
    Frames(20);
    auto* strip = engine::FindObjectOfType<MapSelectionScrollbar>();
    EXPECT_EQ(strip->SelectedMap(), arizona);
    EXPECT_TRUE(strip->isCentered);
    // The strip counts a card as centred within this tolerance, so the test allows the same
    // distance and does not demand an exact stop.
    EXPECT_NEAR(arizona->transform()->position().x, GUIController::halfScreenWidth, strip->mapInCenterOffset);
    EXPECT_EQ(ActivePageName(), "MapSelection") << "the tap only centred it";
}

// The settings, reached from the main menu as a player does: a quality level and the touch
// settings stored, and shown again by the pages of a client started anew.
// The settings page's account button opens the game site's account page from level 4, and each
// submit tells the analytics whether the nickname changed.
TEST_F(HangarSceneTest, TheSettingsPagesAccountButtonOpensTheSiteAndASubmitReportsTheNickname) {
    ProfileInfo::level = 4;
    Open("scnh_ug_standart");
    // The clans manager is what opens the site's pages, so its state tells whether the button on
    // the settings page reached it.
    const ClansManager* clans = ClansManager::Instance();
    ASSERT_NE(clans, nullptr);
    ASSERT_TRUE(Tap(HangarController::kSettingsButtonName));
    Frames(1);
    ASSERT_TRUE(Tap("btnAccountManagement"));
    EXPECT_TRUE(clans->IsSiteOpened());

    kr_test::ReportLines reports;
    // Installed just before the submit, so the lines hold what happens from here on, and withdrawn
    // below because `reports` is a local that ends with the test.
    UpwardLink<AnalyticsMetrics>::Install(&reports);
    ASSERT_TRUE(Tap("btnSubmit"));
    Frames(1);
    UpwardLink<AnalyticsMetrics>::Install(nullptr);
    // The line ends with the player's gold, which is read from the profile and not written as a
    // number, so the test does not rest on a starting amount.
    const std::string unchanged = "Nickname Changing |Closed Window |Player Level 4|" + std::to_string(ProfileInfo::Gold());
    EXPECT_NE(std::find(reports.lines.begin(), reports.lines.end(), unchanged), reports.lines.end()) << "an unchanged nickname";
}

// The page's language buttons are its fields' objects, and its linking button opens the linking page.
TEST_F(HangarSceneTest, TheSettingsPagesLanguageButtonsBrowseAndItsLinkingButtonOpensTheLinkingPage) {
    Open("scnh_ug_standart");
    ASSERT_TRUE(Tap(HangarController::kSettingsButtonName));
    Frames(1);
    const SettingsPage* settings = SettingsPage::Instance();
    ASSERT_NE(settings, nullptr);
    // The buttons are tapped by the names of these objects, so an empty reference has to stop the
    // test before it is followed.
    ASSERT_TRUE(settings->btnLanguageNext && settings->btnLanguagePrev && settings->btnOpenLinkAccountPage);
    EXPECT_EQ(settings->lblLanguage->text(), "English");
    // Each row goes on from the language the row before it left: next from English gives German,
    // previous returns to English, and two more steps back give Russian and then Japanese. The
    // rows therefore cannot be reordered.
    const struct {
        engine::GameObject* button;
        const char* shown;
    } taps[] = {{settings->btnLanguageNext.Get(), "German"},
                {settings->btnLanguagePrev.Get(), "English"},
                {settings->btnLanguagePrev.Get(), "Russian"},
                {settings->btnLanguagePrev.Get(), "Japanese"}};
    for (const auto& tap : taps) {
        ASSERT_TRUE(Tap(tap.button->name()));
        EXPECT_EQ(settings->lblLanguage->text(), tap.shown);
    }

    // The tap finds its button by name. This check ties that name to the page's own field, so the
    // object tapped is the one the page listens to.
    ASSERT_EQ(settings->btnOpenLinkAccountPage->name(), "btnOpenLinkAccountPage");
    ASSERT_TRUE(Tap("btnOpenLinkAccountPage"));
    Frames(1);
    EXPECT_EQ(ActivePageName(), LinkAccountPage::kPageName);
}

TEST_F(HangarSceneTest, TheSettingsPagesStoreWhatTheyShowAndShowItAgainAfterARestart) {
    Open("scnh_ug_standart");
    ASSERT_TRUE(Tap(HangarController::kSettingsButtonName));
    Frames(1);
    ASSERT_EQ(ActivePageName(), "Settings");
    SettingsPage* settings = SettingsPage::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->CurrentTab(), static_cast<int>(SettingsPage::Tab::Main));
    // The quality buttons are hidden until their tab is open, and Tap does not reach hidden items.
    ASSERT_TRUE(Tap("tabGraphics"));
    ASSERT_TRUE(Tap("mediumQuality")) << "shown on every device";
    ASSERT_TRUE(Tap("btnSubmit"));
    // Read without a frame in between: the submit writes the preference itself. The value is the
    // button's index in its group, the same 1 that the page selects again after the restart.
    EXPECT_EQ(prefs->GetInt("GraphicsLevel", -1), 1);
    Frames(1);
    EXPECT_EQ(ActivePageName(), "MainMenu") << "the submit of a client past its start-up goes to the main menu";

    ASSERT_TRUE(Tap(HangarController::kSettingsButtonName));
    Frames(1);
    ASSERT_TRUE(Tap("tabConfiguration"));
    ASSERT_TRUE(Tap("btnOpenAdvancedInputSettings"));
    Frames(1);
    ASSERT_EQ(ActivePageName(), "AdvancedInputSettings");
    auto* input = engine::FindObjectOfType<AdvancedSettingsUserInput>();
    ASSERT_NE(input, nullptr);
    // Nothing has been stored yet, so the page must show the default. This also makes sure that
    // the 0.25 found later was written by this test.
    EXPECT_FLOAT_EQ(input->MoveXDeadZone->Value(), InputSettingsSaveLoad::DeadZoneXDefault);
    input->MoveXDeadZone->SetValue(0.25f);
    ASSERT_TRUE(Tap("typeFloating"));
    ASSERT_TRUE(Tap("btnSubmit"));
    Frames(1);
    EXPECT_EQ(ActivePageName(), "Settings") << "the submit goes back";
    EXPECT_FLOAT_EQ(prefs->GetFloat(InputSettingsSaveLoad::kDeadZoneX, -1.0f), 0.25f);
    // The floating type is stored by its index in the button group, and index 2 is what both the
    // page and the input component report after the restart.
    EXPECT_EQ(prefs->GetInt(InputSettingsSaveLoad::kTurretControlType, -1), 2);

    // New preferences and another hangar of the title: what the pages show from here on was read
    // from the stored files and not left over in the old scene's objects.
    RestartPrefs();
    Open("scnh_ug_premium");
    // The earlier pointers belonged to the scene that has been closed, so the page and the input
    // settings are looked up again.
    settings = SettingsPage::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->graphicsOptionsBtnGroup->SelectedIndex(), 1);
    // The page is still hidden at this point, so the search must include inactive objects. The
    // stored values have to be on it before it is ever shown.
    input = engine::FindObjectOfType<AdvancedSettingsUserInput>(true);
    EXPECT_FLOAT_EQ(input->MoveXDeadZone->Value(), 0.25f);
    EXPECT_EQ(input->typeTurret->SelectedIndex(), 2);
    // The component is found below without asking for inactive objects, so its page has to be open
    // first.
    ASSERT_NO_FATAL_FAILURE(OpenFromConfiguration("btnOpenAdvancedInputSettings"));
    auto* tuning = engine::FindObjectOfType<InputSettingsSaveLoad>();
    ASSERT_NE(tuning, nullptr);
    EXPECT_FLOAT_EQ(tuning->DeadZoneX(), 0.25f);
    EXPECT_EQ(tuning->TurretTypeIndex(), 2);
}

// The layout editor keeps a moved control, and the battle interface that the next battle makes puts
// its own control there.
TEST_F(HangarSceneTest, AControlMovedInTheLayoutEditorStandsThereInTheNextBattle) {
    // Raised before its first use, so the four titles move their control to 120, 140, 160 and 180.
    float x = 100.0f;
    for (const TitleHangars& hangars : kTitleHangars) {
        SCOPED_TRACE(hangars.battleInterface);
        GameData::SetCurrentGame(hangars.title);
        x += 20.0f;  // each title's move differs from the one stored before
        // The layout is edited in the title's second hangar and read back in its first, so each
        // title must list at least two scenes.
        Open(hangars.scenes[1]);
        EXPECT_EQ(BattleInterfaceAgent::Load().size(), 3u) << "the editor's first frame stores every control";
        ASSERT_TRUE(Tap(HangarController::kSettingsButtonName));
        Frames(1);
        ASSERT_TRUE(Tap("tabConfiguration"));
        ASSERT_TRUE(Tap("btnOpenBattleInterfacePage"));
        Frames(1);
        ASSERT_EQ(ActivePageName(), "BattleInterfacePage");
        auto* editor = engine::FindObjectOfType<BattleInterfaceHangarPage>();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->Holder()->gameObject()->activeInHierarchy());
        // The first control of the editor is the one the battle interface calls MoveJoystick. The
        // two lists match by index.
        BattleInterfaceAgent* move = editor->Holder()->battleInterfaceAgents[0].Get();
        move->SetPositionV2({x, 80.0f});
        ASSERT_TRUE(Tap("btnSave"));
        ASSERT_TRUE(Tap("btnOK"));
        Frames(1);
        EXPECT_EQ(ActivePageName(), "Settings");
        EXPECT_FALSE(editor->Holder()->gameObject()->activeSelf());

        // A client started anew reads the layout when its hangar opens.
        RestartPrefs();
        // The layout is also held in a static, which a real restart would not keep. With it
        // cleared, the position can only come from the stored preferences.
        BattleInterfaceLayout::battleInterfaceAgents.clear();
        Open(hangars.scenes[0]);
        const auto hud = engine::Resources::Load<engine::ObjectTemplate>(hangars.battleInterface);
        ASSERT_NE(hud, nullptr);
        // Stands for the next battle's start: the title's battle interface is made from its
        // template, and its first frame places the controls.
        engine::Instantiate(*hud);
        Frames(1);
        auto* battlePage = engine::FindObjectOfType<BattleInterfaceBattlePage>(true);
        ASSERT_NE(battlePage, nullptr);
        ASSERT_FALSE(battlePage->agentsFromControls.empty());
        const BattleInterfaceAgent* control = battlePage->agentsFromControls[0].Get();
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->gameObject()->name(), "MoveJoystick");
        EXPECT_EQ(control->PositionV2(), (engine::Vector2{x, 80.0f}));
        // The second control was never moved and must still be at its default, so a layout applied
        // to the wrong control would be noticed.
        EXPECT_EQ(battlePage->agentsFromControls[1]->PositionV2(), (engine::Vector2{0.0f, 0.0f}));
    }
}

// A finger pressing a control of the editor, moving and lifting carries it; saved, the next battle's
// interface puts its own control there.
TEST_F(HangarSceneTest, AControlDraggedInTheLayoutEditorStandsThereInTheNextBattle) {
    Open("scnh_ug_standart");
    ASSERT_NO_FATAL_FAILURE(OpenFromConfiguration("btnOpenBattleInterfacePage"));
    auto* editor = engine::FindObjectOfType<BattleInterfaceHangarPage>();
    ASSERT_NE(editor, nullptr);
    const auto& agents = editor->Holder()->battleInterfaceAgents;
    // The touch is given in screen pixels, so the control's world position has to go through the
    // very camera that draws it.
    const ui::UICamera* camera = ui::UICamera::CameraFor(agents[0]->gameObject());
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 start = camera->WorldToScreenPoint(agents[0]->transform()->position());
    // The finger goes down, moves in two steps of 60 to the right and 40 down, and lifts, with a
    // frame after each so that the drag sees them one at a time. In total the control has to
    // travel 120 and -80 pixels.
    engine::Input::InjectTouchBegin(0, {start.x, start.y});
    Frames(1);
    engine::Input::InjectTouchMove(0, {start.x + 60.0f, start.y - 40.0f});
    Frames(1);
    engine::Input::InjectTouchMove(0, {start.x + 120.0f, start.y - 80.0f});
    Frames(1);
    engine::Input::InjectTouchEnd(0);
    Frames(1);
    // Clears the injected touch, so that it plays no part in the button taps and scenes that
    // follow.
    engine::Input::Reset();

    // The number of controls serves as "none found", since no index can reach it. The ASSERT below
    // stops the test in that case before the index is used.
    std::size_t moved = agents.size();
    for (std::size_t i = 0; i < agents.size(); ++i) {
        // Until the layout is saved, PositionV2Server still holds the place from before the drag,
        // so a difference marks the control that the finger carried.
        if (agents[i]->PositionV2() != agents[i]->PositionV2Server) moved = i;
    }
    ASSERT_LT(moved, agents.size()) << "the topmost control under the finger follows it";
    const engine::Vector3 end = camera->WorldToScreenPoint(agents[moved]->transform()->position());
    EXPECT_NEAR(end.x - start.x, 120.0f, 0.5f);
    EXPECT_NEAR(end.y - start.y, -80.0f, 0.5f);
    // Copied now, because `agents` refers into the open scene and must not be used after the next
    // Open. From there on only this position and the index remain.
    const engine::Vector2 dropped = agents[moved]->PositionV2();
    ASSERT_TRUE(Tap("btnSave"));
    ASSERT_TRUE(Tap("btnOK"));
    Frames(1);

    RestartPrefs();
    BattleInterfaceLayout::battleInterfaceAgents.clear();
    Open("scnh_ug_premium");
    const auto hud = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/GUIPrefabs/Battle/BattleGUI_UG");
    ASSERT_NE(hud, nullptr);
    engine::Instantiate(*hud);
    Frames(1);
    auto* battlePage = engine::FindObjectOfType<BattleInterfaceBattlePage>(true);
    ASSERT_NE(battlePage, nullptr);
    // The index found in the editor is used for the battle interface's list, so that list must be
    // long enough before it is read.
    ASSERT_LT(moved, battlePage->agentsFromControls.size());
    EXPECT_EQ(battlePage->agentsFromControls[moved]->PositionV2(), dropped);
}

// On a device without touch the editor's copy leaves out the sticks, and a stick switched on there
// comes without its resize toggle.
TEST_F(HangarSceneTest, WithoutTouchTheLayoutLeavesOutTheSticksAndTheResizeToggles) {
    // Set before the scene opens, because the controls decide by it as they start. The fixture's
    // destructor turns touch back on for later tests.
    engine::Input::SetTouchSupported(false);
    Open("scnh_ug_standart");
    ASSERT_NO_FATAL_FAILURE(OpenFromConfiguration("btnOpenBattleInterfacePage"));
    auto* editor = engine::FindObjectOfType<BattleInterfaceHangarPage>();
    ASSERT_NE(editor, nullptr);
    const auto& agents = editor->Holder()->battleInterfaceAgents;
    std::vector<bool> shown;
    for (const auto& agent : agents) shown.push_back(agent->gameObject()->activeSelf());
    // The two sticks are off and the third control stays, which matches the list of touch controls
    // checked in the scene test.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
    // The toggle is still there while its stick is inactive. It removes itself once the stick is
    // switched on and a frame has run, and this check shows that it was present before.
    ASSERT_NE(agents[0]->transform()->Find("Resize"), nullptr);
    agents[0]->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(agents[0]->transform()->Find("Resize"), nullptr);
}

}  // namespace
