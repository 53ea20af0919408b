/*
 * Keeps a battle as one row that Start inserts and End later fills in, with its events in rows of
 * their own. The ended column is the switch between the two states: Find reports it, and
 * LastUndoubledAward and EndedAfter count a battle only once it is set. AddEvents and Events store
 * and reread the reports in between.
 */
#include "tools/devserver/battle_table.h"

#include <ctime>

#include "tools/devserver/sqlite_database.h"

namespace devserver {

namespace {

// Stamps count in whole seconds on the usual platforms, so two battles can end at the same one.
std::int64_t Now() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace

std::int64_t BattleTable::Start(std::int64_t player, const Json& start, std::optional<std::int64_t> id) {
    auto row = m_database.Prepare("INSERT INTO battles (id, player, started, start) VALUES (?, ?, ?, ?) RETURNING id");
    if (id) {
        row.Bind(1, *id);
    } else {
        // A null id lets SQLite choose the next one, which RETURNING hands back.
        row.Bind(1, std::nullopt);
    }
    row.Bind(2, player).Bind(3, Now()).Bind(4, start.dump());
    if (!row.Step())
        throw StoreError("a battle was stored without an id");
    return row.Integer(0);
}

std::optional<BattleTable::Battle> BattleTable::Find(std::int64_t id) {
    auto row = m_database.Prepare("SELECT player, ended IS NOT NULL FROM battles WHERE id = ?");
    row.Bind(1, id);
    if (!row.Step())
        return std::nullopt;
    return Battle{row.Integer(0), row.Integer(1) != 0};
}

// One row per event, inserted in vector order, which is the order Events sorts by; an empty batch
// writes nothing.
void BattleTable::AddEvents(std::int64_t id, const std::vector<Json>& events) {
    for (const Json& event : events) {
        m_database.Prepare("INSERT INTO battle_events (battle, event) VALUES (?, ?)")
            .Bind(1, id)
            .Bind(2, event.dump())
            .Run();
    }
}

std::vector<BattleTable::Json> BattleTable::Events(std::int64_t id) {
    auto row = m_database.Prepare("SELECT event FROM battle_events WHERE battle = ? ORDER BY id");
    row.Bind(1, id);
    std::vector<Json> events;
    // With exceptions off, a text that does not parse becomes a discarded value instead of
    // throwing.
    while (row.Step())
        events.push_back(Json::parse(row.Text(0), nullptr, false));
    return events;
}

// Overwrites whatever the row holds, so whether the battle has already ended is for the caller to
// check first, with Find.
void BattleTable::End(std::int64_t id, const Json& end, std::int64_t silver, std::int64_t experience) {
    m_database.Prepare("UPDATE battles SET ended = ?, report = ?, award_silver = ?, award_experience = ? WHERE id = ?")
        .Bind(1, Now())
        .Bind(2, end.dump())
        .Bind(3, silver)
        .Bind(4, experience)
        .Bind(5, id)
        .Run();
}

// Picks the newest ended battle before looking at doubling: with 4 and 5 ended and 5 doubled, the
// answer is none, not 4. The id settles equal end times.
std::optional<BattleTable::Award> BattleTable::LastUndoubledAward(std::int64_t player) {
    auto row = m_database.Prepare(
        "SELECT id, award_silver, award_experience, id IN (SELECT battle FROM doubled_battles) FROM battles "
        "WHERE player = ? AND ended IS NOT NULL ORDER BY ended DESC, id DESC LIMIT 1");
    row.Bind(1, player);
    if (!row.Step() || row.Integer(3) != 0)
        return std::nullopt;
    return Award{row.Integer(0), row.IsNull(1) ? 0 : row.Integer(1), row.IsNull(2) ? 0 : row.Integer(2)};
}

// Marking a battle twice leaves a single mark.
void BattleTable::MarkDoubled(std::int64_t battle) {
    m_database.Prepare("INSERT OR IGNORE INTO doubled_battles (battle) VALUES (?)").Bind(1, battle).Run();
}

// SUM over no rows is null, so COALESCE turns it into 0. With `after` 10, battle 10 itself is left
// out.
BattleTable::Totals BattleTable::EndedAfter(std::int64_t player, std::int64_t after) {
    auto row = m_database.Prepare(
        "SELECT COUNT(*), COALESCE(SUM(award_silver), 0), COALESCE(SUM(award_experience), 0) FROM battles "
        "WHERE player = ? AND id > ? AND ended IS NOT NULL");
    row.Bind(1, player).Bind(2, after);
    if (!row.Step())
        return {};
    return Totals{row.Integer(0), row.Integer(1), row.Integer(2)};
}

std::int64_t BattleTable::LastId() {
    auto row = m_database.Prepare("SELECT COALESCE(MAX(id), 0) FROM battles");
    if (!row.Step())
        return 0;
    return row.Integer(0);
}

}  // namespace devserver
