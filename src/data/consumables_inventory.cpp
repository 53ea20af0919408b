/*
 * Passes the shared slot list by reference, so ids that `FromSlots` rejects become -1 in
 * `inventoryList` itself.
 */
#include "src/data/consumables_inventory.h"

#include "platform/engine/debug.h"

CarriedConsumables::Carried ConsumablesInventory::GetBattleInventoryDic() {
    if (!inventoryList) {
        engine::Debug::LogError("GetBattleInventoryDic(): inventoryList == null");
        return {};
    }
    return CarriedConsumables::FromSlots(*inventoryList, "GetBattleInventoryDic");
}
