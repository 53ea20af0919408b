// `InventoryPanels`: the consumable ids of the battle interface's two inventory panels, in slot
// order, reached through `UpwardLink` (the interface installs it); none without one. Main thread.
#pragma once

#include <cstdint>
#include <span>

class InventoryPanels {
public:
    virtual ~InventoryPanels() = default;
    // `ConsumablesInventoryPanel.inventoryList`.
    virtual std::span<const std::int32_t> ConsumableIds() const { return {}; }
    // `SuperWeaponsInventory.inventoryList`.
    virtual std::span<const std::int32_t> SuperWeaponIds() const { return {}; }
};
