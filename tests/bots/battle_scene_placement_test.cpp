// The title's battle scene, opened from its bundle as the client opens it, carries every
// scene-wide service with the references and values it needs, and its decor and ambience follow
// the graphics level.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/scene_manager.h"
#include "platform/physics/collider.h"
#include "src/data/dispatched_audio_source.h"
#include "src/data/quality_cutter.h"
#include "src/data/quality_cutter2.h"
#include "src/data/quality_manager.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/countdown_beep.h"
#include "src/fx/cameras/ground_camera.h"
#include "src/fx/scenery/map_particles.h"
#include "src/fx/scenery/skidmarks.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/counter.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_manager.h"
#include "src/hud/controls/fire_button_base.h"
#include "src/hud/input/joystick_controller.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/shell/i_gun_sight.h"
#include "src/hud/table/stat_table.h"
#include "src/vehicles/cars/car_camera.h"
#include "src/weapons/ie_panel.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

using kr_test::Placement;

// What a placed component's object must carry beside it: a trigger volume.
std::string NextToTrigger(engine::Component& component) {
    // An empty string means the row passes; any other text is the reason it fails. The checks in
    // the tables below answer in the same way.
    const auto* collider = component.GetComponent<physics::Collider>();
    return collider != nullptr && collider->isTrigger() ? "" : "no trigger collider beside it";
}

// The services every ground title's battle map carries, with the title's battle camera.
std::vector<Placement> ServicesTable(std::string_view camera) {
    // A row with empty braces asks only that the component is placed. A row with a function also
    // hands it the component found, to look at its references and values.
    return {
        {"BattleController", {}},
        {"GameManager", {}},
        {"BotDispatcher", {}},
        {"BonusDispatcher", {}},
        {"StatTable", {}},
        {"BattleGUI", {}},
        {camera, {}},
        {"MaterialPool", {}},
        {"Map", {}},
        {"NavMeshSurface", {}},
        {"SpawnPoints", {}},
        {"BonusPoints", {}},
        {"AudioDispatcher",
         [](engine::Component& c) {
             // The cast relies on the row's name: the check is given a component registered as
             // AudioDispatcher, so name and type have to be changed together.
             const auto& data = static_cast<AudioDispatcher&>(c).gameSoundData;
             // This comes first because the next check reads through the pointer.
             if (data == nullptr) return "no audio configuration";
             if (data->BattleData() == nullptr || data->Mixer() == nullptr || data->VoiceAMG() == nullptr)
                 return "the configuration lacks its battle table, mixer or voice group";
             return "";
         }},
        {"AudioListener", {}},
        {"VoiceDispatcher", {}},
        {"VoiceSwitcher", {}},
        {"EffectPoolDispatcher", {}},
        {"Skidmarks", {}},
        {"MapParticles",
         [](engine::Component& c) {
             const auto& particles = static_cast<MapParticles&>(c);
             // Both dust effects are required; one of them alone still fails the row.
             return particles.GroundDust() != nullptr && particles.GroundDustLK() != nullptr ? "" : "no ground dust";
         }},
        {"CountdownBeep",
         [](engine::Component& c) {
             return static_cast<CountdownBeep&>(c).timerTickSound != nullptr ? "" : "no tick sound";
         }},
        {"TankUnderground", NextToTrigger},
        {"IEPanel",
         [](engine::Component& c) {
             const auto& panel = static_cast<IEPanel&>(c);
             // The panel needs a template to make effect cells from and a wrapper to hold them, so
             // either one missing fails the row.
             return panel.ieCellTemplate != nullptr && panel.cellsWrapper ? "" : "no cell template or wrapper";
         }},
        {"ScreenExtensions", {}},
        {"VehicleCameraCollision",
         [](engine::Component& c) {
             // The literal is wrapped in std::string because a lambda's returns must all deduce to
             // one type, and NextToTrigger returns std::string.
             if (c.GetComponent<GroundCamera>() == nullptr) return std::string("not on the battle camera");
             return NextToTrigger(c);
         }},
    };
}

