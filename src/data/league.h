// The leagues of the tournaments: the player's current and last league in the profile, the league
// of clans and entries in the league tables. Plain values; any thread.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class League : std::int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };
KR_ENUM_NAMES(League, None, Bronze, Silver, Gold)
