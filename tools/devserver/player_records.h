// How answers show a stored player and his clan to others: the player's record ("id",
// "nickName", "score", "lastActiveTime", "isVip", and "clan" when he is in one), the clan's record
// ("id", "name", "slogan", "image", "score", "membersCount", "league", "lastLeague", and "rank" of
// the player it is given for), the level rule and the leagues of the served options. Stateless;
// called inside the request's store transaction.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class StoreTransaction;

using Json = nlohmann::ordered_json;

// The client's level rule: two levels for each doubling of experience past 500, from 1 to 50.
std::int64_t LevelOf(std::int64_t experience);

// The player's record; `withClan` adds his clan.
Json PlayerRecord(std::int64_t player, StoreTransaction& transaction, bool withClan = true);
// The clan's record as `player` sees it (his rank in it, "None" when he is no member); null for no clan.
Json ClanRecord(std::int64_t clan, std::int64_t player, const Json& options, StoreTransaction& transaction);
// The summed experience of the clan's members.
std::int64_t ClanScore(std::int64_t clan, StoreTransaction& transaction);

// Whether the served options switch leagues on.
bool LeaguesEnabled(const Json& options);
// The number (0 none, 1 bronze, 2 silver, 3 gold) of the league of "Leagues/<table>" whose
// experience range holds `experience` (a "maxExperience" of 0 has no top); 0 when none does.
int LeagueOf(const Json& options, const char* table, std::int64_t experience);
// A league's number as a "league" value names it (its name in any case, or its number).
int LeagueNumber(const Json& value);
// "none", "bronze", "silver" or "gold".
std::string LeagueKey(int league);

}  // namespace devserver
