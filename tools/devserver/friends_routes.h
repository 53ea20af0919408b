// The devserver's friends and platoons over the store's friend graph: "/statistics/friends" lists
// the requester's friendships as "stats" rows (player keys with "status"), and "/player/addFriend",
// "/player/removeFriend", "/player/acceptFriend" and "/player/declineFriend" ("playerId") change
// the graph and answer the same; "/platoons/add/platoon" ("mapName") charges the options' platoon
// price, keeps the platoon for the options' lifetime and tells the creator his "Platoons";
// "/platoons/get/list" lists the unexpired platoons of the requester and his accepted friends, and
// tells him his "Platoons" whenever they changed since it last did. Called from the handler
// threads inside the request's store transaction; safe from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class StoreTransaction;

class FriendsRoutes {
public:
    using Json = nlohmann::ordered_json;
    using Fields = std::map<std::string, std::string>;

    // A platoon's life when the options name none.
    static constexpr std::int64_t kDefaultLifetime = 600;

    static bool Handles(const std::string& path);
    // Answers a friends or platoon path of `player`; false for a refused request (`answer` holds
    // the error envelope then).
    bool Answer(const std::string& path, const Fields& fields, std::int64_t player, const Json& options, std::int64_t now,
                StoreTransaction& transaction, Json& answer);

private:
    static Json Stats(std::int64_t player, StoreTransaction& transaction);
    static Json PlatoonsOf(std::int64_t player, std::int64_t now, StoreTransaction& transaction);

    std::mutex m_lock;
    // The "Platoons" each player was last told.
    std::map<std::int64_t, Json> m_told;
};

}  // namespace devserver
