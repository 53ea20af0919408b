// `SuperWeaponsInventory`: the super weapons the player carries into the battle. `inventoryList`
// is the consumable id of each super-weapon slot in slot order, -1 for an empty slot; the hangar's
// super-weapon panel rewrites it when the player goes to battle and it outlives the change of
// scene. The battle reads the carried weapons and their counts from it. Static; main thread.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class SuperWeaponsInventory {
public:
    // Super-weapon id and the number carried, in slot order.
    using Carried = std::vector<std::pair<std::int32_t, std::int32_t>>;

    inline static std::vector<std::int32_t> inventoryList;

    // Each id of `inventoryList` with the owned count clamped to 0 .. its `maxInBattle`. An id the
    // profile's consumable inventory or the catalogue lacks is logged and its slot emptied for the
    // rest of the run.
    static Carried GetSuperWeaponsInventoryDic();
    // The first carried id, or 0 when none is carried.
    static std::int32_t GetFirstWeaponId();
};
