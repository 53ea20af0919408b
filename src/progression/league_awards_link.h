// `LeagueAwardsLink`: the award pages' view of `Leagues`. Stateless; installed by `LinksInstaller`;
// main thread only.
#pragma once

#include "src/hangar/pages/league_awards.h"

class LeagueAwardsLink : public LeagueAwards {
public:
    bool AnyLeagueAwardAvailable() const override;
    std::optional<ProfileInfo::Price> CurrentLeagueAward() const override;
};
