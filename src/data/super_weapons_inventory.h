// `SuperWeaponsInventory`: the super weapons the player carries into the battle. `inventoryList`
// is the consumable id of each super-weapon slot in slot order, -1 for an empty slot; the hangar's
// super-weapon panel rewrites it when the player goes to battle and it outlives the change of
// scene. The profile shares it once the consumables page saved the slots. The battle reads the
// carried weapons and their counts from it. Static; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/data/carried_consumables.h"

class SuperWeaponsInventory {
public:
    using Carried = CarriedConsumables::Carried;

    inline static InventorySlots inventoryList = std::make_shared<std::vector<std::int32_t>>();

    // Each id of `inventoryList` with the owned count clamped to 0 .. its `maxInBattle`. An id the
    // profile's consumable inventory or the catalogue lacks is logged and its slot emptied for the
    // rest of the run.
    static Carried GetSuperWeaponsInventoryDic();
    // The first carried id, or 0 when none is carried.
    static std::int32_t GetFirstWeaponId();
};
