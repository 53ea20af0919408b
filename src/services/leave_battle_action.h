// `LeaveBattleAction`: the analytics action that names how a battle ended, from the battle
// controller's end cause; an unknown cause is `LeftBattleUnknownCause`. Both the analytics and the
// attribution dispatchers report it.
#pragma once

#include <cstdint>

#include "src/services/base/analytics_enums.h"

AnalyticsEnums::Action LeaveBattleAction(std::int32_t endBattleCause);
