/*
 * Reads one player straight from the store's database file, without a server or a store object.
 * The player's row is looked up by device first, because its id is what selects the ended battles.
 */
#include "tests/devserver/stored_player.h"

#include "tools/devserver/sqlite_database.h"
#include "tools/devserver/store.h"

namespace devserver_test {

StoredPlayer ReadStoredPlayer(const std::filesystem::path& dataDir, const std::string& device) {
    devserver::SqliteDatabase database(dataDir / devserver::Store::kFileName);
    StoredPlayer player;
    auto row = database.Prepare(
        "SELECT id, token, silver, gold, experience, profile, timestamp FROM players WHERE device = ?");
    row.Bind(1, device);
    // An unknown device gives back the StoredPlayer as it was constructed.
    if (!row.Step())
        return player;
    player.found = true;
    player.id = row.Integer(0);
    player.token = row.Text(1);
    player.silver = row.Integer(2);
    player.gold = row.Integer(3);
    player.experience = row.Integer(4);
    // A player without a saved profile has NULL here, and `data` is then left untouched.
    if (!row.IsNull(5))
        player.data = nlohmann::ordered_json::parse(row.Text(5), nullptr, false);
    player.timestamp = row.Integer(6);
    auto battles = database.Prepare("SELECT id FROM battles WHERE player = ? AND ended IS NOT NULL");
    battles.Bind(1, player.id);
    while (battles.Step())
        player.endedBattles.insert(battles.Integer(0));
    return player;
}

}  // namespace devserver_test
