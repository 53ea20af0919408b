/*
 * Reads equipment in two ways: a full record from one element, or a record holding just the
 * turn-back reload, found by searching the list.
 */
#include "src/data/records/non_consumable_info.h"

#include <fmt/format.h>

#include "src/core/collection_extensions.h"

NonConsumableInfo::NonConsumableInfo(const Json& dict) {
    using CE = CollectionExtensions;
    bool ok = CE::Extract(dict, "id", id, true);
    // `&=` does not short-circuit, so the remaining keys are still read after one is missing.
    ok &= CE::Extract(dict, "name", name, true);
    ok &= CE::Extract(dict, "prefabName", prefabName, true);
    ok &= CE::Extract(dict, "interceptionProbability", interceptionProbability, true);
    ok &= CE::Extract(dict, "flightDistance", flightDistance, true);
    ok &= CE::Extract(dict, "flightSpeed", flightSpeed, true);
    ok &= CE::Extract(dict, "captureTime", captureTime, true);
    ok &= CE::Extract(dict, "reloadTime", reloadTime, true);
    if (!ok) engine::Debug::LogError(fmt::format("Hangar NON Consumable parsing errors!!! nonConsumable id = {0}", id));
}

NonConsumableInfo NonConsumableInfo::FromList(const Json& list) {
    // The other fields keep their defaults, id 0 and values of -1.
    NonConsumableInfo info;
    if (!list.is_array()) return info;
    for (const Json& element : list) {
        std::string elementName;
        // Nameless elements are passed over, and the first match ends the search, so a later
        // duplicate has no effect.
        if (!CollectionExtensions::Extract(element, "name", elementName, false) || elementName != "air_turn") continue;
        CollectionExtensions::Extract(element, "reloadTime", info.turnBackReloadTime, true);
        break;
    }
    return info;
}
