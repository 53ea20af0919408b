// The graphics levels a player can choose, lowest first; a level is also the index of the engine's
// quality level. Plain values; any thread.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class GraphicsLevel : std::int32_t {
    lowQuality = 0,
    mediumQuality = 1,
    normalQuality = 2,
    highQuality = 3,
    ultraQuality = 4,
};
KR_ENUM_NAMES(GraphicsLevel, lowQuality, mediumQuality, normalQuality, highQuality, ultraQuality)
