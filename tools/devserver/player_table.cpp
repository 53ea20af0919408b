/*
 * Keeps each player as one database row: the profile as JSON text with a stamp, and silver, gold
 * and experience in columns of their own. Profile reads pass through StoredData, which completes
 * due deliveries, and Data and Profile fall back on NewPlayerData when nothing usable is stored.
 * Save uses the stamp to detect a client working from an old copy. The money methods change the
 * columns in single statements and leave profile and stamp alone, and the accounts table ties an
 * email to a player.
 */
#include "tools/devserver/player_table.h"

#include "platform/engine/sha512.h"
#include "tools/devserver/dev_clock.h"
#include "tools/devserver/module_routes.h"
#include "tools/devserver/random_hex.h"
#include "tools/devserver/sqlite_database.h"

namespace devserver {

namespace {

using Json = PlayerTable::Json;

// The profile's members kept as columns: the client's save never writes them.
constexpr const char* kSilver = "Silver";
constexpr const char* kGold = "Gold";
constexpr const char* kExperience = "Experience";

// Save skips these keys in the client's data, so a client can't set its own balance or experience
// through a profile.
bool IsOwnedColumn(const std::string& key) {
    return key == kSilver || key == kGold || key == kExperience;
}

// What the server owns in a new player's profile besides the columns.
Json NewPlayerData(std::int64_t playerId) {
    // Stands in for the profile until one is stored; Register leaves the column null. The garage
    // key "1" has to match "CurrentTank", because the installed vehicle's entry is looked up by
    // that number as text.
    return {{"NickName", "Player" + std::to_string(playerId)},
            {"Email", ""},
            {"LastVisit", 0},
            {"CurrentTank", 1},
            {"Tanks", {{"1", {{"tankId", 1}, {"moduleLevels", ModuleRoutes::NewModuleLevels()}}}}},
            {"EULA", false}};
}

// A stored document's data, or null when it is none.
Json StoredData(const SqliteDatabase::Statement& row, int column) {
    if (row.IsNull(column))
        return nullptr;
    // Parsing without exceptions gives a discarded value for broken text. That is no object, so
    // the player is treated like one who never saved.
    Json data = Json::parse(row.Text(column), nullptr, false);
    if (!data.is_object()) return nullptr;
    // Deliveries run on the server's clock, read or not.
    ModuleRoutes::CompleteDueDeliveries(data, Now());
    // Completed deliveries are in this copy only. The row keeps the old text until Save or
    // StoreData writes, and a later read completes them again with the same result.
    return data;
}

// A missing, negative or non-integer amount gives `otherwise`: 250 is taken, while -5, 2.5 and
// "250" are not.
std::int64_t Amount(const Json& data, const char* key, std::int64_t otherwise) {
    const auto found = data.find(key);
    return found != data.end() && found->is_number_integer() && found->get<std::int64_t>() >= 0
               ? found->get<std::int64_t>()
               : otherwise;
}

}  // namespace

// Finds the device's player or creates him, so calling it again with the same device gives the
// same id and token. The inner block ends the lookup statement before the insert is prepared.
PlayerTable::Player PlayerTable::Register(const std::string& device) {
    {
        auto row = m_database.Prepare("SELECT id, token FROM players WHERE device = ?");
        row.Bind(1, device);
        if (row.Step())
            return {row.Integer(0), row.Text(1)};
    }
    // Looked up first: an insert that meets the device would still use up an id.
    Player player{0, RandomHex(16)};
    // Profile and timestamp stay null, which marks a player who never saved; Save and Profile both
    // test for that.
    auto row = m_database.Prepare(
        "INSERT INTO players (device, token, silver, gold, experience) VALUES (?, ?, ?, ?, 0) RETURNING id");
    row.Bind(1, device).Bind(2, player.token).Bind(3, kStartSilver).Bind(4, kStartGold);
    if (!row.Step())
        throw StoreError("a player was stored without an id");
    player.id = row.Integer(0);
    return player;
}

// Moves the stamp on so that a client still holding the old one gets the server's profile from its
// next Save. A stamp of 5 becomes 6, and a save based on 5 is then turned down. For a change the
// client should keep working on top of, StoreData leaves the stamp as it is.
void PlayerTable::MarkChanged(std::int64_t player) {
    m_database.Prepare("UPDATE players SET timestamp = COALESCE(timestamp, 0) + 1 WHERE id = ?").Bind(1, player).Run();
}

void PlayerTable::MarkActive(std::int64_t player, std::int64_t time) {
    // One row per player: the first call inserts it and later ones overwrite the time. The
    // numbered parameter ?2 serves both the insert and the update.
    m_database
        .Prepare("INSERT INTO activity (player, last_active) VALUES (?1, ?2) ON CONFLICT (player) DO UPDATE SET last_active = ?2")
        .Bind(1, player)
        .Bind(2, time)
        .Run();
}

std::int64_t PlayerTable::LastActive(std::int64_t player) {
    auto row = m_database.Prepare("SELECT last_active FROM activity WHERE player = ?");
    row.Bind(1, player);
    // A player never marked active reads as 0, the same as an unknown one.
    return row.Step() ? row.Integer(0) : 0;
}

bool PlayerTable::Exists(std::int64_t player) {
    auto row = m_database.Prepare("SELECT 1 FROM players WHERE id = ?");
    row.Bind(1, player);
    return row.Step();
}

// Unlike Register, this looks without creating a player.
bool PlayerTable::Known(const std::string& device) {
    auto row = m_database.Prepare("SELECT 1 FROM players WHERE device = ?");
    row.Bind(1, device);
    return row.Step();
}

std::string PlayerTable::NewDevice() {
    std::string device = RandomHex(16);
    Register(device);
    return device;
}

// Returns null when the profile was stored, or the server's own profile when the client's copy is
// out of date; in that case nothing is written. The caller must tell these two results apart.
PlayerTable::Json PlayerTable::Save(std::int64_t player, const Json& data, std::int64_t timestamp,
                                    std::int64_t lastTimestamp) {
    auto row = m_database.Prepare("SELECT profile, timestamp, silver, gold, experience FROM players WHERE id = ?");
    row.Bind(1, player);
    if (!row.Step())
        throw StoreError("no player " + std::to_string(player));
    Json merged = StoredData(row, 0);
    // A stamp counts only together with a readable profile. Otherwise the save is accepted
    // whatever `lastTimestamp` says.
    const bool known = merged.is_object() && !row.IsNull(1);
    // With stamp 10 stored, a save from 10 to 20 is taken and leaves 20. A second save still based
    // on 10 no longer matches and gets the stored data back.
    if (known && row.Integer(1) != lastTimestamp) {
        // The columns are put into the returned data because the stored text doesn't hold the
        // current amounts.
        merged[kSilver] = row.Integer(2);
        merged[kGold] = row.Integer(3);
        merged[kExperience] = row.Integer(4);
        return {{"data", std::move(merged)}, {"timestamp", row.Integer(1)}, {"playerId", player}};
    }
    if (!known)
        merged = NewPlayerData(player);
    if (data.is_object()) {
        for (const auto& [key, value] : data.items()) {
            // The merge works on top-level keys: a key the client sends replaces the stored value
            // whole, "Tanks" included, and a key it leaves out keeps the stored value.
            if (!IsOwnedColumn(key))
                merged[key] = value;
        }
    }
    m_database.Prepare("UPDATE players SET profile = ?, timestamp = ? WHERE id = ?")
        .Bind(1, merged.dump())
        .Bind(2, timestamp)
        .Bind(3, player)
        .Run();
    return nullptr;
}

// Never lowers the value: 300 raised to at least 200 stays 300, and to at least 500 becomes 500.
// Passing 0 is how other code reads the experience.
std::int64_t PlayerTable::RaiseExperience(std::int64_t player, std::int64_t atLeast) {
    auto row = m_database.Prepare("UPDATE players SET experience = MAX(experience, ?) WHERE id = ? RETURNING experience");
    row.Bind(1, atLeast).Bind(2, player);
    if (!row.Step())
        throw StoreError("no player " + std::to_string(player));
    return row.Integer(0);
}

std::int64_t PlayerTable::RaiseGold(std::int64_t player, std::int64_t atLeast) {
    return Raise("UPDATE players SET gold = MAX(gold, ?) WHERE id = ? RETURNING gold", player, atLeast);
}

std::int64_t PlayerTable::RaiseSilver(std::int64_t player, std::int64_t atLeast) {
    return Raise("UPDATE players SET silver = MAX(silver, ?) WHERE id = ? RETURNING silver", player, atLeast);
}

// Shared by RaiseGold and RaiseSilver. The statement passed in must take the amount as its first
// parameter and the player as its second, and return the new value.
std::int64_t PlayerTable::Raise(Sql update, std::int64_t player, std::int64_t atLeast) {
    auto row = m_database.Prepare(update);
    row.Bind(1, atLeast).Bind(2, player);
    if (!row.Step())
        throw StoreError("no player " + std::to_string(player));
    return row.Integer(0);
}

PlayerTable::Json PlayerTable::BuyFullFuel(std::int64_t player, std::int64_t price) {
    // Testing the balance and taking the price in one statement means gold can't fall below zero
    // here. With 50 gold and a price of 60 no row matches, nothing is taken and the answer is
    // null, as it is for an unknown player.
    auto row = m_database.Prepare(
        "UPDATE players SET gold = gold - ? WHERE id = ? AND gold >= ? RETURNING gold, profile");
    row.Bind(1, price).Bind(2, player).Bind(3, price);
    if (!row.Step())
        return nullptr;
    const Json data = StoredData(row, 1);
    // The full tank is the profile's own "MaxFuel" if that is a valid amount. The fuel is only
    // reported in the answer, not written to the profile.
    const std::int64_t tank = data.is_object() ? Amount(data, "MaxFuel", kStandardTank) : kStandardTank;
    return {{kGold, row.Integer(0)}, {"Fuel", tank}};
}

PlayerTable::Json PlayerTable::Credit(std::int64_t player, std::int64_t silver, std::int64_t experience) {
    // Adds to the present values inside the statement, so the returned numbers already include the
    // credit.
    auto row = m_database.Prepare(
        "UPDATE players SET silver = silver + ?, experience = experience + ? WHERE id = ? RETURNING silver, "
        "experience");
    row.Bind(1, silver).Bind(2, experience).Bind(3, player);
    if (!row.Step())
        throw StoreError("no player " + std::to_string(player));
    return {{kSilver, row.Integer(0)}, {kExperience, row.Integer(1)}};
}

// Gives the profile without silver, gold and experience; Profile adds those. The default for a
// player who never saved is returned without being stored.
PlayerTable::Json PlayerTable::Data(std::int64_t player) {
    auto row = m_database.Prepare("SELECT profile FROM players WHERE id = ?");
    row.Bind(1, player);
    if (!row.Step())
        throw StoreError("no player " + std::to_string(player));
    Json data = StoredData(row, 0);
    return data.is_object() ? data : NewPlayerData(player);
}

// Replaces the whole document, so pass one that came from Data and was then edited. An existing
// stamp is kept, and a client that holds it can still save.
void PlayerTable::StoreData(std::int64_t player, const Json& data) {
    // A profile never saved gets stamp 0, the stamp a client that knows none sends.
    m_database.Prepare("UPDATE players SET profile = ?, timestamp = COALESCE(timestamp, 0) WHERE id = ?")
        .Bind(1, data.dump())
        .Bind(2, player)
        .Run();
}

PlayerTable::Money PlayerTable::Balance(std::int64_t player) {
    auto row = m_database.Prepare("SELECT silver, gold FROM players WHERE id = ?");
    row.Bind(1, player);
    if (!row.Step())
        throw StoreError("no player " + std::to_string(player));
    return {row.Integer(0), row.Integer(1)};
}

// Adds both amounts without comparing them with the balance; Pay is the method that tests for
// enough money.
PlayerTable::Money PlayerTable::Award(std::int64_t player, std::int64_t silver, std::int64_t gold) {
    auto row = m_database.Prepare("UPDATE players SET silver = silver + ?, gold = gold + ? WHERE id = ? RETURNING silver, gold");
    row.Bind(1, silver).Bind(2, gold).Bind(3, player);
    if (!row.Step())
        throw StoreError("no player " + std::to_string(player));
    return Money{row.Integer(0), row.Integer(1)};
}

// Sets absolute amounts, so a balance read earlier and written here undoes any change made in
// between.
void PlayerTable::SetBalance(std::int64_t player, Money money) {
    m_database.Prepare("UPDATE players SET silver = ?, gold = ? WHERE id = ?")
        .Bind(1, money.silver)
        .Bind(2, money.gold)
        .Bind(3, player)
        .Run();
}

// Takes both amounts or neither. With 100 silver and 5 gold, a price of 50 silver and 10 gold
// matches no row: the result is empty and the silver stays at 100. An unknown player gives the
// same empty result.
std::optional<PlayerTable::Money> PlayerTable::Pay(std::int64_t player, std::int64_t silver, std::int64_t gold) {
    auto row = m_database.Prepare(
        "UPDATE players SET silver = silver - ?1, gold = gold - ?2 WHERE id = ?3 AND silver >= ?1 AND gold >= ?2 "
        "RETURNING silver, gold");
    row.Bind(1, silver).Bind(2, gold).Bind(3, player);
    if (!row.Step())
        return std::nullopt;
    return Money{row.Integer(0), row.Integer(1)};
}

bool PlayerTable::Import(const std::string& device, std::int64_t id, const std::string& token, const Json& profile) {
    // Data and stamp are accepted only as a pair. If either is missing or of the wrong type, the
    // player is imported as one who never saved, with the starting money and no experience.
    const bool saved = profile.is_object() && profile.contains("data") && profile["data"].is_object() &&
                       profile.contains("timestamp") && profile["timestamp"].is_number_integer();
    Json data = saved ? profile["data"] : Json::object();
    const std::int64_t silver = Amount(data, kSilver, kStartSilver);
    const std::int64_t gold = Amount(data, kGold, kStartGold);
    const std::int64_t experience = Amount(data, kExperience, 0);
    // The amounts were read above, before this removes them; the other way round the imported
    // balance would be lost to the defaults. Afterwards the columns alone hold them.
    for (const char* owned : {kSilver, kGold, kExperience})
        data.erase(owned);
    auto insert = m_database.Prepare(
        "INSERT INTO players (id, device, token, silver, gold, experience, profile, timestamp) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING");
    insert.Bind(1, id).Bind(2, device).Bind(3, token).Bind(4, silver).Bind(5, gold).Bind(6, experience);
    if (saved) {
        insert.Bind(7, data.dump()).Bind(8, profile["timestamp"].get<std::int64_t>());
    } else {
        // Null in both columns lets Save accept the player's first profile without comparing
        // stamps.
        insert.Bind(7, std::nullopt).Bind(8, std::nullopt);
    }
    insert.Run();
    // An insert that conflicts with a stored row changes nothing, so the count is 0 and the result
    // false; the existing player stays as he was.
    return m_database.Changes() == 1;
}

}  // namespace devserver

