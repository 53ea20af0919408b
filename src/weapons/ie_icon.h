// `IEIcon`: the icons of the effects that come from bonuses, the effects panel cell's
// `IECell::IEIcon`. A value's name is the sprite an effect without a consumable icon shows.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class IEIcon : std::int32_t { None = 0, Bonus_Attack = 1, Bonus_ROF = 2, Boost = 3, Landmine = 4, Missile = 5 };
KR_ENUM_NAMES(IEIcon, None, Bonus_Attack, Bonus_ROF, Boost, Landmine, Missile)