// Arizona's decor and ambience, which the graphics level cuts.
std::vector<Placement> ArizonaDecorTable() {
    return {
        {"QualityCutter",
         [](engine::Component& c) {
             const auto& settings = static_cast<QualityCutter&>(c).settings;
             // A single setting would leave nothing to switch between as the level changes.
             if (settings.size() < 2) return "fewer than two settings";
             for (const QualityCutter::QualityCutterSetting& setting : settings) {
                 // The loop goes over pointers to the two lists, so both get the same check and
                 // neither is copied.
                 for (const auto* list : {&setting.objectsToEnable, &setting.objectsToDisable}) {
                     for (const engine::Ref<engine::GameObject>& object : *list) {
                         // An empty reference here would mean a piece of decor that the setting
                         // can neither show nor hide.
                         if (!object) return "a setting names no object";
                     }
                 }
             }
             return "";
         }},
        {"QualityCutter2",
         [](engine::Component& c) {
             const auto& records = static_cast<QualityCutter2&>(c).objectsForQualityCheck;
             if (records.empty()) return "no objects";
             for (const ObjectsForQualityCutting& record : records) {
                 // A lowest level above the highest is a range that no level falls in. Equal
                 // bounds pass: they name an object for one level only.
                 if (!record.targetObject || record.minQuality > record.maxQuality) return "a record without an object or range";
             }
             return "";
         }},
        {"DispatchedAudioSource",
         [](engine::Component& c) {
             const auto* source = c.GetComponent<audio::AudioSource>();
             if (source == nullptr || source->clip() == nullptr) return "no audio source with a clip beside it";
             // The decor test below depends on this value: it expects the source to be there at
             // the high level and gone once the low one is chosen.
             return static_cast<DispatchedAudioSource&>(c).minQualityLevel == GraphicsLevel::mediumQuality
                        ? ""
                        : "not kept from the medium level up";
         }},
    };
}

// One title's map with what its interface must carry. The camera, sight and fire button are the
// names their components are registered under, not the names of scene objects.
struct TitleMap {
    Interface title;
    const char* scene;
    const char* camera;
    const char* gunSight;
    const char* fireButton;
};

// The level the settings page chose, as a desktop's default.
struct ChosenLevel : Settings {
    // Deriving from Settings gives access to its graphicsLevel. The field is static, so a chosen
    // level outlasts the test that set it, and the fixtures that depend on it choose it again in
    // their constructors.
    static void Choose(::GraphicsLevel level) { graphicsLevel = level; }
};

// The level is chosen in the constructor, before the test body opens the scene, so the scene loads
// with the high level already in place.
class BattleScenePlacementTest : public kr_test::EngineTest, public ::testing::WithParamInterface<TitleMap> {
protected:
    BattleScenePlacementTest() { ChosenLevel::Choose(GraphicsLevel::highQuality); }
};

// A fixture of its own because its tests are plain TEST_F ones without a title parameter. It also
// restores the high level that the decor test lowers at its end.
class ArizonaDecorTest : public kr_test::EngineTest {
protected:
    ArizonaDecorTest() { ChosenLevel::Choose(GraphicsLevel::highQuality); }
};

