// `InventoryPanelsLink`: the slot lists of the consumables panel and of the super-weapon panel for
// the vehicles, installed by `LinksInstaller`; an absent panel has no slots. Stateless; main thread.
#pragma once

#include "src/vehicles/base/inventory_panels.h"

class InventoryPanelsLink : public InventoryPanels {
public:
    std::span<const std::int32_t> ConsumableIds() const override;
    std::span<const std::int32_t> SuperWeaponIds() const override;
};
