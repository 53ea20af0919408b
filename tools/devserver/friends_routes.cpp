/*
 * Answers the friend and platoon requests by turning each path into calls on the transaction's
 * FriendTable and building the JSON reply. In Answer the friend paths share one tail, which either
 * refuses or lists the friendships as they stand after the change, while the platoon paths return
 * early with replies of their own. The last platoon list told to each player is kept in memory
 * across requests and guarded by a mutex.
 */
#include "tools/devserver/friends_routes.h"


#include "tools/devserver/player_records.h"
#include "tools/devserver/signed_form.h"
#include "tools/devserver/store.h"

namespace devserver {

namespace {

constexpr int kInvalidParameters = 1000;
constexpr int kNotEnoughMoney = 3000;

FriendsRoutes::Json Refused(int code) { return {{"status", 0}, {"error", code}}; }

// The platoon price of the options, in silver and gold.
std::pair<std::int64_t, std::int64_t> Price(const FriendsRoutes::Json& options) {
    // The pair is silver first, gold second, and one side is always 0: a value of 50 in "Gold"
    // gives {0, 50}. A missing or malformed section or price gives {0, 0}, which makes the platoon
    // free.
    const auto section = options.find("Platoons");
    if (section == options.end() || !section->is_object() || !section->contains("price")) return {0, 0};
    const FriendsRoutes::Json& price = (*section)["price"];
    if (!price.is_object()) return {0, 0};
    const std::int64_t value = price.value("value", std::int64_t{0});
    // The currency is read as raw JSON because it may be a name or a number; asking for a string
    // would throw on a number. Anything but "Gold" or 1 counts as silver.
    const FriendsRoutes::Json currency = price.value("currency", FriendsRoutes::Json("Silver"));
    const bool gold = currency == "Gold" || currency == 1;
    return gold ? std::pair<std::int64_t, std::int64_t>{0, value} : std::pair<std::int64_t, std::int64_t>{value, 0};
}

std::int64_t OptionOf(const FriendsRoutes::Json& options, const char* key, std::int64_t otherwise) {
    const auto section = options.find("Platoons");
    if (section == options.end() || !section->is_object()) return otherwise;
    const auto value = section->find(key);
    // Only a JSON integer counts; a fraction such as 600.5 or a quoted number yields the fallback.
    return value != section->end() && value->is_number_integer() ? value->get<std::int64_t>() : otherwise;
}

}  // namespace

bool FriendsRoutes::Handles(const std::string& path) {
    // "/statistics/friends" has no branch in Answer and reaches its tail unchanged. Another path
    // added here without a branch there would likewise be answered with the friend list.
    return path == "/statistics/friends" || path == "/player/addFriend" || path == "/player/removeFriend" ||
           path == "/player/acceptFriend" || path == "/player/declineFriend" || path == "/platoons/add/platoon" ||
           path == "/platoons/get/list";
}

FriendsRoutes::Json FriendsRoutes::Stats(std::int64_t player, StoreTransaction& transaction) {
    Json stats = Json::array();
    int place = 0;
    for (const FriendTable::Friend& other : transaction.friends().FriendsOf(player)) {
        Json row = PlayerRecord(other.player, transaction);
        row["status"] = other.status;
        // The place is just the position in FriendsOf's order by player id, from 1, not a ranking
        // by merit.
        row["place"] = ++place;
        stats.push_back(std::move(row));
    }
    return stats;
}

FriendsRoutes::Json FriendsRoutes::PlatoonsOf(std::int64_t player, std::int64_t now, StoreTransaction& transaction) {
    Json platoons = Json::array();
    for (const FriendTable::Platoon& platoon : transaction.friends().PlatoonsFor(player, now)) {
        platoons.push_back({{"id", platoon.id},
                            {"roomLevel", platoon.roomLevel},
                            {"mapName", platoon.mapName},
                            {"createTime", platoon.createTime},
                            {"expirationTime", platoon.expirationTime},
                            {"player", PlayerRecord(platoon.creator, transaction)}});
    }
    return platoons;
}

bool FriendsRoutes::Answer(const std::string& path, const Fields& fields, std::int64_t player, const Json& options,
                           std::int64_t now, StoreTransaction& transaction, Json& answer) {
    const auto field = [&fields](const char* name) {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
    // Not a whole number ("2.9", "1e308") names nobody.
    const std::int64_t other = SignedForm::Integer(field("playerId")).value_or(0);
    FriendTable& friends = transaction.friends();
    bool done = true;
    if (path == "/player/addFriend") {
        // The checks run left to right and stop at the first failure, so Request writes a row only
        // for an existing player other than the requester.
        done = other > 0 && other != player && transaction.players().Exists(other) && friends.Request(player, other);
    } else if (path == "/player/removeFriend") {
        done = friends.Remove(player, other);
    } else if (path == "/player/acceptFriend") {
        // The arguments are swapped because the other player sent the request. If 5 asked 9, then
        // 9 accepting calls Answer(5, 9, 1); 5 trying to accept his own request calls Answer(9, 5,
        // 1), which matches nothing.
        done = friends.Answer(other, player, 1);
    } else if (path == "/player/declineFriend") {
        done = friends.Answer(other, player, 2);
    } else if (path == "/platoons/add/platoon") {
        const std::string map = field("mapName");
        const auto [silver, gold] = Price(options);
        // The map name is checked before Pay, so a request refused for lacking one costs nothing.
        if (map.empty()) {
            done = false;
        } else if (!transaction.players().Pay(player, silver, gold)) {
            answer = Refused(kNotEnoughMoney);
            return false;
        } else {
            friends.AddPlatoon(player, map, OptionOf(options, "roomLevel", 0), now,
                               OptionOf(options, "lifetime", kDefaultLifetime));
            // Balance and list are read after the payment and the insert, so the reply shows the
            // money left and counts the new platoon.
            const PlayerTable::Money money = transaction.players().Balance(player);
            Json mine = PlatoonsOf(player, now, transaction);
            answer["profileChanges"] = {{"Silver", money.silver}, {"Gold", money.gold}, {"Platoons", mine}};
            // The lock is taken only once the store work is done and covers just the map.
            // Recording the list here keeps the next "/platoons/get/list" from reporting the same
            // one as a change.
            const std::lock_guard lock(m_lock);
            m_told[player] = std::move(mine);
            return true;
        }
    } else if (path == "/platoons/get/list") {
        Json mine = PlatoonsOf(player, now, transaction);
        answer["platoons"] = mine;
        const std::lock_guard lock(m_lock);
        // A player not yet in the map gets a null entry, which differs even from an empty array,
        // so his first request always carries "profileChanges". Later ones do so only when the
        // list differs, for instance after a platoon expired.
        Json& told = m_told[player];
        if (told != mine) {
            answer["profileChanges"] = {{"Platoons", mine}};
            told = std::move(mine);
        }
        return true;
    }
    if (!done) {
        answer = Refused(kInvalidParameters);
        return false;
    }
    answer["stats"] = Stats(player, transaction);
    return true;
}

}  // namespace devserver
