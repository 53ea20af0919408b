/*
 * Keeps one row per player and week and lets SQL do the ranking. Upload fills the rows that Week,
 * AllTime and Uploaded read. Settle marks weeks in a table of its own, which the other methods do
 * not look at.
 */
#include "tools/devserver/score_table.h"

#include "tools/devserver/sqlite_database.h"

namespace devserver {

void ScoreTable::Upload(std::int64_t player, std::int64_t week, std::int64_t score) {
    // The first upload sets both scores, so the gain starts at 0; later ones can only raise the
    // end: 100, then 150, then 130 keep 100 and 150, a gain of 50.
    m_database
        .Prepare("INSERT INTO week_scores (player, week, start_score, end_score) VALUES (?1, ?2, ?3, ?3) "
                 "ON CONFLICT (player, week) DO UPDATE SET end_score = MAX(end_score, ?3)")
        .Bind(1, player)
        .Bind(2, week)
        .Bind(3, score)
        .Run();
}

std::vector<ScoreTable::Score> ScoreTable::Week(std::int64_t week) {
    auto rows = m_database.Prepare(
        "SELECT player, end_score - start_score FROM week_scores WHERE week = ? ORDER BY 2 DESC, 1");
    rows.Bind(1, week);
    std::vector<Score> scores;
    while (rows.Step()) scores.push_back({rows.Integer(0), rows.Integer(1)});
    return scores;
}

std::vector<ScoreTable::Score> ScoreTable::AllTime() {
    // Ranks by the experience in the players table, not by the uploaded scores; uploading just
    // puts a player on the list.
    auto rows = m_database.Prepare(
        "SELECT id, experience FROM players WHERE id IN (SELECT player FROM week_scores) ORDER BY 2 DESC, 1");
    std::vector<Score> scores;
    while (rows.Step()) scores.push_back({rows.Integer(0), rows.Integer(1)});
    return scores;
}

bool ScoreTable::Uploaded(std::int64_t player, std::int64_t week) {
    auto row = m_database.Prepare("SELECT 1 FROM week_scores WHERE player = ? AND week = ?");
    row.Bind(1, player).Bind(2, week);
    return row.Step();
}

bool ScoreTable::Settle(std::int64_t player, std::int64_t week) {
    m_database.Prepare("INSERT OR IGNORE INTO settled_weeks (player, week) VALUES (?, ?)").Bind(1, player).Bind(2, week).Run();
    // An ignored duplicate changes no row, which is how a repeated settling gives false.
    return m_database.Changes() > 0;
}

}  // namespace devserver
