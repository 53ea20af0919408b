// `SuperWeaponsInventoryPanel`: the row of super-weapon slots on the hangar's consumables page.
// The player puts owned super weapons into its cells; at `WentToBattle` their contents become the
// slot list the battle carries (`SuperWeaponsInventory::inventoryList`, kept below the interface
// with its battle map). Answers `ChangeConsumableInventoryState` for super weapons only, with
// `ConsumableInventoryStateChanged`; handles `ConsumableBought`, `WentToBattle` and
// `ProfileInfoLoadedFromServer` (priority 3, from creation to destruction). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "src/core/event_id.h"
#include "src/hangar/inventory_base.h"

class EventInfo;

class SuperWeaponsInventoryPanel : public InventoryBase {
public:
    void Awake() override;
    void OnDestroy() override;
    // The saved slot choice, then the owned super weapons of the page's list into the empty slots.
    void FillInventory() override;

protected:
    void SendEventToApplyChanges(std::int32_t contentId, bool state, std::int32_t slot) override;
    bool HaveContent(std::int32_t contentId) override;
    bool IsMyItem(std::int32_t id) override;
    std::int32_t GetCapacity() override;
    // Empties every slot whose id the profile no longer holds.
    void RemoveItemsThatAreNotMine() override;

private:
    void OnChangeConsumableInventoryState(EventId id, EventInfo* info);
    void OnConsumableBought(EventId id, EventInfo* info);
    void OnWentToBattle(EventId id, EventInfo* info);
    void OnProfileInfoLoadedFromServer(EventId id, EventInfo* info);
};
