// The store's leaderboard scores: a player's score (his experience) as he uploaded it in each
// tournament week, kept as the week's first and last upload so the week's gain is their difference,
// and the weeks whose tournament has been settled for him. Each call runs inside the caller's store
// transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace devserver {

class SqliteDatabase;

class ScoreTable {
public:
    struct Score {
        std::int64_t player = 0;
        std::int64_t score = 0;
    };

    explicit ScoreTable(SqliteDatabase& database) : m_database(database) {}

    // `player` had `score` when he uploaded it in `week`.
    void Upload(std::int64_t player, std::int64_t week, std::int64_t score);
    // Every player who uploaded in `week`, with what he gained in it, best first (ties by id).
    std::vector<Score> Week(std::int64_t week);
    // Every player who ever uploaded, with his experience, best first (ties by id).
    std::vector<Score> AllTime();
    // Whether `player` uploaded in `week`.
    bool Uploaded(std::int64_t player, std::int64_t week);

    // Marks the tournament of `week` settled for `player`; false when it was already.
    bool Settle(std::int64_t player, std::int64_t week);

private:
    SqliteDatabase& m_database;
};

}  // namespace devserver
