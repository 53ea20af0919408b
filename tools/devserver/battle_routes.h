// The devserver's battle reports: "/battle/start" hands out a battle id (and bot names),
// "/battle/events" takes a batch of event texts for a started battle, and the batch that carries
// "/battle/end" is answered with the battle's "result" and "stats", worked out from the events it
// received. Everything received is kept so tests can read it back. Called from the devserver's
// handler threads; every call is safe from any thread.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver {

class BattleRoutes {
public:
    using Json = nlohmann::ordered_json;

    struct Batch {
        int battleId = 0;
        std::vector<Json> events;  // each "events[]" text, parsed
    };

    // Answers `path` when it is a battle path (false otherwise); `body` is the URL-encoded form.
    bool Answer(const std::string& path, const std::string& body, Json& answer);

    // The "json" object of each start, in arrival order.
    std::vector<Json> Starts() const;
    // Every batch that was accepted, in arrival order.
    std::vector<Batch> Batches() const;
    // The id the next start gets (1 at first; 0 tests the client's refusal of id 0).
    void SetNextBattleId(int id);

private:
    Json Start(const std::multimap<std::string, std::string>& fields);
    Json Events(const std::multimap<std::string, std::string>& fields);
    Json EndAnswer(int battleId, const Json& end) const;
    static Json BotNames();

    mutable std::mutex m_lock;
    int m_nextBattleId = 1;
    std::vector<Json> m_starts;
    std::vector<Batch> m_batches;
    // The events of each started battle, for its end answer.
    std::map<int, std::vector<Json>> m_battles;
};

}  // namespace devserver
