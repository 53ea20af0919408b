// The tank templates whose gun is an instant ray: a shot counts only when the ray cast back from the
// hit towards the shooter meets something (the shooter's own gun at the latest), so each template's
// shot point lies within a collider of its own. Without one no shot of that tank ever does damage.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "src/battle_state/battle_state.h"
#include "tests/testing/engine_fixture.h"

namespace {

class HitScanTemplatesTest : public kr_test::EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HitScanTemplatesTest, TheWayBackFromAHitMeetsTheShootersGun) {
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    const auto loaded = engine::Resources::Load<engine::ObjectTemplate>(GetParam());
    ASSERT_NE(loaded, nullptr);
    engine::GameObject* tank = engine::Instantiate(*loaded);
    engine::Transform* shotPoint = tank->transform()->Find("Body/Turret/ShotPoint");
    ASSERT_NE(shotPoint, nullptr);
    const engine::Vector3 from = shotPoint->position();

    // Straight ahead, and off the gun's line by as much as an aimed shot may be.
    for (const engine::Vector3 direction : {tank->transform()->forward(), engine::Vector3{0.4f, -0.2f, 1.0f}.normalized()}) {
        SCOPED_TRACE(direction.x);
        const float distance = 40.0f;
        const engine::Vector3 hitPoint = from + direction * distance;
        physics::RaycastHit back;
        ASSERT_TRUE(physics::Physics::Raycast(hitPoint - direction * 0.1f, -direction, back, distance, BattleState::HitMask()));
        ASSERT_NE(back.collider, nullptr);
        EXPECT_EQ(back.collider->transform()->root(), tank->transform());
    }
}

INSTANTIATE_TEST_SUITE_P(Tanks, HitScanTemplatesTest,
                         ::testing::Values("Zundrak/Vehicles/TankZK_battle", "Zundrak/Vehicles/TankZK_bot",
                                           "Polvane/Vehicles/TankPV_battle", "Polvane/Vehicles/TankPV_bot",
                                           "Quibbit/Vehicles/TankQB_battle", "Quibbit/Vehicles/TankQB_bot"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::filesystem::path(info.param).filename().string();
                         });

}  // namespace
