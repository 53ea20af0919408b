// `LeagueAwards`: what the award pages ask of the leagues above them: whether a league award waits
// and the award of the current league. Installed through `UpwardLink` by `LinksInstaller`; the
// defaults stand for a build without leagues (no award). Main thread only.
#pragma once

#include <optional>

#include "src/data/price.h"

class LeagueAwards {
public:
    virtual ~LeagueAwards() = default;

    // Leagues.AnyLeagueAwardAvailable.
    virtual bool AnyLeagueAwardAvailable() const { return false; }
    // The award of the current league's entry, in the clans' table for a clan member and the
    // players' otherwise; none without an entry or an award.
    virtual std::optional<ProfileInfo::Price> CurrentLeagueAward() const { return std::nullopt; }
};
