// `Leagues`: whether the leagues run and the league tables of players and clans, from the
// "Leagues" section of the server options (set through the options receiver this library
// installs). Least form: each table keeps its entries as the server sent them, for the league
// pages to read once they are built. Static; main thread only.
#pragma once

#include "platform/engine/json.h"

class Leagues {
public:
    // Nothing (null or no object) changes nothing; an object sets every member, a missing key
    // giving false or an empty table.
    static void Load(const Json* section);

    inline static bool isEnabled = false;
    // Arrays of league entries.
    inline static Json playerLeagues = Json::array();
    inline static Json clanLeagues = Json::array();
};
