// The devserver's leaderboard paths: "/statistics/setScore" answers the uploaded score with a
// "stats" fixture in which the uploading player stands fourth on every board (two time spans,
// world and country, three players above him), nested under the leagues when they are on;
// "/tournament/info" tells the weekly tournament's "endTime"; "/player/addClanRequest" takes the
// application. Called from the handler threads; every call is safe from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class ProgressionRoutes {
public:
    using Json = nlohmann::ordered_json;
    using Fields = std::map<std::string, std::string>;

    static bool Handles(const std::string& path);
    // Answers a leaderboard path; `player` is the requester's id.
    void Answer(const std::string& path, const Fields& fields, std::int64_t player, Json& answer) const;

    // The "stats" of a score upload, nested under "gold" and "silver" when `leagues` is set.
    static Json Stats(const std::string& nickName, std::int64_t score, std::int64_t player, bool leagues);

    void SetLeagues(bool on);
    // The score upload is answered without "stats".
    void SetStatsMissing(bool missing);
    // Unix seconds; 0 (the default) answers a week after the request.
    void SetTournamentEnd(std::int64_t endTime);

private:
    mutable std::mutex m_lock;
    bool m_leagues = false;
    bool m_statsMissing = false;
    std::int64_t m_tournamentEnd = 0;
};

}  // namespace devserver
