// The hangar tutorials in the order the player meets them; the profile records which are done.
// Plain values; any thread.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class Tutorials : std::int32_t {
    battleTutorial = 0,
    enterName = 1,
    goToBattle = 2,
    vehicleUpgrade = 3,
    buyCamouflage = 4,
    buyVehicle = 5,
    buySuperWeapons = 6,
};
KR_ENUM_NAMES(Tutorials, battleTutorial, enterName, goToBattle, vehicleUpgrade, buyCamouflage, buyVehicle,
              buySuperWeapons)
