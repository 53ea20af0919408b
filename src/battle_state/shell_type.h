// `ShellType`: the kinds of shot a vehicle fires, shared by the vehicles, their weapons and the
// battle reports. A plain enumeration.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class ShellType : std::int32_t {
    Usual = 0,
    Missile_Med = 1,
    Missile_SACLOS = 2,
    IRCM = 3,
    Landmine = 4,
    Missile_ATGW = 5,
    Grenade_AGS = 6,
    MachineGun = 7,
};
KR_ENUM_NAMES(ShellType, Usual, Missile_Med, Missile_SACLOS, IRCM, Landmine, Missile_ATGW, Grenade_AGS, MachineGun)
