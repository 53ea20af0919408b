// The devserver's daily quests: each player's set of the options' "DailyTasks/tasksPerDay" quests
// (play battles, earn silver, earn experience), issued when he has none or his set has expired at
// the next day's turn ("resetHourUtc"), with the options' "Reward" for the whole set. Progress is
// counted from the battles the player ended since the set was issued, capped at each quest's
// amount. The set is the profile's "DailyTasks" document; the store's copy is the one that pays.
// Stateless; called inside the request's store transaction.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace devserver {

class StoreTransaction;

class DailyQuests {
public:
    using Json = nlohmann::ordered_json;

    // The player's current set with its progress, issued or renewed first when due; null while the
    // options switch quests off. `now` is the server's Unix time.
    static Json Current(std::int64_t player, const Json& options, double now, StoreTransaction& transaction);
    // Replaces the player's set after a reward is paid.
    static void Store(std::int64_t player, const Json& tasks, StoreTransaction& transaction);
};

}  // namespace devserver
