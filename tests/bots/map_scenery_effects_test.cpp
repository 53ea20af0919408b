// The Lokmara map's smaller scenery effects, opened from its bundles as the client opens it: the
// battle camera hides the rocks it comes near, the beacon's flare dims with its distance from the
// camera, the map's run-time materials and its reflection map, its hangars' materials by graphics
// level, the bunker's scrolling lights, the clouds' widened bounds, the chimney's smoke in bursts,
// the flags, turbines and hatch started by their helpers, the drone's wander, the meadow's grass
// and the tanks' flat shadows.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "platform/engine/animation.h"
#include "platform/engine/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/render/lens_flare.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "src/data/quality_manager.h"
#include "src/data/settings.h"
#include "src/fx/cameras/battle_camera.h"
#include "src/fx/effects/material_manager.h"
#include "src/fx/effects/materials_container.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/bots/support/map_parts.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::BattleScene;

engine::GameObject* LevelPart(const char* path) { return kr_test::LevelPart("Level_lk_1", path); }

render::Renderer* RendererOf(const char* path) {
    engine::GameObject* part = LevelPart(path);
    return part != nullptr ? part->GetComponent<render::Renderer>() : nullptr;
}

// The level the settings page chose.
struct PickedLevel : Settings {
    static void Pick(::GraphicsLevel level) { graphicsLevel = level; }
};

class MapSceneryEffectsTest : public kr_test::EngineTest {
protected:
    MapSceneryEffectsTest() : battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = "scnb_lk_1", .title = Interface::Lokmara}) {}
    ~MapSceneryEffectsTest() override { PickedLevel::Pick(GraphicsLevel::highQuality); }

    void OpenWithOwnTank() {
        ASSERT_EQ(battle.Open(), "");
        ASSERT_TRUE(battle.RunUntil([] { return BattleScene::Own() != nullptr && BattleScene::Own()->IsAvailable(); }, 10.0f));
        own = BattleScene::Own();
    }

    void PlaceOwn(engine::Vector3 at) { kr_test::PlaceVehicle(*own, at); }

    BattleScene battle;
    VehicleController* own = nullptr;
};

// With its back to the first rock, the tank's camera comes within its six units of it.
TEST_F(MapSceneryEffectsTest, TheCameraHidesTheRocksItComesNearAndShowsThemAgain) {
    OpenWithOwnTank();
    const render::Renderer* nearRock = RendererOf("Obstacles/Rock_1");
    const render::Renderer* farRock = RendererOf("Obstacles/Rock_2");
    render::Renderer* bunker = RendererOf("Obstacles/Bunker");
    ASSERT_TRUE(nearRock != nullptr && farRock != nullptr && bunker != nullptr);
    PlaceOwn({30.0f, 1.0f, -29.0f});
    battle.Run(1.0f);
    const engine::Vector3 camera = BattleCamera::Instance()->CamTransform()->position();
    ASSERT_LT(std::fabs(camera.z + 40.0f), 6.0f) << "the camera stood off the rock at z " << camera.z;
    EXPECT_FALSE(nearRock->enabled());
    EXPECT_TRUE(farRock->enabled());
    PlaceOwn({-10.0f, 1.0f, 20.0f});
    battle.Run(1.0f);
    EXPECT_TRUE(nearRock->enabled()) << "the rock stayed hidden out of reach";
    PlaceOwn({0.0f, 1.0f, -13.0f});
    battle.Run(1.0f);
    EXPECT_TRUE(bunker->enabled()) << "only the rocks are hidden";
}

TEST_F(MapSceneryEffectsTest, TheBeaconsFlareDimsWithItsDistanceFromTheCamera) {
    OpenWithOwnTank();
    const engine::GameObject* beacon = LevelPart("Scenery/BunkerBeacon");
    ASSERT_NE(beacon, nullptr);
    const auto* flare = beacon->GetComponent<render::LensFlare>();
    ASSERT_NE(flare, nullptr);
    for (const engine::Vector3 at : {engine::Vector3{0.0f, 1.0f, -25.0f}, engine::Vector3{0.0f, 1.0f, -100.0f}}) {
        PlaceOwn(at);
        battle.Run(1.0f);
        const float distance = engine::Vector3::Distance(BattleCamera::Instance()->CamTransform()->position(), beacon->transform()->position());
        const float expected = engine::Mathf::Lerp(0.4f, 0.085f, distance / 70.0f);
        EXPECT_NEAR(flare->brightness(), expected, 0.01f) << "at " << distance;
    }
    EXPECT_FLOAT_EQ(flare->brightness(), 0.085f) << "beyond seventy units";
}

