// The keys of the profile's data object, each with the `ProfileInfo` member it fills and what a
// missing key gives: the full load reads them and the save writes them from the same rows, so the
// two directions cannot drift apart. Keys with rules of their own ("CompletedTutorials", the panels,
// "GameMode", ...) are read by the profile's parsers and written by named rows of the save.
// Rows over static members; main thread, as the profile.
#pragma once

#include <span>

#include "src/core/json_field.h"

namespace ProfileFields {

// "Gold", "Silver", "Fuel", "MaxFuel": -1 when missing, and the load fails on a value below 0.
const JsonField& Gold();
const JsonField& Silver();
const JsonField& Fuel();
const JsonField& MaxFuel();
// "LanguageIndex": 0 (no language) when missing; the load puts the device's language in its place.
const JsonField& LanguageIndex();

// Runs of keys the load reads one after another, each at its own step.
// "LastSessionVipStatus", "VipSilverRate", "VipExpRate".
std::span<const JsonField> VipRates();
// "LastLevelUpAward", "Achievements", "DailyTasks".
std::span<const JsonField> Awards();
// "Invert" .. "AutoAimingType": the controls and notices, saved as one run too.
std::span<const JsonField> Controls();
// "LaunchesCount" .. "UnreadMessages": the counters and flags the server keeps.
std::span<const JsonField> Progress();

// The saved data object, in the order the server has always received it.
std::span<const JsonField> Saved();

}  // namespace ProfileFields
