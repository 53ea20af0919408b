/*
 * Turns battle slots into id and count pairs, checking each id first against the profile's
 * inventory and then against the catalogue. The caller's slot list is rewritten on the way: an id
 * that fails either check becomes -1, so a later call skips it without logging again.
 */
#include "src/data/carried_consumables.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/data/game_catalogues.h"
#include "src/data/profile_garage.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_profile_data.h"

namespace {

template <class Range>
std::string JoinIds(const Range& range) {
    std::string joined;
    for (const auto& entry : range) joined += (joined.empty() ? "" : ", ") + std::to_string(entry.first);
    return joined;
}

// Searches linearly because this catalogue is a list in option order, not a map. The result is a
// borrowed pointer, valid while the catalogue keeps the record.
const ConsumableInfo* CatalogueRecord(std::int32_t id) {
    if (!GameCatalogues::consumableInfos) return nullptr;
    for (const auto& [key, info] : *GameCatalogues::consumableInfos) {
        if (key == id) return info.get();
    }
    return nullptr;
}

}  // namespace

CarriedConsumables::Carried CarriedConsumables::FromSlots(std::vector<std::int32_t>& slots, std::string_view caller) {
    Carried carried;
    const auto& owned = ProfileGarage::consumableInventory;
    for (std::int32_t& id : slots) {
        if (id < 0) continue;
        const auto holding = owned.find(id);
        if (holding == owned.end() || !holding->second) {
            engine::Debug::LogError(fmt::format("{0}(): ProfileInfo.consumableInventory ({1}) doesn't contain {2} key",
                                                caller, JoinIds(owned), id));
            id = -1;
            continue;
        }
        const ConsumableInfo* info = CatalogueRecord(id);
        if (info == nullptr) {
            const std::string known = GameCatalogues::consumableInfos ? JoinIds(*GameCatalogues::consumableInfos) : std::string();
            engine::Debug::LogError(
                fmt::format("{0}(): GameData.consumableInfos ({1}) doesn't contain {2} key", caller, known, id));
            id = -1;
            continue;
        }
        // The inner max keeps the upper bound at 0 or more, as std::clamp needs. Owning 7 with
        // `maxInBattle` 5 gives 5; owning none still adds an entry, with count 0.
        const std::int32_t count = std::clamp(holding->second->count, 0, std::max(info->maxInBattle, 0));
        const auto same = std::find_if(carried.begin(), carried.end(), [id](const auto& entry) { return entry.first == id; });
        if (same != carried.end()) {
            // Slots holding the same id don't add up: the count is per id.
            same->second = count;
        } else {
            carried.emplace_back(id, count);
        }
    }
    return carried;
}
