/*
 * Builds the leaderboards of players and clans for one week and for all time, computed afresh from
 * the store on each call. Players and Clans collect one entry per scorer with its league, Ranked
 * sorts them into boards with places, Rows cuts a board down to what is shown, and Put files the
 * rows in the reply. With leagues disabled everything falls into league 0 and the reply has no
 * league level.
 */
#include "tools/devserver/leaderboards.h"

#include <algorithm>

#include "tools/devserver/player_records.h"
#include "tools/devserver/store.h"

namespace devserver {

namespace {

using Json = Leaderboards::Json;
using Boards = Leaderboards::Boards;

constexpr std::int64_t kWeekSeconds = 7 * 86400;
// 1970-01-05, the first Monday of Unix time.
constexpr std::int64_t kFirstMonday = 4 * 86400;

// Places from 1, in each league's order.
Boards Ranked(std::vector<std::pair<int, Leaderboards::Entry>> entries) {
    // One sort serves all leagues, since each board receives its entries in descending order:
    // (league 2, 90), (league 1, 80), (league 2, 70) gives league 2 places 1 and 2, league 1 place
    // 1. Ties keep their incoming order and still get different places.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second.score > b.second.score; });
    Boards boards;
    for (auto& [league, entry] : entries) {
        std::vector<Leaderboards::Entry>& board = boards[league];
        entry.place = static_cast<std::int64_t>(board.size()) + 1;
        board.push_back(entry);
    }
    return boards;
}

// The top rows of a board and the requester's own row below them when he stands lower.
template <class Row>
Json Rows(const std::vector<Leaderboards::Entry>& board, std::int64_t own, const Row& row) {
    Json rows = Json::array();
    for (const Leaderboards::Entry& entry : board) {
        // A single test covers both cases, so a requester within the top is not listed twice, and
        // one further down keeps his true place. `row` runs only for entries that are kept, which
        // avoids building records for the rest of the board.
        if (rows.size() < Leaderboards::kTopRows || entry.id == own) rows.push_back(row(entry));
    }
    return rows;
}

void Put(Json& stats, bool leagues, int league, const char* span, const char* area, const char* name, Json rows) {
    // Returning before operator[] matters, because it would create empty league and span objects.
    if (rows.empty()) return;
    Json& spans = leagues ? stats[LeagueKey(league)] : stats;
    spans[span][area] = {{"name", name}, {"leaderBoard", std::move(rows)}};
}

}  // namespace

// Weeks count from 0 and turn on Monday at 00:00 UTC: 950400, one week after the first Monday, is
// the first second of week 1.
std::int64_t Leaderboards::WeekOf(double now) { return (static_cast<std::int64_t>(now) - kFirstMonday) / kWeekSeconds; }

// The end is exclusive, being the first second of the next week: WeekEnd(0) is 950400, which
// WeekOf already places in week 1.
std::int64_t Leaderboards::WeekEnd(std::int64_t week) { return kFirstMonday + (week + 1) * kWeekSeconds; }

Boards Leaderboards::Players(std::optional<std::int64_t> week, const Json& options, StoreTransaction& transaction) {
    const bool leagues = LeaguesEnabled(options);
    std::vector<std::pair<int, Entry>> entries;
    // The optional is tested for presence, so week 0 still means a week and only nullopt means all
    // time.
    for (const ScoreTable::Score& score : week ? transaction.scores().Week(*week) : transaction.scores().AllTime()) {
        // Raising by 0 serves to read the experience. The league depends on that and not on the
        // span's score, so a poor week does not move a player to another league.
        const std::int64_t experience = transaction.players().RaiseExperience(score.player, 0);
        entries.push_back({leagues ? LeagueOf(options, "playerLeagues", experience) : 0, {score.player, score.score, 0}});
    }
    return Ranked(std::move(entries));
}

Boards Leaderboards::Clans(std::optional<std::int64_t> week, const Json& options, StoreTransaction& transaction) {
    const bool leagues = LeaguesEnabled(options);
    std::map<std::int64_t, std::int64_t> gains;
    if (week) {
        for (const ScoreTable::Score& score : transaction.scores().Week(*week)) gains[score.player] = score.score;
    }
    std::vector<std::pair<int, Entry>> entries;
    for (const ClanTable::Clan& clan : transaction.clans().All()) {
        const std::vector<std::int64_t> members = transaction.clans().Members(clan.id);
        if (members.empty()) continue;
        std::int64_t score = 0;
        // A week's score sums the members' gains, where operator[] supplies 0 for a member without
        // any: 30, 12 and none make 42. The all-time score sums experience instead. Both use the
        // present members, so a newcomer brings his whole week along.
        for (const std::int64_t member : members) score += week ? gains[member] : transaction.players().RaiseExperience(member, 0);
        // The league comes from ClanScore for either span, so a clan stands in the same league on
        // both boards.
        const int league = leagues ? LeagueOf(options, "clanLeagues", ClanScore(clan.id, transaction)) : 0;
        entries.push_back({league, {clan.id, score, 0}});
    }
    return Ranked(std::move(entries));
}

Json Leaderboards::Stats(std::int64_t player, std::int64_t week, const Json& options, StoreTransaction& transaction) {
    const bool leagues = LeaguesEnabled(options);
    const auto own = transaction.clans().MembershipOf(player);
    const auto playerRow = [&](const Entry& entry) {
        Json row = PlayerRecord(entry.id, transaction);
        row["score"] = entry.score;
        row["place"] = entry.place;
        row["countryCode"] = kCountryCode;
        return row;
    };
    const auto clanRow = [&](const Entry& entry) {
        Json row = ClanRecord(entry.id, player, options, transaction);
        row["score"] = entry.score;
        row["place"] = entry.place;
        return row;
    };
    Json stats = Json::object();
    const std::pair<const char*, std::optional<std::int64_t>> spans[] = {{"week", week}, {"allTime", std::nullopt}};
    for (const auto& [span, spanWeek] : spans) {
        for (const auto& [league, board] : Players(spanWeek, options, transaction)) {
            Put(stats, leagues, league, span, "world", "World", Rows(board, player, playerRow));
            // The country board repeats the world board, as each player row carries the same
            // country code.
            Put(stats, leagues, league, span, "country", kCountryName, Rows(board, player, playerRow));
        }
        for (const auto& [league, board] : Clans(spanWeek, options, transaction)) {
            // 0 stands for a requester without a clan.
            Put(stats, leagues, league, span, "clans", "Clans", Rows(board, own ? own->clan : 0, clanRow));
        }
    }
    return stats;
}

}  // namespace devserver
