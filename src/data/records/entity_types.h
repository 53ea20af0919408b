// `EntityTypes`: the kinds of reward and shop entities, as the server's reward records name them.
// A plain enumeration with its name table; any thread.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class EntityTypes : std::int32_t { money = 0, consumable = 1, cam = 2, decal = 3, vip = 4, consumableKit = 5 };
KR_ENUM_NAMES(EntityTypes, money, consumable, cam, decal, vip, consumableKit)
