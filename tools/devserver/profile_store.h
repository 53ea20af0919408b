// The devserver's players: profile, token and player id per device id, kept in "profiles.json" in
// its data folder (written whole, through a temporary file, after every change). Thread-safe: the
// server's handler threads share one store.
#pragma once

#include <filesystem>
#include <mutex>
#include <set>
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

    // Stores the profile; gives the one stored before when this is the device's first save of the
    // run (null otherwise).
    nlohmann::ordered_json Save(const std::string& device, nlohmann::ordered_json profile);

private:
    nlohmann::ordered_json& Entry(const std::string& device);
    void Write();

    std::filesystem::path m_file;
    std::mutex m_lock;
    nlohmann::ordered_json m_devices = nlohmann::ordered_json::object();
    std::set<std::string> m_savedThisRun;
};

}  // namespace devserver
