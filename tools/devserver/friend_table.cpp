/*
 * Keeps friendships and platoons in two SQLite tables, preparing each statement anew. A friendship
 * is one row in the direction of its request, so lookups and deletes that ignore direction test
 * both orders, while Answer matches only requester to target. Request writes its row through Set,
 * and PlatoonsFor reads the friendships to decide whose platoons a player sees.
 */
#include "tools/devserver/friend_table.h"

#include "tools/devserver/sqlite_database.h"

namespace devserver {

// The CASE picks the other side of each row, and `incoming` tells whether that side is the
// requester: for a row from 5 to 9, FriendsOf(9) yields 5 with true and FriendsOf(5) yields 9 with
// false.
std::vector<FriendTable::Friend> FriendTable::FriendsOf(std::int64_t player) {
    auto rows = m_database.Prepare(
        "SELECT CASE WHEN requester = ?1 THEN target ELSE requester END, status, requester <> ?1 FROM friendships "
        "WHERE requester = ?1 OR target = ?1 ORDER BY 1");
    rows.Bind(1, player);
    std::vector<Friend> friends;
    while (rows.Step()) {
        friends.push_back({rows.Integer(0), static_cast<std::int32_t>(rows.Integer(1)), rows.Integer(2) != 0});
    }
    return friends;
}

bool FriendTable::Request(std::int64_t from, std::int64_t to) {
    auto existing = m_database.Prepare(
        "SELECT 1 FROM friendships WHERE (requester = ?1 AND target = ?2) OR (requester = ?2 AND target = ?1)");
    existing.Bind(1, from).Bind(2, to);
    // A row of any status blocks a new request, so a declined one does so until Remove deletes it.
    if (existing.Step()) return false;
    Set(from, to, 0);
    return true;
}

bool FriendTable::Answer(std::int64_t from, std::int64_t to, std::int32_t status) {
    // The `status = 0` condition lets a request be answered once; a later answer matches no row
    // and returns false.
    auto update = m_database.Prepare("UPDATE friendships SET status = ?3 WHERE requester = ?1 AND target = ?2 AND status = 0");
    update.Bind(1, from).Bind(2, to).Bind(3, status);
    update.Run();
    return m_database.Changes() > 0;
}

bool FriendTable::Remove(std::int64_t a, std::int64_t b) {
    auto remove = m_database.Prepare(
        "DELETE FROM friendships WHERE (requester = ?1 AND target = ?2) OR (requester = ?2 AND target = ?1)");
    remove.Bind(1, a).Bind(2, b);
    remove.Run();
    return m_database.Changes() > 0;
}

void FriendTable::Set(std::int64_t from, std::int64_t to, std::int32_t status) {
    // Both directions are deleted first, so the pair keeps a single row even when the new one
    // points the other way.
    auto remove = m_database.Prepare(
        "DELETE FROM friendships WHERE (requester = ?1 AND target = ?2) OR (requester = ?2 AND target = ?1)");
    remove.Bind(1, from).Bind(2, to);
    remove.Run();
    auto insert = m_database.Prepare("INSERT INTO friendships (requester, target, status) VALUES (?, ?, ?)");
    insert.Bind(1, from).Bind(2, to).Bind(3, std::int64_t{status});
    insert.Run();
}

FriendTable::Platoon FriendTable::AddPlatoon(std::int64_t creator, const std::string& mapName, std::int64_t roomLevel,
                                             std::int64_t now, std::int64_t lifetime) {
    auto insert = m_database.Prepare(
        "INSERT INTO platoons (creator, map_name, room_level, create_time, expiration_time) VALUES (?, ?, ?, ?, ?) "
        "RETURNING id");
    insert.Bind(1, creator).Bind(2, mapName).Bind(3, roomLevel).Bind(4, now).Bind(5, now + lifetime);
    // RETURNING makes the insert yield a row, so it is stepped and the new id read from that row.
    insert.Step();
    return {insert.Integer(0), creator, mapName, roomLevel, now, now + lifetime};
}

std::vector<FriendTable::Platoon> FriendTable::PlatoonsFor(std::int64_t player, std::int64_t now) {
    // The expiry test is strict: a platoon made at 1000 with lifetime 600 is listed at 1599 but
    // not at 1600. Expired rows are filtered out, not deleted.
    auto rows = m_database.Prepare(
        "SELECT id, creator, map_name, room_level, create_time, expiration_time FROM platoons WHERE expiration_time > ?2 "
        "AND (creator = ?1 OR creator IN (SELECT CASE WHEN requester = ?1 THEN target ELSE requester END FROM "
        "friendships WHERE (requester = ?1 OR target = ?1) AND status = 1)) ORDER BY id");
    rows.Bind(1, player).Bind(2, now);
    std::vector<Platoon> platoons;
    while (rows.Step()) {
        platoons.push_back({rows.Integer(0), rows.Integer(1), rows.Text(2), rows.Integer(3), rows.Integer(4), rows.Integer(5)});
    }
    return platoons;
}

}  // namespace devserver
