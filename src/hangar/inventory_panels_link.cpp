/*
 * Gives out views of the panels' static slot lists; a span owns nothing and depends on its list
 * staying alive.
 */
#include "src/hangar/inventory_panels_link.h"

#include "src/data/consumables_inventory.h"
#include "src/data/super_weapons_inventory.h"

std::span<const std::int32_t> InventoryPanelsLink::ConsumableIds() const { return *ConsumablesInventory::inventoryList; }

std::span<const std::int32_t> InventoryPanelsLink::SuperWeaponIds() const { return *SuperWeaponsInventory::inventoryList; }
