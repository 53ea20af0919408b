// `BattleStatisticsManager`: the statistics of the current battle by key ("Shoots", "Hits_SACLOS",
// "ProperEndBattle", ...), a map the battle flow fills. One for the
// run; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/engine/behaviour.h"

class BattleStatisticsManager : public engine::Behaviour {
public:
    // The live one, or null.
    static BattleStatisticsManager* Instance();

    std::map<std::string, std::int32_t, std::less<>> BattleStats;

    void Awake() override;
    void OnDestroy() override;
};
