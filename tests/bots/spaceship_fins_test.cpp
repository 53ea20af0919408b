// The Corvell spaceship's fins, on its battle template in its own map: folded while the ship is
// slow, spread once it flies above four fifths of its top speed.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/testing/engine_fixture.h"

namespace {

using SpaceshipFinsTest = kr_test::EngineTest;

TEST_F(SpaceshipFinsTest, TheFinsSpreadAtSpeedAndFoldWhenSlow) {
    // The pilot is needed here: the ship has to be flown up to speed before the fins can spread.
    kr_test::BattleScene battle(dataDir.Path() / "battle", {.bots = 0, .pilot = true, .scene = "scnb_cl_aurora", .title = Interface::Corvell});
    ASSERT_EQ(battle.Open(), "");
    ASSERT_TRUE(battle.RunUntil([] { return kr_test::BattleScene::Own() != nullptr && kr_test::BattleScene::Own()->IsAvailable(); }, 20.0f));
    VehicleController* own = kr_test::BattleScene::Own();
    const engine::Transform* fins = own->transform()->Find("Body/Fins");
    ASSERT_NE(fins, nullptr);
    const engine::Transform* mesh = fins->Find("Mesh");
    // Folded and Spread are marker children beside the mesh. Comparing local positions under the
    // same parent keeps the ship's own movement out of the distances.
    const engine::Vector3 folded = fins->Find("Folded")->localPosition();
    const engine::Vector3 spread = fins->Find("Spread")->localPosition();
    EXPECT_LT(engine::Vector3::Distance(mesh->localPosition(), folded), 0.05f) << "spread at the start";
    // The mesh is measured again after each frame, for up to 30 seconds of battle time, until it
    // is within 0.05 of the spread marker.
    ASSERT_TRUE(battle.RunUntil([&] { return engine::Vector3::Distance(mesh->localPosition(), spread) < 0.05f; }, 30.0f))
        << "the fins stayed folded at the ship's speed";
    own->rb->SetVelocity(engine::Vector3::zero());
    // The pilot is still running, and a kinematic body ignores forces, so thrust cannot bring the
    // speed back while the fins fold.
    own->rb->SetIsKinematic(true);
    EXPECT_TRUE(battle.RunUntil([&] { return engine::Vector3::Distance(mesh->localPosition(), folded) < 0.05f; }, 5.0f))
        << "the fins stayed spread at rest";
}

}  // namespace
