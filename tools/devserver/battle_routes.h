// The devserver's battle reports: "/battle/start" hands out a battle id from the store (and bot
// names), "/battle/events" takes a batch of event texts for a battle its player started and has not
// ended, and the batch that carries "/battle/end" ends it: it is answered with the battle's
// "result" and "stats", worked out from every event the battle received, and the award is credited
// in the same transaction ("profileChanges"). Everything received is also kept in memory so tests
// can read it back. Called from the devserver's handler threads; every call is safe from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver {

class BattleTable;
class StoreTransaction;

class BattleRoutes {
public:
    using Json = nlohmann::ordered_json;

    struct Batch {
        int battleId = 0;
        std::vector<Json> events;  // each "events[]" text, parsed
    };

    // Answers `path` when it is a battle path (false otherwise), in the request's `transaction`;
    // `body` is the URL-encoded form and `device` the requesting player's.
    bool Answer(const std::string& path, const std::string& body, const std::string& device,
                StoreTransaction& transaction, Json& answer);

    // The "json" object of each start, in arrival order.
    std::vector<Json> Starts() const;
    // Every batch that was accepted, in arrival order.
    std::vector<Batch> Batches() const;
    // The id the next start gets, when it is free (0 tests the client's refusal of id 0); the
    // starts after it get the table's next ids.
    void SetNextBattleId(int id);

private:
    using Fields = std::multimap<std::string, std::string>;

    Json Start(const Fields& fields, std::int64_t player, BattleTable& battles);
    Json Events(const Fields& fields, std::int64_t player, StoreTransaction& transaction);
    static Json EndAnswer(const std::vector<Json>& events, const Json& end);
    static Json BotNames();

    mutable std::mutex m_lock;
    std::optional<std::int64_t> m_nextBattleId;
    std::vector<Json> m_starts;
    std::vector<Batch> m_batches;
};

}  // namespace devserver
