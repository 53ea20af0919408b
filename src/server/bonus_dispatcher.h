// `Http::BonusDispatcher`: the battle bonus settings the game server sends with each battle start
// (how many bonuses lie in the room, how often they renew, the weight of each kind). Held by
// `Http::BattleOptions`; the master client's bonus dispatcher reads it. Plain value; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/json_fwd.h"

namespace Http {

class BonusDispatcher {
public:
    // Every field back to its default.
    void reset();
    // Every field from its key of `dict`; a missing or unreadable key gives the default.
    void load(const Json& dict);

    std::int32_t bonusesInRoom = 4;
    float bonusRefreshInterval = 60.0f;
    std::int32_t healthBonusChance = 10;
    std::int32_t fuelBonusChance = 10;
    std::int32_t attackBonusChance = 0;
    std::int32_t reloadBonusChance = 0;
    std::int32_t speedupBonusChance = 0;
    std::int32_t landmineBonusChance = 0;
    std::int32_t missileBonusChance = 0;
};

}  // namespace Http
