// The devserver's leaderboards, built from the store: the players who uploaded a score, ranked by
// their experience (all time) or by what they gained in a tournament week, and the clans, ranked
// by their members' summed scores; each board split by league when the served options switch
// leagues on (a player's league from his experience, a clan's from its score). `Stats` is the
// "stats" of a score upload: time span ("week", "allTime") → area ("world", "country", "clans")
// → {"name", "leaderBoard": rows}, nested under the lower-case league names when leagues are on,
// with only the leagues that have rows. Every player is in the devserver's one country, "GB".
// Stateless; called inside the request's store transaction.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver {

class StoreTransaction;

class Leaderboards {
public:
    using Json = nlohmann::ordered_json;

    // Rows listed at the most, above the requester's own row.
    static constexpr std::size_t kTopRows = 50;
    static constexpr const char* kCountryCode = "GB";
    static constexpr const char* kCountryName = "United Kingdom";

    struct Entry {
        std::int64_t id = 0;  // a player's, or a clan's on a clan board
        std::int64_t score = 0;
        std::int64_t place = 0;
    };
    // League number (0 with leagues off) → its board, best first.
    using Boards = std::map<int, std::vector<Entry>>;

    // The tournament week of Unix time `now`: weeks run from Monday 00:00 UTC.
    static std::int64_t WeekOf(double now);
    // When week `week` ends, Unix seconds.
    static std::int64_t WeekEnd(std::int64_t week);

    // The players' boards of `week`, or of all time without one.
    static Boards Players(std::optional<std::int64_t> week, const Json& options, StoreTransaction& transaction);
    static Boards Clans(std::optional<std::int64_t> week, const Json& options, StoreTransaction& transaction);

    // The leaderboards as `player` sees them in `week`.
    static Json Stats(std::int64_t player, std::int64_t week, const Json& options, StoreTransaction& transaction);
};

}  // namespace devserver
