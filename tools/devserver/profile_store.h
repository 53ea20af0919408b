// The devserver's players: profile, token and player id per device id, kept in "profiles.json" in
// its data folder (written whole, through a temporary file, after every change). Thread-safe: the
// server's handler threads share one store.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace devserver {

class ProfileStore {
public:
    explicit ProfileStore(std::filesystem::path folder);

    // A new device id, registered with a fresh token and player id.
    std::string NewDevice();
    // The device's token and player id (registered on first sight).
    std::string Token(const std::string& device);
    long long PlayerId(const std::string& device);

    // A save of the client's data with its time stamp and the stamp of the stored profile the
    // client last knew. When the device has a stored profile and the client's stamp is not its
    // stamp, the client is behind: nothing is stored and the stored profile document
    // ({"data", "timestamp", "playerId"}) is given back. Otherwise the client's keys are merged
    // over the stored data (a new player's gets the members the server owns) and null is given.
    nlohmann::ordered_json Save(const std::string& device, const nlohmann::ordered_json& data, long long timestamp,
                                long long lastTimestamp);

    // Adds a battle's award to the stored profile and gives the new totals as the answer's
    // "profileChanges" ({"Silver", "Experience"}).
    nlohmann::ordered_json Credit(const std::string& device, long long silver, long long experience);

private:
    nlohmann::ordered_json& Entry(const std::string& device);
    void Write();

    std::filesystem::path m_file;
    std::mutex m_lock;
    nlohmann::ordered_json m_devices = nlohmann::ordered_json::object();
};

}  // namespace devserver
