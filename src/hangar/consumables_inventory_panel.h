// `ConsumablesInventoryPanel`: the battle slots of ordinary consumables on the consumables page.
// Answers `ChangeConsumableInventoryState` for its own items with `ConsumableInventoryStateChanged`,
// puts a bought pack into a free slot, drops ids the reloaded profile no longer holds, and at
// `WentToBattle` writes its cells into `ConsumablesInventory::inventoryList`, the list the battle
// reads (priority 3, from creation to destruction). A component of the page; main thread only.
#pragma once

#include <cstdint>

#include "src/core/event_id.h"
#include "src/hangar/inventory_base.h"

class EventInfo;

class ConsumablesInventoryPanel : public InventoryBase {
public:
    void Awake() override;
    void OnDestroy() override;
    // The saved slot choice, then the owned consumables of the page's list into the empty slots.
    void FillInventory() override;

protected:
    void SendEventToApplyChanges(std::int32_t contentId, bool state, std::int32_t slot) override;
    bool HaveContent(std::int32_t contentId) override;
    bool IsMyItem(std::int32_t id) override;
    std::int32_t GetCapacity() override;
    void RemoveItemsThatAreNotMine() override { RemoveUnheld(); }

private:
    void OnChangeConsumableInventoryState(EventId id, EventInfo* info);
    void OnConsumableBought(EventId, EventInfo* info) { PlaceBought(info); }
    void OnWentToBattle(EventId id, EventInfo* info);
    void OnProfileInfoLoadedFromServer(EventId, EventInfo*) { RemoveItemsThatAreNotMine(); }
};
