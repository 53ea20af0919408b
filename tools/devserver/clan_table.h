// The store's clans: each clan with its name, its members (one of them may be its commander) and
// the players' requests to join it, which the commander approves or rejects. A player is in one
// clan at most. Each call runs inside the caller's store transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class SqliteDatabase;

class ClanTable {
public:
    struct Clan {
        std::int64_t id = 0;
        std::string name;
        std::int64_t commander = 0;  // 0: none
    };
    struct Membership {
        std::int64_t clan = 0;
        bool commander = false;
    };
    struct Request {
        std::int64_t id = 0;
        std::int64_t applicant = 0;
        std::int64_t clan = 0;
        std::int64_t createTime = 0;
    };

    explicit ClanTable(SqliteDatabase& database) : m_database(database) {}

    // A new clan of that name; its id (the existing clan's when the name is taken).
    std::int64_t Create(const std::string& name);
    // Makes `player` a member of `clan`, leaving any other clan; `commander` makes him its commander.
    void Join(std::int64_t player, std::int64_t clan, bool commander);
    std::optional<Clan> Find(std::int64_t clan);
    std::optional<Membership> MembershipOf(std::int64_t player);
    // Every clan, by id.
    std::vector<Clan> All();
    // The members of `clan`, by id.
    std::vector<std::int64_t> Members(std::int64_t clan);

    // A request of `applicant` to join `clan`; its id, or nothing when he has one pending there.
    std::optional<std::int64_t> AddRequest(std::int64_t applicant, std::int64_t clan, std::int64_t now);
    // The pending requests to join `clan`, oldest first.
    std::vector<Request> Requests(std::int64_t clan);
    std::optional<Request> FindRequest(std::int64_t id);
    void RemoveRequest(std::int64_t id);

private:
    SqliteDatabase& m_database;
};

}  // namespace devserver
