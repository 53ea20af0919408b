/*
 * Reads one holding from its profile object, key by key.
 */
#include "src/data/records/consumable_profile_data.h"

#include <fmt/format.h>

#include "src/core/collection_extensions.h"

ConsumableProfileData::ConsumableProfileData(const Json& dict) {
    bool ok = CollectionExtensions::Extract(dict, "id", id, true);
    ok &= CollectionExtensions::Extract(dict, "count", count, true);
    // Kept out of `ok`, so a missing death time does not bring the summary error below.
    CollectionExtensions::Extract(dict, "deathTime", deathTime, true);
    if (!ok) engine::Debug::LogError(fmt::format("Profile consumable parsing errors!!! consumable id = {0}", id));
}
