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

const std::vector<Placement>& ArizonaTable() {
    static const std::vector<Placement> table = {
        {"BattleController", {}},
        {"GameManager", {}},
        {"BotDispatcher", {}},
        {"BonusDispatcher", {}},
        {"StatTable", {}},
        {"BattleGUI", {}},
        {"GroundCameraUG", {}},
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
    return table;
}

class BattleScenePlacementTest : public kr_test::EngineTest {};

TEST_F(BattleScenePlacementTest, TheBattleSceneCarriesItsServices) {
    kr_test::BattleScene battle(dataDir.Path() / "arizona", {.bots = 0, .pilot = false, .scene = "scnb_ug_arizona"});
    ASSERT_EQ(battle.Open(), "");
    const auto placed = kr_test::PlacedComponents(engine::AllRootObjects());
    for (const std::string& missing : kr_test::MissingPlacements(placed, ArizonaTable())) ADD_FAILURE() << missing;
    EXPECT_EQ(AudioDispatcher::instance(), &static_cast<AudioDispatcher&>(*placed.find("AudioDispatcher")->second));
    EXPECT_NE(Skidmarks::Instance(), nullptr);
    EXPECT_NE(MapParticles::Instance(), nullptr);
}

}  // namespace
