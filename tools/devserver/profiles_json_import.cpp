/*
 * Reads the old JSON file whole, offers each usable entry to the player table inside one store
 * transaction, and renames the file once that is committed. With no file, or one that does not
 * parse to an object, it returns before a transaction is begun.
 */
#include "tools/devserver/profiles_json_import.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/devserver/store.h"

namespace devserver {

namespace {

// An entry without a "profile" member gives JSON null, the same as a stored null, which Import
// accepts for a player who has no profile.
nlohmann::ordered_json ProfileOf(const nlohmann::ordered_json& entry) {
    const auto found = entry.find("profile");
    return found == entry.end() ? nullptr : *found;
}

}  // namespace

void ImportProfilesJson(const std::filesystem::path& folder, Store& store) {
    const std::filesystem::path file = folder / "profiles.json";
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return;
    std::ostringstream text;
    text << in.rdbuf();
    const auto devices = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (!devices.is_object()) {
        std::cerr << "devserver: " << file << " is no profile file; nothing imported\n";
        return;
    }
    StoreTransaction transaction = store.Begin();
    for (const auto& [device, entry] : devices.items()) {
        const bool usable = entry.is_object() && entry.contains("token") && entry["token"].is_string() &&
                            entry.contains("playerId") && entry["playerId"].is_number_integer();
        // An unusable or taken entry is reported and skipped; the loop goes on, so the other
        // players still get in.
        if (!usable) {
            std::cerr << "devserver: " << file << ": device " << device << " has no token or player id; skipped\n";
        } else if (!transaction.players().Import(device, entry["playerId"].get<std::int64_t>(),
                                                 entry["token"].get<std::string>(), ProfileOf(entry))) {
            std::cerr << "devserver: " << file << ": device " << device << " or its player id is taken; skipped\n";
        }
    }
    // The commit comes before the rename: if the process stops between the two, the file is still
    // there and the next start reads it again.
    transaction.Commit();
    const std::filesystem::path imported = folder / "profiles.json.imported";
    std::error_code error;
    std::filesystem::rename(file, imported, error);
    // Importing again is harmless (what is there already is skipped), so the store stands either way.
    if (error)
        std::cerr << "devserver: can't rename " << file << " to " << imported << ": " << error.message() << "\n";
}

}  // namespace devserver
