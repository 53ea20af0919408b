#include "src/hangar/super_weapons_inventory_panel.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/profile_garage.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/super_weapons_inventory.h"
#include "src/hangar/consumables_page.h"
#include "src/hangar/i_inventory_item.h"

KR_DERIVED_COMPONENT(SuperWeaponsInventoryPanel, InventoryBase);

void SuperWeaponsInventoryPanel::Awake() {
    InventoryBase::Awake();
    constexpr int priority = Dispatcher::NORMAL_PRIORITY;
    Dispatcher::Subscribe(EventId::ConsumableBought, {this, &SuperWeaponsInventoryPanel::OnConsumableBought}, priority);
    Dispatcher::Subscribe(EventId::ChangeConsumableInventoryState,
                          {this, &SuperWeaponsInventoryPanel::OnChangeConsumableInventoryState}, priority);
    Dispatcher::Subscribe(EventId::WentToBattle, {this, &SuperWeaponsInventoryPanel::OnWentToBattle}, priority);
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer,
                          {this, &SuperWeaponsInventoryPanel::OnProfileInfoLoadedFromServer}, priority);
}

void SuperWeaponsInventoryPanel::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::ConsumableBought, {this, &SuperWeaponsInventoryPanel::OnConsumableBought});
    Dispatcher::Unsubscribe(EventId::ChangeConsumableInventoryState,
                            {this, &SuperWeaponsInventoryPanel::OnChangeConsumableInventoryState});
    Dispatcher::Unsubscribe(EventId::WentToBattle, {this, &SuperWeaponsInventoryPanel::OnWentToBattle});
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer,
                            {this, &SuperWeaponsInventoryPanel::OnProfileInfoLoadedFromServer});
}

void SuperWeaponsInventoryPanel::SendEventToApplyChanges(std::int32_t contentId, bool state, std::int32_t slot) {
    EventInfo_U changed(net::ObjectArray{net::Value(contentId), net::Value(state), net::Value(slot)});
    Dispatcher::SendLocalEvent(EventId::ConsumableInventoryStateChanged, &changed);
}

void SuperWeaponsInventoryPanel::FillInventory() {
    if (!isAwaked) return;
    const std::vector<std::int32_t> saved = ProfileInfo::superWeaponsInventoryPanelItems;
    for (std::int32_t i = 0; i < Capacity() && i < static_cast<std::int32_t>(saved.size()); ++i) RequestPlacing(saved[i], i);
    if (!HasEmptyCell()) return;
    std::vector<std::int32_t> free;
    for (const std::int32_t id : ConsumablesPage::GetSuperWeaponsData()) {
        if (ProfileGarage::HaveConsumable(id) && !HasFactoryItemWithContentId(id)) free.push_back(id);
    }
    const std::size_t count = std::min(free.size(), static_cast<std::size_t>(EmptyCellsCount()));
    for (std::size_t i = 0; i < count; ++i) RequestPlacing(free[i], -1);
}

bool SuperWeaponsInventoryPanel::HaveContent(std::int32_t contentId) { return ProfileGarage::HaveConsumable(contentId); }

bool SuperWeaponsInventoryPanel::IsMyItem(std::int32_t id) {
    const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(id);
    return info != nullptr && info->isSuperWeapon;
}

std::int32_t SuperWeaponsInventoryPanel::GetCapacity() { return GameData::consumablesSuperWeaponInventoryCapacity; }

void SuperWeaponsInventoryPanel::RemoveItemsThatAreNotMine() {
    for (IInventoryItem* cell : Cells()) {
        const std::int32_t id = cell->ContentId();
        if (!cell->IsEmpty() && !ProfileGarage::consumableInventory.contains(id)) SetContentToInventory(id, false, -1);
    }
}

void SuperWeaponsInventoryPanel::OnChangeConsumableInventoryState(EventId, EventInfo* info) {
    const auto* request = dynamic_cast<const EventInfo_U*>(info);
    const std::int32_t* id = request != nullptr && request->objects.size() == 3 ? request->objects[0].Get<std::int32_t>() : nullptr;
    const bool* state = id != nullptr ? request->objects[1].Get<bool>() : nullptr;
    const std::int32_t* slot = state != nullptr ? request->objects[2].Get<std::int32_t>() : nullptr;
    if (slot == nullptr) {
        engine::Debug::LogWarning("SuperWeaponsInventoryPanel: a slot request is not [id, state, slot]");
        return;
    }
    if (*id == EMPTY_CELL_ID) return;
    if (*state) {
        const std::shared_ptr<ConsumableInfo> record = ConsumableInfo::GetInfo(*id);
        if (record == nullptr || !record->IsAlive()) return;
    }
    SetContentToInventory(*id, *state, *slot);
}

void SuperWeaponsInventoryPanel::OnConsumableBought(EventId, EventInfo* info) {
    const auto* bought = dynamic_cast<const EventInfo_I*>(info);
    if (bought == nullptr || HasFactoryItemWithContentId(bought->int1) || !HasEmptyCell()) return;
    SetContentToInventory(bought->int1, true, -1);
}

void SuperWeaponsInventoryPanel::OnWentToBattle(EventId, EventInfo*) {
    SuperWeaponsInventory::inventoryList.clear();
    for (const IInventoryItem* cell : Cells()) SuperWeaponsInventory::inventoryList.push_back(cell->ContentId());
}

void SuperWeaponsInventoryPanel::OnProfileInfoLoadedFromServer(EventId, EventInfo*) { RemoveItemsThatAreNotMine(); }

void SuperWeaponsInventoryPanel::RequestPlacing(std::int32_t contentId, std::int32_t slot) {
    EventInfo_U request(net::ObjectArray{net::Value(contentId), net::Value(true), net::Value(slot)});
    Dispatcher::SendLocalEvent(EventId::ChangeConsumableInventoryState, &request);
}
