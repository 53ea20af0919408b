// The Lokmara map's destructibles, opened from its bundles as the client opens it: the trees fall
// for a tank that drives into them and their trunks go five seconds later, the street lamp breaks
// into its broken version whose glow fades, the crates break into one of their broken versions, a
// shell that hits the fence's planks takes them down, the water tower shows its wreck when crashed,
// the boulder rests heavy until hit hard, and the road block sinks under a tank and rises behind it.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "src/fx/scenery/crash_object.h"
#include "src/fx/scenery/crashable_object_base.h"
#include "src/fx/scenery/crashable_object_replace.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/parts/transform_validate.h"
#include "src/weapons/shell.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/bots/support/map_parts.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::BattleScene;

engine::GameObject* MapPart(const char* path) { return kr_test::LevelPart("Level_lk_1", path); }

class MapDestructiblesTest : public kr_test::EngineTest {
protected:
    MapDestructiblesTest() : battle(dataDir.Path() / "battle", {.bots = 0, .pilot = false, .scene = "scnb_lk_1", .title = Interface::Lokmara}) {}

    void SetUp() override {
        ASSERT_EQ(battle.Open(), "");
        ASSERT_TRUE(battle.RunUntil([] { return BattleScene::Own() != nullptr && BattleScene::Own()->IsAvailable(); }, 10.0f));
        own = BattleScene::Own();
    }

    void DriveTo(engine::Vector3 at, engine::Vector3 velocity = engine::Vector3::zero()) { kr_test::PlaceVehicle(*own, at, velocity); }

    static bool Crashed(const char* path) {
        const engine::GameObject* part = MapPart(path);
        const auto* crashable = part != nullptr ? part->GetComponent<CrashableObjectBase>() : nullptr;
        return crashable != nullptr && crashable->isCrashed;
    }

    BattleScene battle;
    VehicleController* own = nullptr;
};

TEST_F(MapDestructiblesTest, TheTreeFallsForATankAndItsTrunkGoesFiveSecondsLaterLeavingItsStump) {
    engine::GameObject* tree = MapPart("Destructibles/Tree_1");
    engine::GameObject* stump = MapPart("Destructibles/Tree_1_Stump");
    engine::GameObject* shade = MapPart("Destructibles/Tree_1_Shade");
    ASSERT_TRUE(tree != nullptr && stump != nullptr && shade != nullptr);
    battle.Run(0.5f);
    ASSERT_FALSE(Crashed("Destructibles/Tree_1")) << "fell with no one at it";
    EXPECT_FALSE(stump->activeSelf());
    EXPECT_EQ(tree->GetComponent<physics::Rigidbody>(), nullptr);

    DriveTo({72.0f, 1.0f, -58.5f});
    ASSERT_TRUE(battle.RunUntil([] { return Crashed("Destructibles/Tree_1"); }, 2.0f)) << "the tree stood against the tank";
    const auto* trunk = tree->GetComponent<physics::Rigidbody>();
    ASSERT_NE(trunk, nullptr);
    EXPECT_FALSE(trunk->isKinematic());
    const auto* guard = tree->GetComponent<TransformValidate>();
    ASSERT_NE(guard, nullptr) << "this map's trees guard their falling trunks";
    EXPECT_EQ(guard->typeObjectValidate, TypeObjectValidate::FallingObject);
    EXPECT_TRUE(stump->activeSelf());
    EXPECT_FALSE(shade->activeSelf());
    EXPECT_FALSE(Crashed("Destructibles/Tree_2")) << "the other tree stood apart";

    battle.Run(4.5f);
    EXPECT_TRUE(tree->activeSelf()) << "the trunk went before its five seconds";
    battle.Run(0.7f);
    EXPECT_FALSE(tree->activeSelf());
    EXPECT_TRUE(stump->activeSelf());
}

// The lamp's glow starts at its material's tint and fades to nothing over the curve's two seconds.
TEST_F(MapDestructiblesTest, TheLampBreaksIntoItsBrokenVersionWhoseGlowFades) {
    engine::GameObject* lamp = MapPart("Destructibles/StreetLamp_1");
    engine::GameObject* broken = MapPart("Destructibles/StreetLamp_1_Broken");
    ASSERT_TRUE(lamp != nullptr && broken != nullptr);
    EXPECT_FALSE(broken->activeSelf());
    DriveTo({-72.0f, 1.0f, 59.0f});
    ASSERT_TRUE(battle.RunUntil([] { return Crashed("Destructibles/StreetLamp_1"); }, 2.0f)) << "the lamp stood against the tank";
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_TRUE(broken->activeSelf());
    auto* glow = broken->transform()->Find("Glow")->GetComponent<render::Renderer>();
    ASSERT_TRUE(glow != nullptr && glow->material() != nullptr);
    battle.Run(0.1f);
    const engine::Color early = glow->material()->GetColor("_TintColor");
    EXPECT_FLOAT_EQ(early.r, 1.0f);
    EXPECT_FLOAT_EQ(early.g, 0.85f);
    EXPECT_GT(early.a, 0.85f);
    battle.Run(0.9f);
    EXPECT_NEAR(glow->material()->GetColor("_TintColor").a, 0.5f, 0.08f);
    battle.Run(1.5f);
    EXPECT_FLOAT_EQ(glow->material()->GetColor("_TintColor").a, 0.0f) << "the glow stays out once the curve ends";
}

