// `UsedConsumableData`: which consumable a player has just used, shown at the player's tank
// indicator for `GameData.tankIndicatorUsedConsumableShowingTime` seconds of real time. A plain
// value made by the indicators on `ConsumableUsed`; main thread.
#pragma once

#include <cstdint>

class UsedConsumableData {
public:
    UsedConsumableData(std::int32_t netPlayerId, std::int32_t consumableId, float showingTime)
        : netPlayerId(netPlayerId), consumableId(consumableId), showingTime(showingTime) {}

    bool IsLive() const;

    std::int32_t netPlayerId;
    std::int32_t consumableId;
    // The real-time clock when it was made.
    float showingTime;
};
