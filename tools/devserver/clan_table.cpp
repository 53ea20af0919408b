/*
 * Keeps clans, their members and the requests to join in three tables. A clan's commander is not
 * stored with the clan but marked on a member's row, so Find and All look it up there and Join is
 * what changes it. A request and a membership are independent rows: accepting an applicant takes
 * both Join and RemoveRequest.
 */
#include "tools/devserver/clan_table.h"

#include "tools/devserver/sqlite_database.h"

namespace devserver {

// A name that is already taken gives back the existing clan's id: the insert is ignored and the
// lookup by name finds the earlier row.
std::int64_t ClanTable::Create(const std::string& name) {
    m_database.Prepare("INSERT OR IGNORE INTO clans (name) VALUES (?)").Bind(1, name).Run();
    auto row = m_database.Prepare("SELECT id FROM clans WHERE name = ?");
    row.Bind(1, name);
    if (!row.Step()) throw StoreError("a clan was stored without an id");
    return row.Integer(0);
}

// A player has one membership row, so joining a second clan moves him out of the first. The
// numbered parameters let the update reuse the values bound for the insert.
void ClanTable::Join(std::int64_t player, std::int64_t clan, bool commander) {
    m_database
        .Prepare("INSERT INTO clan_members (player, clan, commander) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (player) DO UPDATE SET clan = ?2, commander = ?3")
        .Bind(1, player)
        .Bind(2, clan)
        .Bind(3, commander ? 1 : 0)
        .Run();
    // One commander to a clan.
    if (commander) {
        // Runs after the new commander's row is written and spares it: if 7 takes over clan 3 from
        // 5, then 5 stays a member without the mark.
        m_database.Prepare("UPDATE clan_members SET commander = 0 WHERE clan = ? AND player <> ?").Bind(1, clan).Bind(2, player).Run();
    }
}

// The commander is 0 when no member carries the mark, since the inner SELECT then yields null.
std::optional<ClanTable::Clan> ClanTable::Find(std::int64_t clan) {
    auto row = m_database.Prepare(
        "SELECT id, name, (SELECT player FROM clan_members WHERE clan = clans.id AND commander = 1) FROM clans WHERE id = ?");
    row.Bind(1, clan);
    if (!row.Step()) return std::nullopt;
    return Clan{row.Integer(0), row.Text(1), row.IsNull(2) ? 0 : row.Integer(2)};
}

// No row means the player is in no clan.
std::optional<ClanTable::Membership> ClanTable::MembershipOf(std::int64_t player) {
    auto row = m_database.Prepare("SELECT clan, commander FROM clan_members WHERE player = ?");
    row.Bind(1, player);
    if (!row.Step()) return std::nullopt;
    return Membership{row.Integer(0), row.Integer(1) != 0};
}

std::vector<ClanTable::Clan> ClanTable::All() {
    auto rows = m_database.Prepare(
        "SELECT id, name, (SELECT player FROM clan_members WHERE clan = clans.id AND commander = 1) FROM clans ORDER BY id");
    std::vector<Clan> clans;
    while (rows.Step()) clans.push_back({rows.Integer(0), rows.Text(1), rows.IsNull(2) ? 0 : rows.Integer(2)});
    return clans;
}

// Includes the commander, in order of player id and not of joining.
std::vector<std::int64_t> ClanTable::Members(std::int64_t clan) {
    auto rows = m_database.Prepare("SELECT player FROM clan_members WHERE clan = ? ORDER BY player");
    rows.Bind(1, clan);
    std::vector<std::int64_t> members;
    while (rows.Step()) members.push_back(rows.Integer(0));
    return members;
}

// RETURNING gives no row when the insert runs into a conflict, so an empty result means that no
// new request was stored.
std::optional<std::int64_t> ClanTable::AddRequest(std::int64_t applicant, std::int64_t clan, std::int64_t now) {
    auto row = m_database.Prepare(
        "INSERT INTO clan_requests (applicant, clan, create_time) VALUES (?, ?, ?) ON CONFLICT DO NOTHING RETURNING id");
    row.Bind(1, applicant).Bind(2, clan).Bind(3, now);
    if (!row.Step()) return std::nullopt;
    return row.Integer(0);
}

// Ordered by id, so the order does not depend on create times, which may be equal.
std::vector<ClanTable::Request> ClanTable::Requests(std::int64_t clan) {
    auto rows = m_database.Prepare("SELECT id, applicant, clan, create_time FROM clan_requests WHERE clan = ? ORDER BY id");
    rows.Bind(1, clan);
    std::vector<Request> requests;
    while (rows.Step()) requests.push_back({rows.Integer(0), rows.Integer(1), rows.Integer(2), rows.Integer(3)});
    return requests;
}

std::optional<ClanTable::Request> ClanTable::FindRequest(std::int64_t id) {
    auto row = m_database.Prepare("SELECT id, applicant, clan, create_time FROM clan_requests WHERE id = ?");
    row.Bind(1, id);
    if (!row.Step()) return std::nullopt;
    return Request{row.Integer(0), row.Integer(1), row.Integer(2), row.Integer(3)};
}

// Removing an id that is not there changes nothing.
void ClanTable::RemoveRequest(std::int64_t id) {
    m_database.Prepare("DELETE FROM clan_requests WHERE id = ?").Bind(1, id).Run();
}

}  // namespace devserver
