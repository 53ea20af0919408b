/*
 * Fits the shared inventory panel to super weapons by supplying its capacity, its source of items,
 * the test for held content and the test for which ids belong here. Events drive it after `Awake`:
 * a purchase, a request to change a slot, the move to battle and a freshly loaded profile. The
 * handlers pass most of the work to common helpers and add only the checks special to these
 * weapons.
 */
#include "src/hangar/super_weapons_inventory_panel.h"

#include "platform/engine/component_registry.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/data/profile_garage.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/super_weapons_inventory.h"
#include "src/hangar/consumables_page.h"

KR_DERIVED_COMPONENT(SuperWeaponsInventoryPanel, InventoryBase);

void SuperWeaponsInventoryPanel::Awake() {
    // The base is set up before any handler is subscribed, so no event can reach a half-prepared
    // panel.
    InventoryBase::Awake();
    constexpr int priority = Dispatcher::NORMAL_PRIORITY;
    Dispatcher::Subscribe(EventId::ConsumableBought, {this, &SuperWeaponsInventoryPanel::OnConsumableBought}, priority);
    Dispatcher::Subscribe(EventId::ChangeConsumableInventoryState,
                          {this, &SuperWeaponsInventoryPanel::OnChangeConsumableInventoryState}, priority);
    Dispatcher::Subscribe(EventId::WentToBattle, {this, &SuperWeaponsInventoryPanel::OnWentToBattle}, priority);
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer,
                          {this, &SuperWeaponsInventoryPanel::OnProfileInfoLoadedFromServer}, priority);
}

// Mirrors the subscriptions of `Awake` one for one. An event added there needs its line here too,
// or the dispatcher would keep a handler for a destroyed panel.
void SuperWeaponsInventoryPanel::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::ConsumableBought, {this, &SuperWeaponsInventoryPanel::OnConsumableBought});
    Dispatcher::Unsubscribe(EventId::ChangeConsumableInventoryState,
                            {this, &SuperWeaponsInventoryPanel::OnChangeConsumableInventoryState});
    Dispatcher::Unsubscribe(EventId::WentToBattle, {this, &SuperWeaponsInventoryPanel::OnWentToBattle});
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer,
                            {this, &SuperWeaponsInventoryPanel::OnProfileInfoLoadedFromServer});
}

void SuperWeaponsInventoryPanel::SendEventToApplyChanges(std::int32_t contentId, bool state, std::int32_t slot) {
    AnnounceChange(contentId, state, slot);
}

void SuperWeaponsInventoryPanel::FillInventory() {
    // The list of saved items is dereferenced directly, so it must exist before the panel is
    // filled.
    FillFrom(*ProfileInfo::superWeaponsInventoryPanelItems, ConsumablesPage::GetSuperWeaponsData());
}

bool SuperWeaponsInventoryPanel::HaveContent(std::int32_t contentId) { return ProfileGarage::HaveConsumable(contentId); }

bool SuperWeaponsInventoryPanel::IsMyItem(std::int32_t id) {
    const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(id);
    // An id without a record counts as not belonging here.
    return info != nullptr && info->isSuperWeapon;
}

std::int32_t SuperWeaponsInventoryPanel::GetCapacity() { return GameData::consumablesSuperWeaponInventoryCapacity; }

void SuperWeaponsInventoryPanel::RemoveItemsThatAreNotMine() { RemoveUnheld(); }

void SuperWeaponsInventoryPanel::OnChangeConsumableInventoryState(EventId, EventInfo* info) {
    std::int32_t id = EMPTY_CELL_ID;
    bool state = false;
    std::int32_t slot = -1;
    // The defaults above stand until the request is read. One that cannot be read, or that names
    // the empty cell, changes nothing.
    if (!ReadSlotRequest(info, id, state, slot) || id == EMPTY_CELL_ID) return;
    // Only putting a weapon in requires a live record. Taking one out skips the check, so a weapon
    // that is no longer alive can still be removed.
    if (state) {
        const std::shared_ptr<ConsumableInfo> record = ConsumableInfo::GetInfo(id);
        if (record == nullptr || !record->IsAlive()) return;
    }
    SetContentToInventory(id, state, slot);
}

void SuperWeaponsInventoryPanel::OnConsumableBought(EventId, EventInfo* info) { PlaceBought(info); }

// Going to battle writes the panel's contents into the shared inventory list, which must exist by
// then.
void SuperWeaponsInventoryPanel::OnWentToBattle(EventId, EventInfo*) { WriteContents(*SuperWeaponsInventory::inventoryList); }

void SuperWeaponsInventoryPanel::OnProfileInfoLoadedFromServer(EventId, EventInfo*) { RemoveItemsThatAreNotMine(); }