// The registry the last scene filled is let go when the map opens; the container's copies are
// its obstacles' own, one per material, and the bunker's material gets the sky's reflection.
TEST_F(MapSceneryEffectsTest, TheMapsMaterialsAreItsOwn) {
    auto leftOver = std::make_shared<render::Material>("LeftOver", "Mobile/Diffuse");
    MaterialManager::RegisterMaterial(leftOver);
    OpenWithOwnTank();
    EXPECT_TRUE(MaterialManager::Registry().empty()) << "the last scene's materials are still held";

    render::Renderer* bunker = RendererOf("Obstacles/Bunker");
    ASSERT_TRUE(bunker != nullptr && bunker->material() != nullptr);
    EXPECT_EQ(bunker->material()->GetTexture("_Cube"), "Lokmara/Textures/SkyCube_lk");

    const render::Renderer* rock1 = RendererOf("Obstacles/Rock_1");
    const render::Renderer* rock2 = RendererOf("Obstacles/Rock_2");
    const render::MaterialPtr rockMaterial = rock1->sharedMaterial();
    auto* container = LevelPart("Obstacles")->GetComponent<MaterialsContainer>();
    ASSERT_NE(container, nullptr);
    const std::vector<render::MaterialPtr>& copies = container->Materials();
    ASSERT_FALSE(copies.empty());
    EXPECT_NE(rock1->sharedMaterial(), rockMaterial) << "the rocks kept the shared material";
    EXPECT_EQ(rock1->sharedMaterial(), rock2->sharedMaterial()) << "one copy per material";
    EXPECT_NE(std::find(copies.begin(), copies.end(), rock1->sharedMaterial()), copies.end());
    EXPECT_EQ(rock1->sharedMaterial()->shaderName(), "Mobile/Diffuse");
}

// The settings bring the level's hangars to the chosen level through their switchers.
TEST_F(MapSceneryEffectsTest, TheHangarsMaterialsFollowTheChosenLevel) {
    OpenWithOwnTank();
    const std::int32_t levelBefore = QualityManager::CurrentQualityLevel();
    for (const auto& [level, material] : {std::pair{GraphicsLevel::lowQuality, "Hangar_lk_low"}, std::pair{GraphicsLevel::ultraQuality, "Hangar_lk"},
                                          std::pair{GraphicsLevel::mediumQuality, "Hangar_lk_low"}, std::pair{GraphicsLevel::normalQuality, "Hangar_lk"}}) {
        SCOPED_TRACE(static_cast<int>(level));
        PickedLevel::Pick(level);
        Settings::SetQuality();
        battle.Run(0.2f);
        for (const char* hangar : {"Obstacles/Hangar_E", "Obstacles/Hangar_W"}) {
            const render::Renderer* renderer = RendererOf(hangar);
            ASSERT_TRUE(renderer != nullptr && renderer->sharedMaterial() != nullptr);
            EXPECT_EQ(renderer->sharedMaterial()->name(), material) << hangar;
        }
    }
    QualityManager::SetCurrentQualityLevel(levelBefore);
}

TEST_F(MapSceneryEffectsTest, TheBunkerLightsScrollAndTheCloudsBoundsAreWidened) {
    OpenWithOwnTank();
    render::Renderer* bunker = RendererOf("Obstacles/Bunker");
    const float before = bunker->material()->GetTextureOffset("_Illumination").x;
    battle.Run(2.0f);
    EXPECT_NEAR(bunker->material()->GetTextureOffset("_Illumination").x - before, 0.5f, 0.02f);

    // A flat mesh: its height becomes one unit, then everything grows by a tenth.
    const auto* filter = LevelPart("Scenery/Clouds")->GetComponent<render::MeshFilter>();
    ASSERT_TRUE(filter != nullptr && filter->sharedMesh() != nullptr);
    const engine::Vector3 size = filter->sharedMesh()->bounds().size();
    EXPECT_NEAR(size.x, 220.0f, 1e-3f);
    EXPECT_NEAR(size.y, 1.1f, 1e-4f);
    EXPECT_NEAR(size.z, 220.0f, 1e-3f);
}

// The west chimney's smoke plays four seconds, rests two, and plays again.
TEST_F(MapSceneryEffectsTest, TheChimneySmokesInBursts) {
    ASSERT_EQ(battle.Open(), "");
    const engine::GameObject* chimney = LevelPart("Scenery/HangarChimney_W");
    ASSERT_TRUE(chimney != nullptr && chimney->transform()->childCount() == 1);
    const auto* smoke = chimney->transform()->GetChild(0)->GetComponent<render::ParticleSystem>();
    ASSERT_NE(smoke, nullptr);
    battle.Run(3.8f);
    EXPECT_TRUE(smoke->isEmitting());
    battle.Run(0.4f);
    EXPECT_FALSE(smoke->isEmitting()) << "no rest after the work time";
    battle.Run(1.6f);
    EXPECT_FALSE(smoke->isEmitting());
    battle.Run(0.4f);
    EXPECT_TRUE(smoke->isEmitting()) << "no smoke after the rest";
}

