/*
 * Keeps the battle slots for ordinary consumables in step with purchases, slot requests and the
 * profile. The slot handling itself is inherited from InventoryBase; this code supplies the lists,
 * the ownership test and the capacity, and turns dispatcher events into calls on the inherited
 * methods. ConsumablesPage calls FillInventory when it is shown with a map, and the cells are
 * written to the battle's list at WentToBattle.
 */
#include "src/hangar/consumables_inventory_panel.h"

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/data/consumables_inventory.h"
#include "src/data/game_data.h"
#include "src/data/profile_garage.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/hangar/consumables_page.h"

KR_DERIVED_COMPONENT(ConsumablesInventoryPanel, InventoryBase);

void ConsumablesInventoryPanel::Awake() {
    InventoryBase::Awake();
    constexpr int priority = Dispatcher::NORMAL_PRIORITY;
    Dispatcher::Subscribe(EventId::ConsumableBought, {this, &ConsumablesInventoryPanel::OnConsumableBought}, priority);
    Dispatcher::Subscribe(EventId::ChangeConsumableInventoryState,
                          {this, &ConsumablesInventoryPanel::OnChangeConsumableInventoryState}, priority);
    Dispatcher::Subscribe(EventId::WentToBattle, {this, &ConsumablesInventoryPanel::OnWentToBattle}, priority);
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer,
                          {this, &ConsumablesInventoryPanel::OnProfileInfoLoadedFromServer}, priority);
}

void ConsumablesInventoryPanel::OnDestroy() {
    // Each event and method pair subscribed in Awake is named again here; one left out would stay
    // registered for a panel that is gone.
    Dispatcher::Unsubscribe(EventId::ConsumableBought, {this, &ConsumablesInventoryPanel::OnConsumableBought});
    Dispatcher::Unsubscribe(EventId::ChangeConsumableInventoryState,
                            {this, &ConsumablesInventoryPanel::OnChangeConsumableInventoryState});
    Dispatcher::Unsubscribe(EventId::WentToBattle, {this, &ConsumablesInventoryPanel::OnWentToBattle});
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer,
                            {this, &ConsumablesInventoryPanel::OnProfileInfoLoadedFromServer});
}

void ConsumablesInventoryPanel::FillInventory() {
    // The saved list is dereferenced directly, so ProfileInfo must already hold one when the page
    // is shown.
    FillFrom(*ProfileInfo::consumableInventoryPanelItems, ConsumablesPage::GetConsumablesData());
}

void ConsumablesInventoryPanel::SendEventToApplyChanges(std::int32_t contentId, bool state, std::int32_t slot) {
    AnnounceChange(contentId, state, slot);
}

bool ConsumablesInventoryPanel::HaveContent(std::int32_t contentId) { return ProfileGarage::HaveConsumable(contentId); }

bool ConsumablesInventoryPanel::IsMyItem(std::int32_t id) {
    const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(id);
    // An id without a catalogue record is refused just like a super weapon, so neither counts as
    // an item of this panel.
    return info != nullptr && !info->isSuperWeapon;
}

std::int32_t ConsumablesInventoryPanel::GetCapacity() { return GameData::consumablesInventoryCapacity; }

void ConsumablesInventoryPanel::OnChangeConsumableInventoryState(EventId, EventInfo* info) {
    std::int32_t id = EMPTY_CELL_ID;
    bool state = false;
    std::int32_t slot = -1;
    // When ReadSlotRequest returns false the event is dropped, the cells stay as they are and the
    // defaults above go unused.
    if (ReadSlotRequest(info, id, state, slot)) SetContentToInventory(id, state, slot);
}

void ConsumablesInventoryPanel::OnWentToBattle(EventId, EventInfo*) { WriteContents(*ConsumablesInventory::inventoryList); }
