// `Leagues`: whether the leagues run and the league tables of players and clans, from the
// "Leagues" section of the server options (through its options reader). Each table keeps its
// entries as the server sent them, for the league pages to read. Static; main thread only.
#pragma once

#include "platform/engine/json.h"
#include "src/data/league.h"

class Leagues {
public:
    // Nothing (null or no object) changes nothing; an object sets every member, a missing key
    // giving false or an empty table.
    static void Load(const Json* section);
    // Loads the "Leagues" section of every server options from now on.
    static void RegisterOptionsReader();
    // The clan's league for a player in a clan, else the player's own.
    static League CurrentPlayerOrClanLeague();

    static bool Enabled() { return isEnabled; }

    inline static bool isEnabled = false;
    // Arrays of league entries.
    inline static Json playerLeagues = Json::array();
    inline static Json clanLeagues = Json::array();
};
