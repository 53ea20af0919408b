// The store's battles: each belongs to the player who started it, gathers the events of its
// reports and ends once, with the end event and its award. Ids come from the table, so they go on
// above every earlier one after a restart. Each call runs inside the caller's store transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver {

class SqliteDatabase;

class BattleTable {
public:
    using Json = nlohmann::ordered_json;

    struct Battle {
        std::int64_t player = 0;
        bool ended = false;
    };

    explicit BattleTable(SqliteDatabase& database) : m_database(database) {}

    // A new battle of `player` with the start's "json" object; `id` chooses its id (it must be free).
    std::int64_t Start(std::int64_t player, const Json& start, std::optional<std::int64_t> id);
    // The battle `id`, when there is one.
    std::optional<Battle> Find(std::int64_t id);
    void AddEvents(std::int64_t id, const std::vector<Json>& events);
    // Every event the battle's reports carried, in arrival order.
    std::vector<Json> Events(std::int64_t id);
    // Ends the battle with its end event and award.
    void End(std::int64_t id, const Json& end, std::int64_t silver, std::int64_t experience);

    struct Award {
        std::int64_t battle = 0;
        std::int64_t silver = 0;
        std::int64_t experience = 0;
    };
    // The award of the player's last ended battle, unless a rewarded video has doubled it already.
    std::optional<Award> LastUndoubledAward(std::int64_t player);
    void MarkDoubled(std::int64_t battle);
    struct Totals {
        std::int64_t battles = 0;
        std::int64_t silver = 0;
        std::int64_t experience = 0;
    };
    // What the player's ended battles of ids above `after` brought.
    Totals EndedAfter(std::int64_t player, std::int64_t after);
    // The newest battle's id, 0 before the first.
    std::int64_t LastId();

private:
    SqliteDatabase& m_database;
};

}  // namespace devserver