TEST_P(BattleScenePlacementTest, TheBattleSceneCarriesItsServices) {
    const TitleMap& map = GetParam();
    kr_test::BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = map.scene, .title = map.title});
    ASSERT_EQ(battle.Open(), "");
    // The result is keyed by registered component name, which is how the tables name their rows.
    const auto placed = kr_test::PlacedComponents(engine::AllRootObjects());
    // Each missing service is reported as a failure of its own and the test goes on, so one run
    // lists them all.
    for (const std::string& missing : kr_test::MissingPlacements(placed, ServicesTable(map.camera))) ADD_FAILURE() << missing;
    // The static instance has to be the very component placed in the scene, not a second one made
    // elsewhere.
    EXPECT_EQ(AudioDispatcher::instance(), &static_cast<AudioDispatcher&>(*placed.find("AudioDispatcher")->second));
    EXPECT_NE(Skidmarks::Instance(), nullptr);
    EXPECT_NE(MapParticles::Instance(), nullptr);

    // The interface's sight module, and the touch manager, stick and fire button the autopilot plays
    // through, where the battle interface looks for them.
    BattleGUI* gui = BattleGUI::Instance();
    ASSERT_NE(gui, nullptr);
    // The sight is handed out through an interface type, while RegisteredName takes a component,
    // hence the dynamic cast. It also gives null when there is no sight, which the next line
    // reports.
    const auto* sight = dynamic_cast<const engine::Component*>(gui->iGunSight());
    ASSERT_NE(sight, nullptr) << "no gun sight at SpriteCamera/GunSight";
    EXPECT_EQ(kr_test::RegisteredName(*sight), map.gunSight);
    EXPECT_NE(gui->GetComponent<ui::UIManager>(), nullptr) << "no touch manager on the interface root";
    ASSERT_NE(gui->joystickManager.Get(), nullptr);
    const JoystickController* stick = gui->joystickManager->Stick(0);
    ASSERT_NE(stick, nullptr) << "no movement stick";
    // Asserted rather than expected, because the lines below read through the ring.
    ASSERT_TRUE(stick->boundingSprite && stick->sprJoystickLevel) << "no ring or knob";
    EXPECT_NE(stick->boundingSprite->GetComponent<ui::UIItem>(), nullptr);
    EXPECT_NE(stick->boundingSprite->GetComponent<ui::HitBox>(), nullptr) << "the ring takes no touch";
    const auto& buttons = gui->FireButtons();
    // Fire buttons are filed by the shell they fire, so the plain shell's button is looked up by
    // type and not by its place in the scene.
    const auto button = buttons.find(ShellType::Usual);
    ASSERT_NE(button, buttons.end()) << "no fire button of the plain shell";
    ASSERT_TRUE(button->second->fireButton && button->second->sprFireButton);
    // The button's class depends on the title: by the rows below, the first two titles share one
    // and the third has its own.
    EXPECT_EQ(kr_test::RegisteredName(*button->second), map.fireButton);
    EXPECT_NE(button->second->fireButton->GetComponent<ui::HitBox>(), nullptr) << "the fire button takes no touch";
}

// The last argument names each case after its title. Test names within a suite must be unique, so
// a title can stand in one row only.
INSTANTIATE_TEST_SUITE_P(Titles, BattleScenePlacementTest,
                         ::testing::Values(TitleMap{Interface::Ugrastan, "scnb_ug_arizona", "GroundCameraUG", "Module_GunSightUG", "FireButtonLK"},
                                           TitleMap{Interface::Lokmara, "scnb_lk_1", "GroundCamera", "Module_GunSightLK", "FireButtonLK"},
                                           TitleMap{Interface::Zundrak, "Battle_SciFiArena", "GroundCamera", "Module_GunSightZK",
                                                    "FireButtonZK"}),
                         [](const ::testing::TestParamInfo<TitleMap>& info) { return EnumNames::Name(info.param.title); });

