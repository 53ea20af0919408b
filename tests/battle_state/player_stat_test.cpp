/*
 * Checks when a player's row in the statistics hides its flag and how the row takes the flag and
 * country from the player's vehicle.
 */
#include "src/battle_state/player_stat.h"

#include <gtest/gtest.h>

#include "src/battle/battle_controller.h"
#include "src/data/profile_info.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::VehicleTest;

PlayerStat Row(std::int32_t playerId, std::string country) {
    return PlayerStat(playerId, 0, 3, "n", std::move(country), false, 11, "", false);
}

TEST_F(VehicleTest, AFlagShowsUnlessTheCountryTheAvatarOptionOrTheOwnerHidesIt) {
    battle->myPlayerId = 1;
    struct Case {
        std::int32_t option;
        std::int32_t playerId;
        const char* country;
        bool hidden;
    };
    // Player 1 is the local one. Options 0 and 1 show the flag, 2 shows only the local player's,
    // and 3 hides even that; an empty country hides it regardless.
    const Case cases[] = {
        {0, 2, "", true},   {0, 2, "ru", false}, {1, 2, "ru", false}, {2, 1, "ru", false},
        {2, 2, "ru", true}, {3, 1, "ru", true},  {0, 1, "", true},
    };
    for (const Case& c : cases) {
        ProfileInfo::avatarOption = c.option;
        PlayerStat row = Row(c.playerId, c.country);
        EXPECT_EQ(row.IsHidingFlag(), c.hidden) << c.option << " " << c.playerId << " '" << c.country << "'";
    }
}

TEST_F(VehicleTest, ARowFollowsItsVehiclesFlagWhileItIsInTheBattle) {
    ProfileInfo::avatarOption = 0;
    PlayerStat row = Row(4, "ru");
    row.hideMyFlag = true;
    EXPECT_TRUE(row.IsHidingFlag()) << "no vehicle: the stored choice";
    EXPECT_EQ(row.CountryCode(), "ru");

    auto* vehicle = Spawn(4);
    vehicle->data->hideMyFlag = false;
    vehicle->data->country = "kz";
    EXPECT_FALSE(row.IsHidingFlag());
    // Asking IsHidingFlag also copies the vehicle's choice into the row, so the true stored above
    // has become false.
    EXPECT_FALSE(row.hideMyFlag);
    EXPECT_EQ(row.CountryCode(), "kz");
}

}  // namespace
