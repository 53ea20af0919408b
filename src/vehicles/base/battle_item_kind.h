// `BattleItemKind`: the battle items that leave a vehicle at a point of their own, which each
// vehicle kind picks (`VehicleController::GetShotPoint`). A plain enumeration; any thread.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class BattleItemKind : std::int32_t { None, MachineGun, GrenadeLauncher, ATGWMissile, Other, Torpedo };
KR_ENUM_NAMES(BattleItemKind, None, MachineGun, GrenadeLauncher, ATGWMissile, Other, Torpedo)
