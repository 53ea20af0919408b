// Small byte blobs kept in the stored preferences with an expiry each, so downloaded data can be
// reused across runs until it goes stale. Each entry is Base64 text under its own key; the expiry
// times (Unix seconds) live in one JSON object under "expirationData". Static; main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class CacheManager {
public:
    static constexpr const char* EXPIRATION_DATA_KEY = "expirationData";
    static constexpr std::int32_t DEFAULT_STORAGE_DURATION = 24;  // hours

    // Stores a new entry expiring `storageDuration` hours from now; refuses a key already stored.
    static void Add(std::string_view key, std::span<const std::uint8_t> data,
                    std::int32_t storageDuration = DEFAULT_STORAGE_DURATION);
    // True while the entry's expiry is later than now; otherwise the entry is removed.
    static bool Check(std::string_view key);
    // The stored bytes, without an expiry test; empty for a missing (or unreadable) entry.
    static std::vector<std::uint8_t> Get(std::string_view key);
    static void Delete(std::string_view key);
    // Removes every entry whose expiry has passed.
    static void ClearOutdatedCache();
};
