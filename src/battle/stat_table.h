// `StatTable`: the battle's score table. Least form: the local player's place and whether the room
// had enough players, as the battle report reads them. Static; main thread only.
#pragma once

#include <cstdint>

class StatTable {
public:
    inline static std::int32_t MyVehicleRank = 0;
    inline static bool IsEnoughPlayers = false;
};
