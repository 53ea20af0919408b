// `Kroval::BgType`: the background colour of a reward or kit card, JSON key "backColor". A plain
// enumeration with its name table; any thread.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

namespace Kroval {

enum class BgType : std::int32_t { none = 0, silver = 1, gold = 2, green = 3, red = 4 };
KR_ENUM_NAMES(BgType, none, silver, gold, green, red)

}  // namespace Kroval
