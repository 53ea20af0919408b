// `ProfileBattleStats`: the all-time battle statistics, which the battle statistics keep and the
// profile loads and saves as JSON text. Installed through `UpwardLink` by the battle statistics'
// owner; the defaults stand for none ("{}", nothing kept). Main thread only.
#pragma once

#include <string>

class ProfileBattleStats {
public:
    virtual ~ProfileBattleStats() = default;

    virtual std::string OverallBattleStatsJson() const { return "{}"; }
    // Replaces them from such a text.
    virtual void SetOverallBattleStats(const std::string& json) { (void)json; }
};
