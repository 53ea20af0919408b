// `CarriedConsumables`: turns a slot list of the battle inventory (consumable ids, -1 for an empty
// slot) into the consumables taken into a battle with their counts, the owned count clamped to
// 0 .. `maxInBattle`. An id the profile or the catalogue lacks is logged under the caller's name
// and its slot emptied for the rest of the run. Static; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

// The slot contents in slot order, shared by the hangar's panel and the profile that saves them.
using InventorySlots = std::shared_ptr<std::vector<std::int32_t>>;

class CarriedConsumables {
public:
    // Consumable id and the number carried, in slot order; a repeated id keeps its first place.
    using Carried = std::vector<std::pair<std::int32_t, std::int32_t>>;

    static Carried FromSlots(std::vector<std::int32_t>& slots, std::string_view caller);
};