TEST_F(MapDestructiblesTest, TheCratesBreakIntoOneOfTheirBrokenVersionsTurnedAtRandom) {
    engine::GameObject* crates = MapPart("Destructibles/Crates_1");
    ASSERT_NE(crates, nullptr);
    DriveTo({-72.0f, 1.0f, -58.5f});
    ASSERT_TRUE(battle.RunUntil([] { return Crashed("Destructibles/Crates_1"); }, 2.0f)) << "the crates stood against the tank";
    EXPECT_FALSE(crates->activeSelf());
    const engine::GameObject* a = MapPart("Destructibles/Crates_1_BrokenA");
    const engine::GameObject* b = MapPart("Destructibles/Crates_1_BrokenB");
    ASSERT_TRUE(a != nullptr && b != nullptr);
    EXPECT_NE(a->activeSelf(), b->activeSelf()) << "exactly one broken version shows";
    const engine::Transform* shown = a->activeSelf() ? a->transform() : b->transform();
    EXPECT_EQ(shown->gameObject(), crates->GetComponent<CrashableObjectReplaceRandom>()->crashObject->gameObject());
    // About the vertical only, by at most the 90 degrees the crates allow.
    EXPECT_LT(engine::Vector3::Angle(shown->up(), engine::Vector3::up()), 0.1f);
    EXPECT_LE(engine::Quaternion::Angle(shown->localRotation(), engine::Quaternion::identity()), 90.0f + 1e-3f);
}

// The shells' own scenery step, which every accepted hit takes.
struct FenceShell : Shell {
    using Shell::CrashScenery;
};

// A shell finds the fence's trigger under the parent of what it hit; a rock has none.
TEST_F(MapDestructiblesTest, AShellThatHitsTheFenceTakesItsPlanksDown) {
    engine::GameObject* planks = MapPart("Destructibles/Fence_1/Planks");
    ASSERT_NE(planks, nullptr);
    EXPECT_FALSE(FenceShell::CrashScenery(*MapPart("Obstacles/Rock_1")));
    EXPECT_TRUE(FenceShell::CrashScenery(*planks));
    EXPECT_TRUE(Crashed("Destructibles/Fence_1/Planks"));
    EXPECT_FALSE(planks->activeSelf());
}

TEST_F(MapDestructiblesTest, TheWaterTowerShowsItsWreckWhenCrashed) {
    engine::GameObject* tower = MapPart("Destructibles/WaterTower");
    ASSERT_NE(tower, nullptr);
    engine::GameObject* intact = MapPart("Destructibles/WaterTower/Intact");
    engine::GameObject* wreck = MapPart("Destructibles/WaterTower/Wreck");
    ASSERT_TRUE(intact->activeSelf() && !wreck->activeSelf());
    tower->GetComponent<CrashObject>()->Crash();
    EXPECT_FALSE(intact->activeSelf());
    EXPECT_TRUE(wreck->activeSelf());
}

// The scene leaves the boulder a light dynamic body; from its first frame it rests, kinematic and
// heavy, until something hits it hard.
TEST_F(MapDestructiblesTest, TheBoulderRestsHeavyUntilHitHard) {
    engine::GameObject* boulder = MapPart("Destructibles/Boulder");
    ASSERT_NE(boulder, nullptr);
    const auto* body = boulder->GetComponent<physics::Rigidbody>();
    ASSERT_NE(body, nullptr);
    battle.Run(0.1f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->mass(), 300.0f);
    // A tank stopped against it is no hard hit.
    DriveTo({-85.0f, 1.0f, 10.5f});
    battle.Run(1.0f);
    EXPECT_TRUE(body->isKinematic());
}

TEST_F(MapDestructiblesTest, TheRoadBlockSinksUnderATankAndRisesBehindIt) {
    const engine::GameObject* block = MapPart("Scenery/RoadBlock_N/Block");
    ASSERT_NE(block, nullptr);
    const float top = block->transform()->position().y;
    battle.Run(0.5f);
    EXPECT_FLOAT_EQ(block->transform()->position().y, top) << "sank with no one on it";
    // Sinks by nine tenths of its two units' height.
    DriveTo({0.0f, 1.0f, 75.0f});
    EXPECT_TRUE(battle.RunUntil([&] { return block->transform()->position().y <= top - 1.8f + 1e-3f; }, 3.0f));
    DriveTo({0.0f, 1.0f, 20.0f});
    EXPECT_TRUE(battle.RunUntil([&] { return block->transform()->position().y >= top - 1e-3f; }, 3.0f)) << "stayed down";
}

}  // namespace
