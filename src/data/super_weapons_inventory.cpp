/*
 * Pairs the slot ids with their counts through `CarriedConsumables`; the first weapon is simply
 * the front of that list.
 */
#include "src/data/super_weapons_inventory.h"

SuperWeaponsInventory::Carried SuperWeaponsInventory::GetSuperWeaponsInventoryDic() {
    return CarriedConsumables::FromSlots(*inventoryList, "GetSuperWeaponsInventoryDic");
}

std::int32_t SuperWeaponsInventory::GetFirstWeaponId() {
    const Carried carried = GetSuperWeaponsInventoryDic();
    return carried.empty() ? 0 : carried.front().first;
}
