// The one-time move of the earlier file store into the SQLite store: a "profiles.json" in the data
// folder ({device: {"token", "playerId", "profile"}}) has its players imported in one transaction,
// with their ids, tokens, profiles and money, and is then renamed "profiles.json.imported", so a
// kept data folder goes on as the same players. A file that is no profile file is left as it is.
#pragma once

#include <filesystem>

namespace devserver {

class Store;

void ImportProfilesJson(const std::filesystem::path& folder, Store& store);

}  // namespace devserver