// The copies of the flags and turbines do not move in step; the hatch opens when it appears.
TEST_F(MapSceneryEffectsTest, TheFlagsTurbinesAndHatchAreStartedByTheirHelpers) {
    ASSERT_EQ(battle.Open(), "");
    battle.Run(0.1f);
    std::set<float> flagTimes;
    for (const char* flag : {"Scenery/Flag_1", "Scenery/Flag_2", "Scenery/Flag_3"}) {
        const auto* animation = LevelPart(flag)->GetComponent<engine::Animation>();
        ASSERT_TRUE(animation != nullptr && !animation->states().empty()) << flag;
        const float t = std::fmod(animation->states().front()->time(), 2.0f);
        flagTimes.insert(t);
    }
    EXPECT_EQ(flagTimes.size(), 3u) << "the flags wave in step";
    std::set<float> rotorTimes;
    for (const char* rotor : {"Scenery/WindTurbine_1/Rotor", "Scenery/WindTurbine_2/Rotor"}) {
        const auto* animator = LevelPart(rotor)->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr) << rotor;
        rotorTimes.insert(animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
    }
    EXPECT_EQ(rotorTimes.size(), 2u) << "the turbines turn in step";
    const auto* hatch = LevelPart("Scenery/BunkerHatch")->GetComponent<engine::Animator>();
    ASSERT_NE(hatch, nullptr);
    EXPECT_TRUE(hatch->GetBool("Open"));
    EXPECT_TRUE(hatch->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
}

// The drone flies at its speed along its own axes and turns towards a new heading every three seconds.
TEST_F(MapSceneryEffectsTest, TheDroneWandersAtItsSpeed) {
    ASSERT_EQ(battle.Open(), "");
    const engine::GameObject* drone = LevelPart("Scenery/SurveyDrone");
    ASSERT_NE(drone, nullptr);
    battle.Run(0.1f);
    const engine::Quaternion heading = drone->transform()->rotation();
    engine::Vector3 last = drone->transform()->position();
    float flown = 0.0f;
    battle.Run(2.0f, [&] {
        flown += engine::Vector3::Distance(drone->transform()->position(), last);
        last = drone->transform()->position();
    });
    EXPECT_NEAR(flown, 8.0f, 0.1f);
    EXPECT_GT(engine::Quaternion::Angle(heading, drone->transform()->rotation()), 1.0f) << "the drone never turned";
}

// Three fifths of the meadow's 25 vertices carry a blade, each at its vertex raised by a third of its height.
TEST_F(MapSceneryEffectsTest, TheMeadowGrowsItsGrassOnItsVertices) {
    ASSERT_EQ(battle.Open(), "");
    battle.Run(0.1f);
    const auto* grass = LevelPart("Scenery/Meadow/Grass")->GetComponent<render::ParticleSystem>();
    ASSERT_NE(grass, nullptr);
    ASSERT_EQ(grass->particles().size(), 15u);
    std::set<std::pair<int, int>> spots;
    for (const auto& blade : grass->particles()) {
        const float x = blade.position.x / 5.0f;
        const float z = blade.position.z / 5.0f;
        EXPECT_NEAR(x, std::round(x), 1e-3f);
        EXPECT_NEAR(z, std::round(z), 1e-3f);
        EXPECT_NEAR(blade.position.y, blade.startSize3D.y / 3.0f, 1e-3f);
        spots.insert({static_cast<int>(std::round(x)), static_cast<int>(std::round(z))});
    }
    EXPECT_EQ(spots.size(), 15u) << "two blades on one vertex";
}

// Below the ultra level the own tank's flat shadow lies on the ground under it; at ultra it is gone.
TEST_F(MapSceneryEffectsTest, TheTanksFlatShadowLiesOnTheGroundBelowTheUltraLevel) {
    const std::int32_t levelBefore = QualityManager::CurrentQualityLevel();
    QualityManager::SetQualityLevel(2);
    OpenWithOwnTank();
    PlaceOwn({-20.0f, 1.0f, -20.0f});
    battle.Run(0.5f);
    const engine::Transform* plane = own->transform()->Find("ShadowPlane");
    ASSERT_NE(plane, nullptr);
    EXPECT_NEAR(plane->position().x, own->transform()->position().x, 1e-3f);
    EXPECT_NEAR(plane->position().y, 0.05f, 1e-3f);
    // Lifted off the ground, the tank leaves its shadow lying there.
    PlaceOwn({-20.0f, 4.0f, -20.0f});
    battle.Run(BattleScene::kFrame);
    ASSERT_GT(own->transform()->position().y, 3.0f);
    EXPECT_NEAR(plane->position().y, 0.05f, 1e-3f);
    QualityManager::SetCurrentQualityLevel(levelBefore);
}

TEST_F(MapSceneryEffectsTest, AtTheUltraLevelTheTanksHaveNoFlatShadow) {
    const std::int32_t levelBefore = QualityManager::CurrentQualityLevel();
    QualityManager::SetQualityLevel(4);
    OpenWithOwnTank();
    battle.Run(0.2f);
    EXPECT_EQ(own->transform()->Find("ShadowPlane"), nullptr);
    QualityManager::SetCurrentQualityLevel(levelBefore);
}

}  // namespace
