// What a devserver's store keeps of one player, read through a connection of its own, so a test
// sees only what was committed. Any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver_test {

struct StoredPlayer {
    bool found = false;
    std::int64_t id = 0;
    std::string token;
    std::int64_t silver = 0;
    std::int64_t gold = 0;
    std::int64_t experience = 0;
    // The stored profile's data (null when none was saved) and its time stamp.
    nlohmann::ordered_json data;
    std::int64_t timestamp = 0;
    std::set<std::int64_t> endedBattles;
};

StoredPlayer ReadStoredPlayer(const std::filesystem::path& dataDir, const std::string& device);

}  // namespace devserver_test
