#include "tools/devserver/progression_routes.h"

#include <cstdlib>
#include <ctime>

namespace devserver {

namespace {

constexpr std::int64_t kWeekSeconds = 7 * 24 * 3600;

ProgressionRoutes::Json Board(const std::string& name, const std::string& nickName, std::int64_t score,
                              std::int64_t player) {
    ProgressionRoutes::Json rows = ProgressionRoutes::Json::array();
    for (int place = 1; place <= 3; ++place) {
        rows.push_back({{"place", place},
                        {"countryCode", "GB"},
                        {"id", 1000000 + place},
                        {"nickName", "Leader" + std::to_string(place)},
                        {"score", score + 1000 * (4 - place)}});
    }
    rows.push_back({{"place", 4}, {"countryCode", "GB"}, {"id", player}, {"nickName", nickName}, {"score", score}});
    return {{"name", name}, {"leaderBoard", std::move(rows)}};
}

}  // namespace

ProgressionRoutes::Json ProgressionRoutes::Stats(const std::string& nickName, std::int64_t score, std::int64_t player,
                                                 bool leagues) {
    Json spans = Json::object();
    for (const char* span : {"week", "allTime"}) {
        spans[span] = {{"world", Board("World", nickName, score, player)},
                       {"country", Board("United Kingdom", nickName, score, player)}};
    }
    if (!leagues) return spans;
    Json gold = Json::object();
    for (const char* span : {"week", "allTime"}) {
        gold[span] = {{"world", {{"name", "World"}, {"leaderBoard", Json::array({{{"place", 1}, {"id", 1000000}, {"nickName", "Champion"}, {"score", score + 9000}}})}}}};
    }
    return {{"gold", std::move(gold)}, {"silver", std::move(spans)}};
}

bool ProgressionRoutes::Handles(const std::string& path) {
    return path == "/statistics/setScore" || path == "/tournament/info" || path == "/player/addClanRequest";
}

void ProgressionRoutes::Answer(const std::string& path, const Fields& fields, std::int64_t player, Json& answer) const {
    const auto field = [&fields](const char* name) {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
    const std::lock_guard lock(m_lock);
    if (path == "/statistics/setScore") {
        if (!m_statsMissing) answer["stats"] = Stats(field("nickName"), std::atoll(field("score").c_str()), player, m_leagues);
    } else if (path == "/tournament/info") {
        answer["endTime"] = m_tournamentEnd != 0 ? m_tournamentEnd : static_cast<std::int64_t>(std::time(nullptr)) + kWeekSeconds;
    }
}

void ProgressionRoutes::SetLeagues(bool on) {
    const std::lock_guard lock(m_lock);
    m_leagues = on;
}

void ProgressionRoutes::SetStatsMissing(bool missing) {
    const std::lock_guard lock(m_lock);
    m_statsMissing = missing;
}

void ProgressionRoutes::SetTournamentEnd(std::int64_t endTime) {
    const std::lock_guard lock(m_lock);
    m_tournamentEnd = endTime;
}

}  // namespace devserver
