/*
 * Keeps one row per player, with the task document stored as JSON text, written by Store and
 * parsed again by Find.
 */
#include "tools/devserver/quest_table.h"

#include "tools/devserver/sqlite_database.h"

namespace devserver {

std::optional<QuestTable::Set> QuestTable::Find(std::int64_t player) {
    auto row = m_database.Prepare("SELECT after_battle, tasks FROM quest_sets WHERE player = ?");
    row.Bind(1, player);
    if (!row.Step()) return std::nullopt;
    // With exceptions off, broken text parses to a discarded value, which is no object, so Find
    // reports no set instead of throwing.
    Json tasks = Json::parse(row.Text(1), nullptr, false);
    if (!tasks.is_object()) return std::nullopt;
    return Set{row.Integer(0), std::move(tasks)};
}

void QuestTable::Store(std::int64_t player, const Set& set) {
    m_database
        .Prepare("INSERT INTO quest_sets (player, after_battle, tasks) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (player) DO UPDATE SET after_battle = ?2, tasks = ?3")
        .Bind(1, player)
        .Bind(2, set.afterBattle)
        .Bind(3, set.tasks.dump())
        .Run();
}

}  // namespace devserver
