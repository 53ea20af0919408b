// The devserver's leaderboard paths over the store: "/statistics/setScore" records the player's
// stored experience as his score of this tournament week and answers the leaderboards he sees as
// "stats" (`Leaderboards::Stats`); "/tournament/info" tells this week's "endTime";
// "/player/addClanRequest" records an application to join the clan "clanId", refused with 1000 for
// an unknown clan, 5007 for a player in a clan, 5003 below the options' account management level
// and 5004 for a full clan (a second application to the same clan is taken and changes nothing). Called from the handler threads inside the request's store
// transaction; safe from any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class StoreTransaction;

class ProgressionRoutes {
public:
    using Json = nlohmann::ordered_json;
    using Fields = std::map<std::string, std::string>;

    static bool Handles(const std::string& path);
    // Answers a leaderboard path of `player`; `now` is the server's Unix time.
    void Answer(const std::string& path, const Fields& fields, std::int64_t player, const Json& options, double now,
                StoreTransaction& transaction, Json& answer) const;

    // The score upload is answered without "stats" (a test's fault).
    void SetStatsMissing(bool missing) { m_statsMissing = missing; }

private:
    std::atomic<bool> m_statsMissing = false;
};

}  // namespace devserver
