// The game-server region: its value is the stored server choice, its name forms the device-id
// preference key and the text key of a server's name. Plain enumeration; any thread.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class WorldRegion : std::int32_t { Debug = -1, Europe = 0, Asia = 1 };
KR_ENUM_NAMES(WorldRegion, Debug, Europe, Asia)
