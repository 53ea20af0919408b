// The battle statistics' sides of two lower links, installed by `LinksInstaller`: the profile's
// all-time statistics (`ProfileBattleStats`, saved as JSON text) and the networking settings'
// background time-out (`NetworkOptions`), which the pause handling reads. Stateless; main thread.
#pragma once

#include "src/data/network_options.h"
#include "src/data/profile_battle_stats.h"

class ProfileBattleStatsLink : public ProfileBattleStats {
public:
    std::string OverallBattleStatsJson() const override;
    void SetOverallBattleStats(const std::string& json) override;
};

class BattleNetworkOptionsLink : public NetworkOptions {
public:
    void SetBackgroundTimeout(float seconds) override;
};
