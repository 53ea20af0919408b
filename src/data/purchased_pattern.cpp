/*
 * Fixes an item's end on the game clock at purchase and carries that end unchanged through JSON,
 * with one reader serving both item types.
 */
#include "src/data/purchased_pattern.h"

#include <cmath>

#include "src/core/json_prefs.h"
#include "src/data/game_data.h"

PurchasedPattern::PurchasedPattern(std::int32_t id, double lifetime)
    : id(id), lifetime(lifetime), deathTime(GameData::CurrentTimeStamp() + lifetime * 3600.0) {}

std::int64_t PurchasedPattern::CorrectedDeathTimeLong() const {
    return static_cast<std::int64_t>(std::ceil(deathTime + static_cast<double>(GameData::TIME_BUGFIX_1970_SECONDS)));
}

float PurchasedPattern::RemainingTimeInSecondsFloat() const {
    // Subtracts in double and narrows only the difference; a float near 1.5 billion moves in steps
    // of 128 seconds.
    return static_cast<float>(deathTime - GameData::CurrentTimeStamp());
}

Json PurchasedPattern::ToDictionary() const {
    Json dict = Json::object();
    dict["id"] = id;
    dict["lifetime"] = lifetime;
    dict["deathTime"] = deathTime;
    return dict;
}

template <class T>
std::shared_ptr<T> PurchasedPattern::Read(const Json* dict) {
    const JsonPrefs prefs(dict);
    auto item = std::make_shared<T>(prefs.ValueInt("id", 0), prefs.ValueDouble("lifetime", 0.0));
    // The constructor has just counted an end from now; the stored one replaces it, so loading
    // does not restart the lifetime.
    item->deathTime = prefs.ValueDouble("deathTime", 0.0);
    return item;
}

std::shared_ptr<PurchasedPattern> PurchasedPattern::FromDictionary(const Json* dict) {
    return Read<PurchasedPattern>(dict);
}

std::shared_ptr<PurchasedDecal> PurchasedDecal::FromDictionary(const Json* dict) { return Read<PurchasedDecal>(dict); }
