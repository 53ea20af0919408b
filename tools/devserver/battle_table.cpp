#include "tools/devserver/battle_table.h"

#include <ctime>

#include "tools/devserver/sqlite_database.h"

namespace devserver {

namespace {

std::int64_t Now() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace

std::int64_t BattleTable::Start(std::int64_t player, const Json& start, std::optional<std::int64_t> id) {
    auto row = m_database.Prepare("INSERT INTO battles (id, player, started, start) VALUES (?, ?, ?, ?) RETURNING id");
    if (id) {
        row.Bind(1, *id);
    } else {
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
    while (row.Step())
        events.push_back(Json::parse(row.Text(0), nullptr, false));
    return events;
}

void BattleTable::End(std::int64_t id, const Json& end, std::int64_t silver, std::int64_t experience) {
    m_database.Prepare("UPDATE battles SET ended = ?, report = ?, award_silver = ?, award_experience = ? WHERE id = ?")
        .Bind(1, Now())
        .Bind(2, end.dump())
        .Bind(3, silver)
        .Bind(4, experience)
        .Bind(5, id)
        .Run();
}

}  // namespace devserver
