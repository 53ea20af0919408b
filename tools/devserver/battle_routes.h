// The devserver's battle reports: "/battle/start" hands out a battle id from the store (and bot
// names), "/battle/events" takes a batch of event texts for a battle its player started and has not
// ended, and the batch that carries "/battle/end" ends it: it is answered with the battle's
// "result" and "stats", worked out from every event the battle received, and the award is credited
// in the same transaction ("profileChanges"), for no more kills than one battle of the options can
// hold, from a body no longer than a form's bound. Everything received is also kept in memory so tests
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
    // `body` is the URL-encoded form, `device` the requesting player's and `options` the served ones.
    bool Answer(const std::string& path, const std::string& body, const std::string& device, const Json& options,
                StoreTransaction& transaction, Json& answer);

    // The longest body a battle path reads, a form's bound.
    static constexpr std::size_t kBodyBound = 8192;
    // The kills one battle of `options` can hold: each other player of a full room, killed again
    // every time it respawns for the whole battle.
    static int KillBound(const Json& options);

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
    Json Events(const Fields& fields, std::int64_t player, int killBound, StoreTransaction& transaction);
    static Json EndAnswer(const std::vector<Json>& events, const Json& end, int killBound);
    static Json BotNames();

    mutable std::mutex m_lock;
    std::optional<std::int64_t> m_nextBattleId;
    std::vector<Json> m_starts;
    std::vector<Batch> m_batches;
};

}  // namespace devserver
