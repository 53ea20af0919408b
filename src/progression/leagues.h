// `Leagues`: whether the leagues run and the league tables of players and clans, from the
// "Leagues" section of the server options (through its options reader), and whether a league award
// waits for the player or the clan's commander. Static; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/json.h"
#include "src/data/league.h"
#include "src/data/price.h"

class Leagues {
public:
    class LeagueModel {
    public:
        // Null for a null object (or a non-object); else "league" (name or number, default None),
        // "minExperience", "maxExperience" and "award" (none when missing or not an object).
        static std::optional<LeagueModel> Create(const Json* object);

        ::League League() const { return league; }
        std::uint64_t MinExperience() const { return minExperience; }
        std::uint64_t MaxExperience() const { return maxExperience; }
        const std::optional<ProfileInfo::Price>& Award() const { return award; }
        // The model as JSON.
        std::string ToString() const;

        ::League league = ::League::None;
        std::uint64_t minExperience = 0;
        std::uint64_t maxExperience = 0;
        std::optional<ProfileInfo::Price> award;
    };
    // Null when the key is missing, is not a list or holds no object.
    using Table = std::optional<std::vector<LeagueModel>>;

    // Nothing (null or no object) changes nothing; an object sets every member.
    static void Load(const Json* section);
    // Loads the "Leagues" section of every server options from now on.
    static void RegisterOptionsReader();

    static bool Enabled() { return isEnabled; }
    static const Table& PlayerLeagues() { return playerLeagues; }
    static const Table& ClanLeagues() { return clanLeagues; }
    // The clan's league for a player in a clan, else the player's own.
    static League CurrentPlayerOrClanLeague();
    // The first model of `table` for `league`, or null.
    static const LeagueModel* Find(const Table& table, League league);

    // A player without clan whose league rose above the last awarded one, with an award there.
    static bool PlayerLeagueAwardAvailable();
    // The clan's commander, the clan's league above its last awarded one, with an award there.
    static bool ClanLeagueAwardAvailable();
    static bool AnyLeagueAwardAvailable() { return PlayerLeagueAwardAvailable() || ClanLeagueAwardAvailable(); }

    inline static bool isEnabled = false;
    inline static Table playerLeagues;
    inline static Table clanLeagues;
};
