/*
 * Checks that VehicleHudLink hands a sight point on to the battle interface's gun sight, and does
 * nothing while either is missing.
 */
#include "src/hud/vehicle_hud_link.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/hud/battle_gui.h"
#include "src/hud/gun_sight.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, TheStaticSightGoesToTheInterfacesGunSightWhenThereIsOne) {
    VehicleHudLink link;
    link.ShowStaticGunSight({1.0f, 2.0f, 3.0f});  // no interface: nothing happens
    auto* gui = engine::GameObject::Create("BattleGUI")->AddComponent<BattleGUI>();
    link.ShowStaticGunSight({1.0f, 2.0f, 3.0f});  // no sight: nothing happens
    gui->iGunSight = engine::GameObject::Create("GunSight")->AddComponent<GunSight>();
    // The two earlier calls must not be remembered: a sight assigned after them is still hidden.
    EXPECT_FALSE(gui->iGunSight->StaticSightShown());
    // The distance differs from the earlier calls, so the point read back can only be this one.
    link.ShowStaticGunSight({1.0f, 2.0f, 2000.0f});
    EXPECT_TRUE(gui->iGunSight->StaticSightShown());
    EXPECT_EQ(gui->iGunSight->StaticSightPoint(), (engine::Vector3{1.0f, 2.0f, 2000.0f}));
}

}  // namespace
