// The title's battle scene, opened from its bundle as the client opens it, carries every
// scene-wide service with the references and values it needs.
#include <gtest/gtest.h>

#include "platform/engine/scene_manager.h"
#include "platform/physics/collider.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/countdown_beep.h"
#include "src/fx/cameras/ground_camera.h"
#include "src/fx/scenery/map_particles.h"
#include "src/fx/scenery/skidmarks.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/ui_item.h"
#include "src/hud/controls/fire_button_base.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/shell/i_gun_sight.h"
#include "src/weapons/ie_panel.h"
#include "tests/bots/battle_scene.h"
#include "tests/testing/engine_fixture.h"
#include "tests/testing/placed_components.h"

namespace {

using kr_test::Placement;

// What a placed component's object must carry beside it: a trigger volume.
std::string NextToTrigger(engine::Component& component) {
    const auto* collider = component.GetComponent<physics::Collider>();
    return collider != nullptr && collider->isTrigger() ? "" : "no trigger collider beside it";
}

// The services every ground title's battle map carries, with the title's battle camera.
std::vector<Placement> ServicesTable(std::string_view camera) {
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
             const auto& data = static_cast<AudioDispatcher&>(c).gameSoundData;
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
             return panel.ieCellTemplate != nullptr && panel.cellsWrapper ? "" : "no cell template or wrapper";
         }},
        {"VehicleCameraCollision",
         [](engine::Component& c) {
             if (c.GetComponent<GroundCamera>() == nullptr) return std::string("not on the battle camera");
             return NextToTrigger(c);
         }},
    };
}

struct TitleMap {
    Interface title;
    const char* scene;
    const char* camera;
    const char* gunSight;
    // Empty where the title's interface has none.
    std::string_view fireButton;
};

class BattleScenePlacementTest : public kr_test::EngineTest, public ::testing::WithParamInterface<TitleMap> {};

TEST_P(BattleScenePlacementTest, TheBattleSceneCarriesItsServices) {
    const TitleMap& map = GetParam();
    kr_test::BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = map.scene, .title = map.title});
    ASSERT_EQ(battle.Open(), "");
    const auto placed = kr_test::PlacedComponents(engine::AllRootObjects());
    for (const std::string& missing : kr_test::MissingPlacements(placed, ServicesTable(map.camera))) ADD_FAILURE() << missing;
    EXPECT_EQ(AudioDispatcher::instance(), &static_cast<AudioDispatcher&>(*placed.find("AudioDispatcher")->second));
    EXPECT_NE(Skidmarks::Instance(), nullptr);
    EXPECT_NE(MapParticles::Instance(), nullptr);

    // The interface's sight module and its fire button, where the battle interface looks for them.
    BattleGUI* gui = BattleGUI::Instance();
    ASSERT_NE(gui, nullptr);
    const auto* sight = dynamic_cast<const engine::Component*>(gui->iGunSight());
    ASSERT_NE(sight, nullptr) << "no gun sight at SpriteCamera/GunSight";
    EXPECT_EQ(kr_test::RegisteredName(*sight), map.gunSight);
    const auto& buttons = gui->FireButtons();
    if (map.fireButton.empty()) {
        EXPECT_TRUE(buttons.empty());
        return;
    }
    const auto button = buttons.find(ShellType::Usual);
    ASSERT_NE(button, buttons.end()) << "no fire button of the plain shell";
    ASSERT_TRUE(button->second->fireButton && button->second->sprFireButton);
    EXPECT_EQ(kr_test::RegisteredName(*button->second), map.fireButton);
}

INSTANTIATE_TEST_SUITE_P(Titles, BattleScenePlacementTest,
                         ::testing::Values(TitleMap{Interface::Ugrastan, "scnb_ug_arizona", "GroundCameraUG", "Module_GunSightUG", ""},
                                           TitleMap{Interface::Lokmara, "scnb_lk_1", "GroundCamera", "Module_GunSightLK", "FireButtonLK"},
                                           TitleMap{Interface::Zundrak, "Battle_SciFiArena", "GroundCamera", "Module_GunSightZK",
                                                    "FireButtonZK"}),
                         [](const ::testing::TestParamInfo<TitleMap>& info) { return EnumNames::Name(info.param.title); });

}  // namespace
