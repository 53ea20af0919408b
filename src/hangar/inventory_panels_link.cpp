#include "src/hangar/inventory_panels_link.h"

#include "src/data/super_weapons_inventory.h"
#include "src/hangar/consumables_inventory_panel.h"

std::span<const std::int32_t> InventoryPanelsLink::ConsumableIds() const {
    const ConsumablesInventoryPanel* panel = ConsumablesInventoryPanel::Instance();
    return panel != nullptr ? std::span<const std::int32_t>(panel->inventoryList) : std::span<const std::int32_t>{};
}

std::span<const std::int32_t> InventoryPanelsLink::SuperWeaponIds() const {
    return SuperWeaponsInventory::inventoryList;
}
