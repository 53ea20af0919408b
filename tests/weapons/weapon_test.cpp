// A weapon's reload, driven by its vehicle's upkeep.
#include "src/weapons/weapon.h"

#include <gtest/gtest.h>

#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using WeaponTest = kr_test::VehicleTest;

TEST_F(WeaponTest, AWeaponReloadsInTheFirePeriodOverTheRateOfFire) {
    kr_test::TestVehicle* vehicle = Spawn(1);
    vehicle->m_isInitialized = true;
    vehicle->data->rof = 2.0f;
    vehicle->data->ircmRof = 0.5f;
    auto gun = std::make_shared<Weapon>(*vehicle, ShellType::Usual);
    auto flares = std::make_shared<Weapon>(*vehicle, ShellType::IRCM);
    vehicle->weapons = {{ShellType::Usual, gun}, {ShellType::IRCM, flares}};
    EXPECT_FALSE(gun->IsReady());
    Frames(4);
    EXPECT_NEAR(gun->ReloadingProgress(), 0.8f, 1e-4f);
    Frames(1);
    EXPECT_TRUE(gun->IsReady());
    EXPECT_NEAR(flares->ReloadingProgress(), 0.25f, 1e-4f);
    gun->RegisterShot();
    EXPECT_FALSE(gun->IsReady());
    vehicle->SetIsAvailable(false);  // a dead vehicle does not reload
    Frames(10);
    EXPECT_FLOAT_EQ(gun->ReloadingProgress(), 0.0f);
    gun->InstantReload();
    EXPECT_TRUE(gun->IsReady());
}

}  // namespace