namespace devserver {

namespace {

// The email is part of the hashed text, so the same password gives different hashes for different
// emails. Login must build the text in exactly this way, or stored accounts stop matching.
std::string PasswordHash(const std::string& email, const std::string& password) {
    return engine::Sha512Hex(email + "\n" + password);
}

}  // namespace

bool PlayerTable::AddAccount(const std::string& email, std::int64_t player, const std::string& password) {
    m_database.Prepare("INSERT OR IGNORE INTO accounts (email, player, password) VALUES (?, ?, ?)")
        .Bind(1, email)
        .Bind(2, player)
        .Bind(3, PasswordHash(email, password))
        .Run();
    // An email already taken keeps its player and password; the insert is ignored and the result
    // is false.
    return m_database.Changes() == 1;
}

std::optional<std::int64_t> PlayerTable::Login(const std::string& email, const std::string& password) {
    auto row = m_database.Prepare("SELECT player, password FROM accounts WHERE email = ?");
    row.Bind(1, email);
    // An unknown email and a wrong password give the same empty result. The email must be spelled
    // as it was for AddAccount, since it goes into the hash.
    if (!row.Step() || row.Text(1) != PasswordHash(email, password)) return std::nullopt;
    return row.Integer(0);
}

PlayerTable::Json PlayerTable::Profile(std::int64_t player) {
    auto row = m_database.Prepare("SELECT profile, timestamp, silver, gold, experience FROM players WHERE id = ?");
    row.Bind(1, player);
    if (!row.Step())
        throw StoreError("no player " + std::to_string(player));
    Json data = StoredData(row, 0);
    if (!data.is_object())
        data = NewPlayerData(player);
    // Set last, so the columns override any values of the same names in the stored text.
    data[kSilver] = row.Integer(2);
    data[kGold] = row.Integer(3);
    data[kExperience] = row.Integer(4);
    // A player who never saved gets stamp 0, so the client has a number to send back as its last
    // stamp.
    return {{"data", std::move(data)}, {"timestamp", row.IsNull(1) ? 0 : row.Integer(1)}, {"playerId", player}};
}

}  // namespace devserver