// The car title's map: the same services under the car camera, and an interface whose plain sights
// serve without a sight module and whose fire button launches the car's missile.
TEST_F(ArizonaDecorTest, TheCarTitlesBattleSceneCarriesItsServicesAndPlainSights) {
    kr_test::BattleScene battle(dataDir.Path() / "battle",
                                {.bots = 0, .pilot = false, .scene = "scnb_dn_arizona", .title = Interface::Dunmire});
    ASSERT_EQ(battle.Open(), "");
    const auto placed = kr_test::PlacedComponents(engine::AllRootObjects());
    // The car camera hides the car itself while inside it.
    std::vector<Placement> services = ServicesTable("CarCamera");
    // Dropping the row only stops the table from asking for the component. The count further down
    // is the stricter check: the car map must have none at all.
    std::erase_if(services, [](const Placement& row) { return row.type == "VehicleCameraCollision"; });
    // The terrain and the scenery stop the camera's sweep; with no mask it would pass through walls.
    for (Placement& row : services) {
        // The camera's row comes from the shared table with no check, so only this row is given
        // one.
        if (row.type != "CarCamera") continue;
        row.check = [](engine::Component& c) {
            // The mask has one bit for each layer, and comparing with the whole of wanted demands
            // both. If the two layers were bits 0 and 8, wanted would be 257, and a hit mask of
            // 256 would fail. Further layers in the camera's mask do no harm.
            const int wanted = engine::LayerMask::GetMask({"Default", "Terrain"});
            return (static_cast<CarCamera&>(c).hitMask & wanted) == wanted ? "" : "the camera's sweep misses the ground or the scenery";
        };
    }
    for (const std::string& missing : kr_test::MissingPlacements(placed, services)) ADD_FAILURE() << missing;
    EXPECT_EQ(placed.count("VehicleCameraCollision"), 0u);
    BattleGUI* gui = BattleGUI::Instance();
    ASSERT_NE(gui, nullptr);
    // Null is the right answer here: this title has no sight module, and the two plain sights
    // checked next take its place.
    EXPECT_EQ(gui->iGunSight(), nullptr);
    // An assertion, since the next line calls through the pointer.
    ASSERT_NE(gui->GunSight2D(), nullptr);
    EXPECT_NE(gui->GunSight2D()->GO(), nullptr);
    EXPECT_NE(gui->StaticGunsight(), nullptr);
    ASSERT_NE(gui->joystickManager.Get(), nullptr);
    EXPECT_NE(gui->joystickManager->Stick(0), nullptr) << "no movement stick";
    const auto& buttons = gui->FireButtons();
    // The car's button is filed under the missile, so a lookup by the plain shell, as in the test
    // above, would not serve here.
    const auto missile = buttons.find(ShellType::Missile_Med);
    ASSERT_NE(missile, buttons.end()) << "no fire button of the missile";
    EXPECT_EQ(kr_test::RegisteredName(*missile->second), "FireButtonPQ");
    EXPECT_NE(missile->second->fireButton->GetComponent<ui::HitBox>(), nullptr) << "the fire button takes no touch";
}

// A map's ambient loop: after its pause it plays one of its clips, a mixer-routed one through its group.
struct AmbientLoop {
    Interface title;
    const char* scene;
    const char* object;
    // The start of the name that all the loop's clips share, as any one of them may be playing.
    const char* clipPrefix;
    // The mixer group the source must play through. Null means that no routing is expected, and
    // the test then skips that check.
    const char* group;
};

class AmbientLoopTest : public kr_test::EngineTest, public ::testing::WithParamInterface<AmbientLoop> {};

TEST_P(AmbientLoopTest, TheLoopPlaysOneOfItsClipsAfterItsPause) {
    const AmbientLoop& c = GetParam();
    kr_test::BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = c.scene, .title = c.title});
    ASSERT_EQ(battle.Open(), "");
    engine::GameObject* ambience = engine::GameObject::Find(c.object);
    ASSERT_NE(ambience, nullptr);
    const auto* source = ambience->GetComponent<audio::AudioSource>();
    ASSERT_NE(source, nullptr);
    // Read before Run lets the battle go on, while the pause still holds the loop back.
    EXPECT_FALSE(source->isPlaying()) << "before its pause";
    // The ten seconds have to outlast the pause, and the loop must be sounding at their end.
    battle.Run(10.0f);
    ASSERT_TRUE(source->isPlaying());
    ASSERT_NE(source->clip(), nullptr);
    // Which clip gets picked is not fixed, so only the start of its name is compared; the full
    // name is printed on failure.
    EXPECT_TRUE(source->clip()->name().starts_with(c.clipPrefix)) << source->clip()->name();
    if (c.group != nullptr) {
        ASSERT_NE(source->outputAudioMixerGroup(), nullptr);
        EXPECT_EQ(source->outputAudioMixerGroup()->name(), c.group);
    }
}

// Another map's loop is covered by adding a row, with a title not yet in the list because the
// title names the case.
INSTANTIATE_TEST_SUITE_P(Maps, AmbientLoopTest,
                         ::testing::Values(AmbientLoop{Interface::Dolquay, "scnb_dq_map_01", "AmbienceWaves", "waves_", "SFX"}),
                         [](const ::testing::TestParamInfo<AmbientLoop>& info) { return EnumNames::Name(info.param.title); });

