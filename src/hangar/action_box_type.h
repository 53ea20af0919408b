// `ActionBoxType`: what the action panel under the shops shows for the selected item, and so what
// its button does.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class ActionBoxType : std::int32_t {
    None = 0,
    Buy = 1,
    Install = 2,
    Installed = 3,
    Inaccessible = 4,
    Rent = 5,
    Renting = 6,
    Rented = 7,
    Sale = 8,
    RentSale = 9,
    FreeTank = 10,
    ComingSoon = 11,
};
KR_ENUM_NAMES(ActionBoxType, None, Buy, Install, Installed, Inaccessible, Rent, Renting, Rented, Sale, RentSale,
              FreeTank, ComingSoon)
