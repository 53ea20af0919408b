/*
 * Keeps each blob as Base64 text in the preferences and all expiry times in one JSON object, which
 * is read, changed and rewritten as a whole. Without a preference store each operation logs an
 * error and does nothing. Age is tested only by `Check`, which also removes stale entries; `Get`
 * returns whatever is stored, so a caller that cares about age must call `Check` first.
 */
#include "src/core/cache_manager.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/engine/prefs.h"
#include "src/core/base64.h"
#include "src/core/clock.h"
#include "src/core/json_convert.h"
#include "src/core/json_prefs.h"

namespace {

// Whole Unix seconds: the conversion takes the local date back to UTC and rounds down.
double Now() { return Clock::DateTimeToUnixTimeStamp(DateTime::Now()); }

engine::Prefs* Store() {
    engine::Prefs* prefs = engine::Prefs::Instance();
    if (!prefs) engine::Debug::LogError("CacheManager: there is no preference store.");
    return prefs;
}

// The expiry members as they stand. Keys are read as whole member names, not as key paths, so a
// cache key holding "/" keeps its expiry.
Json ReadExpiryMap(engine::Prefs& prefs) {
    Json map = Json::object();
    if (!prefs.HasKey(CacheManager::EXPIRATION_DATA_KEY)) return map;
    const JsonPrefs reader(std::string_view(prefs.GetString(CacheManager::EXPIRATION_DATA_KEY)));
    if (const Json* root = reader.GetDataAsDictionary()) {
        // A value that does not read as a number becomes 0.0, an expiry long past, so `Check`
        // treats that entry as stale.
        for (const auto& [name, value] : root->items()) map[name] = JsonConvert::ToDouble(value).value_or(0.0);
    }
    return map;
}

// May throw `PrefsException`; both callers catch it. The `Save` also covers the blob `Add` has
// just set or the key `Delete` has just removed.
void WriteExpiryMap(engine::Prefs& prefs, const Json& map) {
    prefs.SetString(CacheManager::EXPIRATION_DATA_KEY, JsonPrefs(&map).ToString());
    prefs.Save();
}

void LogStorageFull(const std::exception& failure) {
    engine::Debug::LogError(fmt::format("CacheManager: storage limit exceeded. {0}", failure.what()));
}

}  // namespace

void CacheManager::Add(std::string_view key, std::span<const std::uint8_t> data, std::int32_t storageDuration) {
    engine::Prefs* prefs = Store();
    if (!prefs) return;
    // Cache entries share their names with all other preferences, so any existing key is refused.
    // An expired entry also blocks its key until `Check` or `Delete` removes it.
    if (prefs->HasKey(key)) {
        engine::Debug::LogError(fmt::format(
            "CacheManager: adding '{0}' would overwrite the existing preference key '{0}'. Fix duplicate keys or "
            "call CacheManager.Check before adding.",
            key));
        return;
    }
    try {
        prefs->SetString(key, Base64::Encode(data));
        Json map = ReadExpiryMap(*prefs);
        // The default of 24 hours adds 86,400 seconds; a duration of zero or less makes the entry
        // stale at once. Multiplying as double avoids 32-bit overflow.
        map[std::string(key)] = Now() + static_cast<double>(storageDuration) * 3600.0;
        WriteExpiryMap(*prefs, map);
    } catch (const engine::PrefsException& failure) {
        LogStorageFull(failure);
    }
}

bool CacheManager::Check(std::string_view key) {
    engine::Prefs* prefs = Store();
    if (!prefs) return false;
    // With no expiry record nothing can still be valid. The key is removed here, not through
    // `Delete`, which would write a new empty record.
    if (!prefs->HasKey(EXPIRATION_DATA_KEY)) {
        if (prefs->HasKey(key)) prefs->DeleteKey(key);
        return false;
    }
    const Json map = ReadExpiryMap(*prefs);
    const auto found = map.find(key);
    // A key without an expiry counts as stale and is deleted, so ask only about keys meant for the
    // cache. An expiry equal to the current second has already passed.
    const double expiry = found == map.end() ? 0.0 : found->get<double>();
    if (expiry > Now()) return true;
    Delete(key);
    return false;
}

std::vector<std::uint8_t> CacheManager::Get(std::string_view key) {
    engine::Prefs* prefs = Store();
    if (!prefs) return {};
    auto bytes = Base64::Decode(prefs->GetString(key));
    if (!bytes) {
        engine::Debug::LogError(fmt::format("CacheManager: the entry '{0}' is not Base64 text.", key));
        return {};
    }
    return std::move(*bytes);
}

void CacheManager::Delete(std::string_view key) {
    engine::Prefs* prefs = Store();
    if (!prefs) return;
    prefs->DeleteKey(key);
    Json map = ReadExpiryMap(*prefs);
    map.erase(std::string(key));
    try {
        WriteExpiryMap(*prefs, map);
    } catch (const engine::PrefsException& failure) {
        LogStorageFull(failure);
    }
}

void CacheManager::ClearOutdatedCache() {
    engine::Prefs* prefs = Store();
    if (!prefs || !prefs->HasKey(EXPIRATION_DATA_KEY)) return;
    std::vector<std::string> keys;
    const Json map = ReadExpiryMap(*prefs);
    for (const auto& [name, value] : map.items()) keys.push_back(name);
    // Each `Check` reads the expiries again and rewrites them when it removes an entry; `map`
    // above serves only as the list of names.
    for (const auto& key : keys) Check(key);
}
