// The kinds of battle bonus a wreck can drop. The battle items' `BonusItem` names this type as
// its `BonusItem::BonusType`; it sits here because the bonus dividers of the game data choose by
// it. Plain value; any thread.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class BonusType : std::int32_t {
    None = 0,
    Silver = 2,
    Gold = 3,
    Experience = 4,
    Fuel = 5,
    Reload = 6,
    Boost = 7,
    Attack = 8,
    Landmine = 9,
    Health = 10,
    GoldRush = 50,
    MissileShell = 100,
    ShellEffect = 101,
    Consumable = 200,
};
KR_ENUM_NAMES(BonusType, None, Silver, Gold, Experience, Fuel, Reload, Boost, Attack, Landmine, Health, GoldRush,
              MissileShell, ShellEffect, Consumable)
