// What a shop sells, as flags: a cell or a filter may stand for several kinds at once (`All`
// covers the four garage kinds; kits are sold apart). Plain value; any thread.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class ShopItemType : std::int32_t {
    None = 0,
    Vehicle = 1,
    Module = 2,
    Pattern = 4,
    Decal = 8,
    ConsumableKit = 16,
    All = 15,
};
KR_ENUM_FLAGS(ShopItemType, None, Vehicle, Module, Pattern, Decal, ConsumableKit, All)
