// The flying titles' sea maps, opened from their bundles as the client opens them: the sea is
// tiled from its patch template over the map's 1,200 units, and the shadows reach 400 units while
// the map is open.
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/lod_group.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/quality_settings.h"
#include "src/core/enum_names.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/testing/engine_fixture.h"

namespace {

struct SeaMap {
    Interface title;
    const char* scene;
    const char* level;
};

class SeaMapSceneryTest : public kr_test::EngineTest, public ::testing::WithParamInterface<SeaMap> {};

// Patches of 150 units (their meshes' bounds widened by half), eight by eight from -600; the
// inactive seed patch in front lets the shared mesh's bounds be widened before it is measured.
TEST_P(SeaMapSceneryTest, TheSeaIsTiledFromItsPatchAndTheShadowsReachFar) {
    kr_test::BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = GetParam().scene, .title = GetParam().title});
    ASSERT_EQ(battle.Open(), "");
    battle.Run(0.1f);
    const engine::GameObject* level = engine::GameObject::Find(GetParam().level);
    ASSERT_NE(level, nullptr);
    const engine::Transform* patches = level->transform()->Find("SeaSurface/Patches");
    ASSERT_NE(patches, nullptr);
    ASSERT_EQ(patches->childCount(), 65);
    EXPECT_FALSE(patches->GetChild(0)->gameObject()->activeSelf());
    const engine::Transform* first = patches->GetChild(1);
    EXPECT_EQ(first->gameObject()->name(), "SeaPatch(Clone)_-4x-4");
    EXPECT_EQ(first->position(), (engine::Vector3{-600.0f, 0.0f, -600.0f}));
    EXPECT_EQ(patches->GetChild(64)->position(), (engine::Vector3{450.0f, 0.0f, 450.0f}));
    const auto* surface = first->Find("Surface")->GetComponent<render::MeshFilter>();
    ASSERT_TRUE(surface != nullptr && surface->sharedMesh() != nullptr);
    EXPECT_NEAR(surface->sharedMesh()->bounds().size().x, 225.0f, 1e-3f);
    EXPECT_NE(first->GetComponent<render::LODGroup>(), nullptr);

    EXPECT_FLOAT_EQ(render::QualitySettings::shadowDistance(), 400.0f);
}

INSTANTIATE_TEST_SUITE_P(Titles, SeaMapSceneryTest,
                         ::testing::Values(SeaMap{Interface::Yorvath, "scnb_yv_island", "Level_yv_island"},
                                           SeaMap{Interface::Vyndral, "scnb_vy_vulcan", "Level_vy_vulcan"}),
                         [](const ::testing::TestParamInfo<SeaMap>& info) { return EnumNames::Name(info.param.title); });

}  // namespace
