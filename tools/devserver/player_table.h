// The store's players: device, token and player id, the money and experience the server owns (only
// a credit or a spending changes them, never the client's save) and the profile document the client
// saved. Each call runs inside the caller's store transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class SqliteDatabase;
class Sql;

class PlayerTable {
public:
    using Json = nlohmann::ordered_json;

    struct Player {
        std::int64_t id = 0;
        std::string token;
    };
    struct Money {
        std::int64_t silver = 0;
        std::int64_t gold = 0;
    };

    // A new player's money: what the client's own profile starts with.
    static constexpr std::int64_t kStartSilver = 5000;
    static constexpr std::int64_t kStartGold = 0;
    // The tank of a player without VIP, as the client's profile starts with.
    static constexpr std::int64_t kStandardTank = 10;

    explicit PlayerTable(SqliteDatabase& database) : m_database(database) {}

    // The device's player, registered with a fresh token on first sight.
    Player Register(const std::string& device);
    // A new device id, registered.
    std::string NewDevice();
    // Whether a player of that id is stored.
    bool Exists(std::int64_t player);
    // Whether the device has a player: one this server gave out or a test seeded.
    bool Known(const std::string& device);

    // A save of the client's data with its time stamp and the stamp of the stored profile the
    // client last knew. When the player has a stored profile and the client's stamp is not its
    // stamp, the client is behind: nothing is stored and the stored profile document
    // ({"data", "timestamp", "playerId"}) is given back. Otherwise the client's keys, but for the
    // money and experience, are merged over the stored data (a new player's gets the members the
    // server owns) and null is given.
    Json Save(std::int64_t player, const Json& data, std::int64_t timestamp, std::int64_t lastTimestamp);

    // The player's experience, raised to `atLeast` when below it; the player's total.
    std::int64_t RaiseExperience(std::int64_t player, std::int64_t atLeast);

    // The player's gold, raised to `atLeast` when below it; the player's total.
    std::int64_t RaiseGold(std::int64_t player, std::int64_t atLeast);
    // The same for silver.
    std::int64_t RaiseSilver(std::int64_t player, std::int64_t atLeast);

    // A full tank for `price` gold: the "profileChanges" ({"Gold", "Fuel"}, the fuel being the
    // saved "MaxFuel", else the standard tank), or null when the player's gold is below the price.
    Json BuyFullFuel(std::int64_t player, std::int64_t price);

    // Adds a battle's award and gives the new totals as an answer's "profileChanges"
    // ({"Silver", "Experience"}).
    Json Credit(std::int64_t player, std::int64_t silver, std::int64_t experience);

    // The player's stored data without the money and experience; a new player's when none was saved.
    Json Data(std::int64_t player);
    // Replaces the stored data (the columns stay); the time stamp of the stored profile stays too, so
    // the client's next save, which knows it, is taken.
    void StoreData(std::int64_t player, const Json& data);
    // Moves the stored profile's time stamp on, so the client's next save is behind and is given
    // the stored profile whole (what only a full load reads, such as announced awards).
    void MarkChanged(std::int64_t player);
    // The Unix time of the player's latest request; 0 before his first.
    void MarkActive(std::int64_t player, std::int64_t time);
    std::int64_t LastActive(std::int64_t player);
    Money Balance(std::int64_t player);
    // Adds an award of both currencies; the new totals.
    Money Award(std::int64_t player, std::int64_t silver, std::int64_t gold);
    // Replaces the player's money (a test's seeding; no request reaches it).
    void SetBalance(std::int64_t player, Money money);
    // Takes the amounts when the player has them both; the new totals, or nothing (nothing taken).
    std::optional<Money> Pay(std::int64_t player, std::int64_t silver, std::int64_t gold);

    // A player kept by an earlier store, with its id, token and profile document (or null); its
    // money and experience come out of the document's data. False, storing nothing, when the device
    // or the id is taken.
    bool Import(const std::string& device, std::int64_t id, const std::string& token, const Json& profile);

    // An e-mail game account of the player; the password is kept as its SHA-512 with the address.
    // False, storing nothing, when the address is taken.
    bool AddAccount(const std::string& email, std::int64_t player, const std::string& password);
    // The player of the account whose address and password these are.
    std::optional<std::int64_t> Login(const std::string& email, const std::string& password);
    // The player's profile document as a save that is behind gets it ({"data", "timestamp", "playerId"}).
    Json Profile(std::int64_t player);

private:
    // Runs an update of one money column that returns the new amount.
    std::int64_t Raise(Sql update, std::int64_t player, std::int64_t atLeast);

    SqliteDatabase& m_database;
};

}  // namespace devserver
