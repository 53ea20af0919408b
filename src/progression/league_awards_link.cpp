/*
 * Answers the award pages from the league tables and the profile.
 */
#include "src/progression/league_awards_link.h"

#include "src/data/clan.h"
#include "src/progression/leagues.h"

bool LeagueAwardsLink::AnyLeagueAwardAvailable() const { return Leagues::AnyLeagueAwardAvailable(); }

std::optional<ProfileInfo::Price> LeagueAwardsLink::CurrentLeagueAward() const {
    const Clan* clan = ProfileInfo::clan.get();
    // Being in a clan decides the table alone: if the clan's league has no model, the player's own
    // league is not tried.
    const Leagues::LeagueModel* model = clan != nullptr ? Leagues::Find(Leagues::ClanLeagues(), clan->league)
                                                        : Leagues::Find(Leagues::PlayerLeagues(), ProfileInfo::League);
    return model != nullptr ? model->award : std::nullopt;
}
