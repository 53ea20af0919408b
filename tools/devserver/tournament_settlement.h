// The weekly tournament's end, as the devserver settles it for one player at his next start: his
// places in the week that has just ended (the world and country boards of his league, and his
// clan's place on the clan board) that the options' "TournamentAwards" pay (places 1, 2, 3, and
// 4 to 10 by the fourth entry; per league when leagues are on) are credited once, and announced as
// the profile's "weeklyAwards" ({"world": [{"place", "price", "prices"}], "country": [... with
// "name"], "clans": [...]}). Stateless; called inside the request's store transaction.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace devserver {

class StoreTransaction;

// Settles the week before `week` for `player`: the announced awards, or null when nothing is paid
// (no score in that week, no place that pays, or settled before).
nlohmann::ordered_json SettleTournament(std::int64_t player, std::int64_t week, const nlohmann::ordered_json& options,
                                        StoreTransaction& transaction);

}  // namespace devserver
