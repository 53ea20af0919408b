// `BattleConnectManager`: the battle's watcher of dropped players. The matchmakers ask it for the
// seats held for dropped players; no seat is held in this build, so every answer is "no seat".
// Static; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/net/value.h"

class BattleConnectManager {
public:
    // The team of the seat held for that profile id; none when no seat is held.
    static std::optional<std::int32_t> GetDisconnectInfoForPlayer(std::int32_t profileId);
    // The team of each seat held in the room's "bs", oldest first.
    static std::vector<std::int32_t> HeldSeatTeams(const net::Hashtable& roomProperties);
};
