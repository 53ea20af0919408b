// `BotBehaviours`: the behaviours a bot may be given. The matchmaker weighs them for the room it
// picks, the bot dispatcher draws each new bot's from those weights and the bot's spawn message
// carries it. Plain enumeration; any thread.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class BotBehaviours : std::int32_t { Target = 0, Fighter = 1, Agressor = 2, Tutorial = 3 };
KR_ENUM_NAMES(BotBehaviours, Target, Fighter, Agressor, Tutorial)
