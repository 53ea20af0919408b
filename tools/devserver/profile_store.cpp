/*
 * Keeps the whole store as one JSON object in memory, keyed by device id, and writes all of it
 * back to disk after a change. Public calls take the lock and then go through Entry, which
 * registers an unseen device, so no call needs an earlier registration. A profile stays null until
 * the first Save or Credit builds one. The time stamp stored with it decides whether a later save
 * is merged or answered with the stored document.
 */
#include "tools/devserver/profile_store.h"

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <vector>

#include "platform/engine/hex.h"

namespace devserver {

namespace {

// The count is in random bytes, not in characters of the result.
std::string RandomHex(std::size_t count) {
    std::random_device device;
    std::vector<unsigned char> bytes(count);
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device() & 0xFF);
    return engine::ToHex(bytes);
}

// What the server owns in a new player's profile; the client's saves never write these.
nlohmann::ordered_json NewPlayerData(long long playerId) {
    return {{"NickName", "Player" + std::to_string(playerId)},
            {"Email", ""},
            {"Experience", 0},
            {"LastVisit", 0},
            {"CurrentTank", 1},
            {"Tanks", {{"1", {{"tankId", 1}}}}},
            {"EULA", false}};
}

}  // namespace

ProfileStore::ProfileStore(std::filesystem::path folder) : m_file(std::move(folder) / "profiles.json") {
    std::ifstream in(m_file, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed or empty text parses to a discarded value, which is no object
    // and so takes the branch that starts empty.
    auto parsed = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (parsed.is_object()) {
        m_devices = std::move(parsed);
    } else {
        std::cerr << "devserver: " << m_file << " is no profile file; starting empty\n";
    }
}

// The caller holds m_lock, which is not recursive, so neither this nor Write may take it. The
// reference given back holds only until another device is inserted, as ordered_json keeps its
// members in a vector.
nlohmann::ordered_json& ProfileStore::Entry(const std::string& device) {
    nlohmann::ordered_json& entry = m_devices[device];
    if (!entry.is_object()) {
        // The lookup above has already inserted the device, so the size counts it: the first
        // device of an empty store gets player id 1.
        entry = {{"token", RandomHex(16)}, {"playerId", static_cast<long long>(m_devices.size())},
                 {"profile", nullptr}};
        Write();
    }
    return entry;
}

std::string ProfileStore::NewDevice() {
    const std::lock_guard lock(m_lock);
    std::string device = RandomHex(16);
    Entry(device);
    return device;
}

std::string ProfileStore::Token(const std::string& device) {
    const std::lock_guard lock(m_lock);
    return Entry(device)["token"].get<std::string>();
}

long long ProfileStore::PlayerId(const std::string& device) {
    const std::lock_guard lock(m_lock);
    return Entry(device)["playerId"].get<long long>();
}

nlohmann::ordered_json ProfileStore::Save(const std::string& device, const nlohmann::ordered_json& data,
                                          long long timestamp, long long lastTimestamp) {
    const std::lock_guard lock(m_lock);
    nlohmann::ordered_json& entry = Entry(device);
    nlohmann::ordered_json& stored = entry["profile"];
    const bool known = stored.is_object() && stored.contains("data") && stored["timestamp"].is_number_integer();
    // With 100 stored, a save that last knew 90 changes nothing and gets the stored document; one
    // that knew 100 goes on to the merge.
    if (known && stored["timestamp"].get<long long>() != lastTimestamp) return stored;
    nlohmann::ordered_json merged = known ? stored["data"] : NewPlayerData(entry["playerId"].get<long long>());
    if (data.is_object()) {
        // Merges top-level keys only: a nested object from the client replaces the stored one
        // whole, and keys it did not send stay.
        for (const auto& [key, value] : data.items()) merged[key] = value;
    }
    stored = {{"data", std::move(merged)}, {"timestamp", timestamp}, {"playerId", entry["playerId"]}};
    Write();
    return nullptr;
}

nlohmann::ordered_json ProfileStore::Credit(const std::string& device, long long silver, long long experience) {
    const std::lock_guard lock(m_lock);
    nlohmann::ordered_json& entry = Entry(device);
    nlohmann::ordered_json& stored = entry["profile"];
    if (!stored.is_object() || !stored.contains("data") || !stored["data"].is_object()) {
        // Stamp 0 means that a first save after this credit is merged only if it also names 0 as
        // its last stamp.
        stored = {{"data", NewPlayerData(entry["playerId"].get<long long>())}, {"timestamp", 0}, {"playerId", entry["playerId"]}};
    }
    nlohmann::ordered_json& data = stored["data"];
    const auto total = [&data](const char* key, long long award) {
        // A missing or non-integer total counts as 0. New player data has no "Silver", so a first
        // award of 50 makes the total 50.
        const long long before = data.contains(key) && data[key].is_number_integer() ? data[key].get<long long>() : 0;
        data[key] = before + award;
        return before + award;
    };
    nlohmann::ordered_json changes = {{"Silver", total("Silver", silver)}, {"Experience", total("Experience", experience)}};
    Write();
    return changes;
}

void ProfileStore::Write() {
    std::error_code ignored;
    std::filesystem::create_directories(m_file.parent_path(), ignored);
    const std::filesystem::path temporary = m_file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << m_devices.dump(2);
        if (!out) {
            std::cerr << "devserver: can't write " << temporary << "\n";
            return;
        }
    }
    std::filesystem::rename(temporary, m_file, ignored);
}

}  // namespace devserver
