// The social-network actions the player is rewarded for once; the profile lists those done.
// Plain values; any thread.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class SocialAction : std::int32_t { bookmarked = 0, joined = 1, shared = 2, invited = 3, activated = 4 };
KR_ENUM_NAMES(SocialAction, bookmarked, joined, shared, invited, activated)
