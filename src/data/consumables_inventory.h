// `ConsumablesInventory`: the ordinary consumables the player carries into the battle.
// `inventoryList` is the consumable id of each battle slot in slot order, -1 for an empty slot;
// the hangar's consumables panel rewrites it when the player goes to battle and it outlives the
// change of scene. Once the consumables page saved the slots, the profile holds this same list,
// so the save at the battle entry writes the refilled slots. Static; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/data/carried_consumables.h"

class ConsumablesInventory {
public:
    inline static InventorySlots inventoryList = std::make_shared<std::vector<std::int32_t>>();

    // Each id of `inventoryList` with the owned count clamped to 0 .. its `maxInBattle`; an id no
    // longer held or unknown is logged and its slot becomes -1. Empty, logged, without a list.
    static CarriedConsumables::Carried GetBattleInventoryDic();
};
