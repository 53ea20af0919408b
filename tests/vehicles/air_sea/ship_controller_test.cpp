// The ship's launch points: its cannon's for its own shot, its own transform for a torpedo, the
// settings' rocket-cannon points for its guided missile (the cannon end without them), and a
// logged fallback for any other item.
#include "src/vehicles/air_sea/ship_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

class ShipControllerTest : public kr_test::EngineTest {
protected:
    ShipControllerTest() { ship = engine::GameObject::Create("Ship")->AddComponent<ShipController>(); }
    engine::Transform* Point(const char* name, InnerTransformEnum kind) {
        engine::GameObject* point = engine::GameObject::Create(name);
        point->transform()->SetParent(ship->transform(), false);
        ship->vehicleSettings.Set(kind, point->transform());
        return point->transform();
    }
    ShipController* ship = nullptr;
};

TEST_F(ShipControllerTest, EachItemLeavesAndIsShownAtItsOwnPoint) {
    engine::Transform* self = ship->transform();
    EXPECT_EQ(ship->GetShotPoint(BattleItemKind::ATGWMissile), self) << "no rocket cannon, no cannon end: the ship";
    EXPECT_EQ(ship->GetShotEffectPoint(BattleItemKind::ATGWMissile), self);
    engine::Transform* end = Point("CannonEnd", InnerTransformEnum::CannonEnd);
    EXPECT_EQ(ship->GetShotPoint(BattleItemKind::ATGWMissile), end);
    engine::Transform* rocket = Point("Rocket", InnerTransformEnum::ShipRocketCannon);
    engine::Transform* rocketEnd = Point("RocketEnd", InnerTransformEnum::ShipRocketCannonEnd);
    EXPECT_EQ(ship->GetShotPoint(BattleItemKind::ATGWMissile), rocket);
    EXPECT_EQ(ship->GetShotEffectPoint(BattleItemKind::ATGWMissile), rocketEnd);
    EXPECT_EQ(ship->GetShotPoint(BattleItemKind::None), end) << "no cannon of its own: the cannon end";
    engine::Transform* cannon = Point("Cannon", InnerTransformEnum::ShipCannon);
    engine::Transform* cannonEnd = Point("CannonEnd2", InnerTransformEnum::ShipCannonEnd);
    EXPECT_EQ(ship->GetShotPoint(BattleItemKind::None), cannon);
    EXPECT_EQ(ship->GetShotEffectPoint(BattleItemKind::None), cannonEnd);
    EXPECT_EQ(ship->GetShotPoint(BattleItemKind::Torpedo), self);
    EXPECT_EQ(ship->GetShotEffectPoint(BattleItemKind::Torpedo), self);
    EXPECT_EQ(ship->GetShotPoint(BattleItemKind::MachineGun), end);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Unknown BattleItem = MachineGun for shot points!"));
    EXPECT_EQ(ship->GetShotEffectPoint(BattleItemKind::GrenadeLauncher), end);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Unknown BattleItem = GrenadeLauncher for shot effect points!"));
}

}  // namespace
