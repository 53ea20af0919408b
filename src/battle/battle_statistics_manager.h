// `BattleStatisticsManager`: the statistics of the current battle by key ("Shoots", "Hits_SACLOS",
// "ProperEndBattle", ...). Least form: the map itself, which the battle flow fills. Static; main
// thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class BattleStatisticsManager {
public:
    inline static std::map<std::string, std::int32_t, std::less<>> BattleStats;
};