// Each decor set and object is shown exactly at its levels; the ambience goes once the chosen
// level is below the medium one.
TEST_F(ArizonaDecorTest, TheDecorAndTheAmbienceFollowTheGraphicsLevel) {
    kr_test::BattleScene battle(dataDir.Path() / "arizona", {.bots = 0, .pilot = false, .scene = "scnb_ug_arizona"});
    ASSERT_EQ(battle.Open(), "");
    // The references are checked first, so an unset one is reported by name and not only as decor
    // that fails to follow the level.
    for (const std::string& missing : kr_test::MissingPlacements(kr_test::PlacedComponents(engine::AllRootObjects()), ArizonaDecorTable()))
        ADD_FAILURE() << missing;
    // One frame lets the placed components run before the decor is examined.
    Frames(1);
    engine::GameObject* decor = engine::GameObject::Find("Level_ug_arizona/Decor");
    ASSERT_NE(decor, nullptr);
    const auto shown = [decor](const char* path) {
        // An object that is not found counts as hidden. A missing one is still caught, because
        // each of the five paths is expected to be shown in at least one case below.
        const engine::Transform* object = decor->transform()->Find(path);
        // The state in the hierarchy is read, so an object under a hidden parent counts as hidden
        // too.
        return object != nullptr && object->gameObject()->activeInHierarchy();
    };
    // One quality level and whether each of the five pieces of decor is shown at it.
    struct Case {
        std::int32_t level;
        bool low, high, nearGrass, farGrass, billboard;
    };
    // Levels 0 and 1 show the low details and the billboard, level 2 swaps them for the high
    // details and near grass, and level 3 adds the far grass. The order goes down, up and down
    // again, so decor must come back as well as go: from 2 to 4 the far grass has to return.
    for (const Case& c : {Case{3, false, true, true, true, false}, Case{2, false, true, true, false, false},
                          Case{4, false, true, true, true, false}, Case{0, true, false, false, false, true},
                          Case{1, true, false, false, false, true}}) {
        // Adds the level to any failure message in this round, since the checks read the same for
        // every case.
        SCOPED_TRACE(c.level);
        // No frame runs between this call and the checks, so the decor has to switch within the
        // call itself.
        QualityManager::SetQualityLevel(c.level);
        EXPECT_EQ(shown("Details_Low"), c.low);
        EXPECT_EQ(shown("Details_High"), c.high);
        EXPECT_EQ(shown("Grass_Near"), c.nearGrass);
        EXPECT_EQ(shown("Grass_Far"), c.farGrass);
        EXPECT_EQ(shown("Hills_Billboard"), c.billboard);
    }

    // The loop has just been through levels 0 and 1 and the source is still there: it goes by the
    // level chosen in the settings, which is still high.
    ASSERT_NE(engine::FindObjectOfType<DispatchedAudioSource>(), nullptr);
    // Choose only writes the field. The quality level is set after it, so whatever answers that
    // change already reads the low level.
    ChosenLevel::Choose(GraphicsLevel::lowQuality);
    QualityManager::SetQualityLevel(0);
    // Unlike the decor, the ambience is given a frame to go before it is looked for.
    Frames(1);
    EXPECT_EQ(engine::FindObjectOfType<DispatchedAudioSource>(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Ambience"), nullptr);
}

struct TableMap {
    Interface title;
    const char* scene;
};

class StatTablePlacementTest : public kr_test::EngineTest, public ::testing::WithParamInterface<TableMap> {};

// Every battle map's stat table has its four footers, its two count-downs with their labels and the
// buttons of each footer, so a killed vehicle comes back and a player can leave.
TEST_P(StatTablePlacementTest, TheMapsStatTableIsWhole) {
    const TableMap& map = GetParam();
    // The sceneTable option asks for the map's own stat table, which is the one examined here.
    kr_test::BattleScene battle(dataDir.Path() / "battle",
                                {.bots = 0, .pilot = false, .scene = map.scene, .title = map.title, .sceneTable = true});
    ASSERT_EQ(battle.Open(), "");
    const StatTable* table = StatTable::Instance();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->ownRowTemplate && table->otherRowTemplate && table->friendRowTemplate) << "row templates";
    EXPECT_TRUE(table->tableBody && table->tableBody2) << "columns";
    // The four footers are asserted before anything else uses them, as the checks further down
    // read through their pointers.
    for (const engine::GameObject* part :
         {table->afterDeathPart.Get(), table->quitPart.Get(), table->waitingExitPart.Get(), table->battleEndPart.Get()}) {
        ASSERT_NE(part, nullptr) << "a footer is missing";
        EXPECT_TRUE(part->transform()->IsChildOf(*table->transform())) << part->name();
    }
    for (const Counter* counter : {table->counter.Get(), table->exitCounter.Get()}) {
        ASSERT_NE(counter, nullptr) << "a count-down is missing";
        // The label has to sit on the counter's own object, because GetComponent does not search
        // the children.
        EXPECT_NE(counter->GetComponent<ui::TextMesh>(), nullptr) << "a count-down without its label";
    }
    // Each count-down lies within its own footer, so it is shown and hidden together with it: one
    // after a death, the other while an exit is pending.
    EXPECT_TRUE(table->counter->transform()->IsChildOf(*table->afterDeathPart->transform()));
    EXPECT_TRUE(table->exitCounter->transform()->IsChildOf(*table->waitingExitPart->transform()));
    // A button paired with the footer that must contain it.
    struct Button {
        const ui::UIItem* item;
        const engine::GameObject* footer;
    };
    // Cancel belongs to the waiting footer and not to the quit one, since it is needed while the
    // exit count-down is already running.
    for (const Button& button : {Button{table->btnBackToGame.Get(), table->quitPart.Get()},
                                 Button{table->btnExitToHangar.Get(), table->quitPart.Get()},
                                 Button{table->btnQuitCancel.Get(), table->waitingExitPart.Get()},
                                 Button{table->btnEnd.Get(), table->battleEndPart.Get()}}) {
        // The item is asserted first, as the next lines read through it. The message can name the
        // footer because all four were found above.
        ASSERT_NE(button.item, nullptr) << "a button of " << button.footer->name() << " is missing";
        EXPECT_TRUE(button.item->transform()->IsChildOf(*button.footer->transform())) << button.item->gameObject()->name();
        // Without a hit box the button would be drawn but take no tap.
        EXPECT_NE(button.item->GetComponent<ui::HitBox>(), nullptr) << button.item->gameObject()->name() << " takes no touch";
    }
    // These three are only required to exist; which footer holds them is not checked.
    ASSERT_TRUE(table->btnHasten && table->btnBuyBonusAttack && table->btnBuyBonusReload);
    // The bonus bought is read from its button's name.
    EXPECT_EQ(table->btnBuyBonusAttack->gameObject()->name(), "btnBuyBonusAttack");
    EXPECT_EQ(table->btnBuyBonusReload->gameObject()->name(), "btnBuyBonusReload");
    EXPECT_TRUE(table->lblAttackBonusPrice && table->lblReloadBonusPrice);
}

// Each title is covered by one map, and its name tells in the test's name which map failed.
INSTANTIATE_TEST_SUITE_P(Maps, StatTablePlacementTest,
                         ::testing::Values(TableMap{Interface::Ugrastan, "scnb_ug_arizona"}, TableMap{Interface::Lokmara, "scnb_lk_1"},
                                           TableMap{Interface::Zundrak, "Battle_SciFiArena"},
                                           TableMap{Interface::Dunmire, "scnb_dn_arizona"},
                                           TableMap{Interface::Yorvath, "scnb_yv_island"},
                                           TableMap{Interface::Corvell, "scnb_cl_aurora"},
                                           TableMap{Interface::Gorvint, "scnb_gv_1"},
                                           TableMap{Interface::Dolquay, "scnb_dq_map_01"}),
                         [](const ::testing::TestParamInfo<TableMap>& info) { return EnumNames::Name(info.param.title); });

}  // namespace
