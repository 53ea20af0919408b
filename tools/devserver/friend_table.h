// The store's friend graph and platoons. A friendship is a request from one player to another
// with its state (0 pending, 1 accepted, 2 declined, 3 blocked); both see each other listed with
// it. A platoon belongs to its creator, lives until its expiry and is listed to the creator's
// accepted friends. Each call runs inside the caller's store transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver {

class SqliteDatabase;

class FriendTable {
public:
    using Json = nlohmann::ordered_json;
    static constexpr std::int32_t kAccepted = 1;

    struct Friend {
        std::int64_t player = 0;
        std::int32_t status = 0;
        // True when `player` sent the request.
        bool incoming = false;
    };
    struct Platoon {
        std::int64_t id = 0;
        std::int64_t creator = 0;
        std::string mapName;
        std::int64_t roomLevel = 0;
        std::int64_t createTime = 0;
        std::int64_t expirationTime = 0;
    };

    explicit FriendTable(SqliteDatabase& database) : m_database(database) {}

    // Everybody `player` has a friendship with, by id.
    std::vector<Friend> FriendsOf(std::int64_t player);
    // A request from `from` to `to`; false when there is a friendship between them already.
    bool Request(std::int64_t from, std::int64_t to);
    // Sets the state of the pending request of `from` to `to`; false when there is none.
    bool Answer(std::int64_t from, std::int64_t to, std::int32_t status);
    // Ends the friendship in either direction; false when there is none.
    bool Remove(std::int64_t a, std::int64_t b);
    // Stores a friendship as it stands (the tests' seeding).
    void Set(std::int64_t from, std::int64_t to, std::int32_t status);

    Platoon AddPlatoon(std::int64_t creator, const std::string& mapName, std::int64_t roomLevel, std::int64_t now,
                       std::int64_t lifetime);
    // The unexpired platoons of `player` and of his accepted friends, oldest first.
    std::vector<Platoon> PlatoonsFor(std::int64_t player, std::int64_t now);

private:
    SqliteDatabase& m_database;
};

}  // namespace devserver
