// The store's daily quest sets: the player's current set (the profile's "DailyTasks" document) and
// the newest battle when it was issued, so its progress counts only the battles after it. The
// server's copy is the one that pays; a client's save never replaces it. Each call runs inside the
// caller's store transaction.
#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace devserver {

class SqliteDatabase;

class QuestTable {
public:
    using Json = nlohmann::ordered_json;

    struct Set {
        std::int64_t afterBattle = 0;
        Json tasks;
    };

    explicit QuestTable(SqliteDatabase& database) : m_database(database) {}

    std::optional<Set> Find(std::int64_t player);
    // Replaces the player's set.
    void Store(std::int64_t player, const Set& set);

private:
    SqliteDatabase& m_database;
};

}  // namespace devserver
