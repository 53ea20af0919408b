// `BotDispatcher::BotBehaviours`: the brain a bot is given, carried in the bot's spawn message and
// payload. It lives here, below the vehicles that read it from the payload; the bot dispatcher names
// it as its nested type. A plain enumeration.
#pragma once

#include <cstdint>

#include "src/core/enum_names.h"

enum class BotBehaviours : std::int32_t { Target = 0, Fighter = 1, Agressor = 2, Tutorial = 3 };
KR_ENUM_NAMES(BotBehaviours, Target, Fighter, Agressor, Tutorial)
