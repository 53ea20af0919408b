/*
 * Finds, fills and empties the slot cells of a panel's grid. A slot request travels through the
 * dispatcher as [id, state, slot]; ReadSlotRequest decodes that form, and SetContentToInventory
 * applies a change through Add or Clear and then calls the panel's report hook. Lookups walk the
 * grid's live cells anew on each call, and the one list they keep is scratch space. Filling needs
 * Awake to have run first, and it sends requests instead of writing to the cells itself.
 */
#include "src/hangar/inventory_base.h"

#include <algorithm>
#include <any>
#include <array>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/profile_garage.h"
#include "src/gui/containers/factory.h"
#include "src/gui/param_dict.h"
#include "src/hangar/i_inventory_item.h"

KR_COMPONENT(InventoryBase, KR_FIELD(factory));

const std::vector<IInventoryItem*>& InventoryBase::GetFactoryItemsWithContentId(std::int32_t contentId) {
    // The returned reference is to the shared `list`, so a later lookup, even one made through
    // HasEmptyCell, replaces what an earlier caller is still reading.
    list.clear();
    for (IInventoryItem* cell : Cells()) {
        if (cell->ContentId() == contentId) list.push_back(cell);
    }
    return list;
}

std::int32_t InventoryBase::EmptyCellsCount() { return static_cast<std::int32_t>(GetFactoryItemsWithContentId(EMPTY_CELL_ID).size()); }

void InventoryBase::CreateEmptyItems() {
    Factory* grid = factory.Get();
    if (grid == nullptr) return;
    std::vector<std::any> cells;
    // With a capacity of 3 the grid receives [0, -1], [1, -1] and [2, -1].
    for (std::int32_t i = 0; i < Capacity(); ++i) cells.emplace_back(std::array<std::int32_t, 2>{i, EMPTY_CELL_ID});
    ParamDict common;
    common.Add("inventoryPanel", this);
    grid->CreateAll(cells, nullptr, true, &common);
}

bool InventoryBase::Add(std::int32_t contentId, std::int32_t slot) {
    // An id already in a cell is refused even when the requested slot is free, which keeps Add
    // from placing it twice.
    if (!HaveContent(contentId) || HasFactoryItemWithContentId(contentId) || !HasEmptyCell()) return false;
    const std::vector<IInventoryItem*> cells = Cells();
    for (std::size_t i = 0; i < cells.size() && static_cast<std::int32_t>(i) < Capacity(); ++i) {
        // With cells 0 to 2 taken and cell 3 free, slot 2 matches nothing and the result is false,
        // while slot -1 takes cell 3.
        if (cells[i]->IsEmpty() && (slot == -1 || slot == static_cast<std::int32_t>(i))) {
            cells[i]->SetContentId(contentId);
            return true;
        }
    }
    return false;
}

void InventoryBase::Clear(std::int32_t contentId) {
    if (contentId == EMPTY_CELL_ID) return;
    const std::vector<IInventoryItem*>& holding = GetFactoryItemsWithContentId(contentId);
    if (!holding.empty()) holding.front()->SetContentId(EMPTY_CELL_ID);
}

void InventoryBase::SetContentToInventory(std::int32_t contentId, bool status, std::int32_t slot) {
    if (contentId == EMPTY_CELL_ID || !IsMyItem(contentId)) return;
    // Stays false for a clearing and for a failed placing alike; both are still reported at the
    // end.
    bool state = false;
    if (!status) {
        Clear(contentId);
    } else {
        state = Add(contentId, slot);
        // Only content the player has is worth a warning; a refusal because HaveContent is false
        // passes without one.
        if (!state && HaveContent(contentId)) {
            const auto* info = engine::ComponentRegistry::Find(typeid(*this));
            engine::Debug::LogWarning(fmt::format("{0}. Cant add content {1} to slot {2}!",
                                                  info != nullptr ? info->name : "InventoryBase", contentId, slot));
        }
    }
    SendEventToApplyChanges(contentId, state, slot);
}

void InventoryBase::Awake() { isAwaked = true; }

void InventoryBase::Start() { FillInventory(); }

std::vector<IInventoryItem*> InventoryBase::Cells() const {
    std::vector<IInventoryItem*> cells;
    const Factory* grid = factory.Get();
    if (grid == nullptr) return cells;
    for (const Factory::Entry& entry : grid->Items()) {
        // A destroyed entry and one that is not a slot cell both give null here and are left out,
        // so the cells after it move up an index.
        if (auto* cell = dynamic_cast<IInventoryItem*>(entry.Get())) cells.push_back(cell);
    }
    return cells;
}

void InventoryBase::RequestPlacing(std::int32_t contentId, std::int32_t slot) {
    EventInfo_U request(net::ObjectArray{net::Value(contentId), net::Value(true), net::Value(slot)});
    Dispatcher::SendLocalEvent(EventId::ChangeConsumableInventoryState, &request);
}

bool InventoryBase::ReadSlotRequest(const EventInfo* info, std::int32_t& contentId, bool& state, std::int32_t& slot) {
    const auto* request = dynamic_cast<const EventInfo_U*>(info);
    // Each pointer is null when the one before it failed, so the single test of `at` covers the
    // payload type, the count of three and the three value types. The outputs are written only
    // after that test, and a refused request leaves them untouched.
    const std::int32_t* id = request != nullptr && request->objects.size() == 3 ? request->objects[0].Get<std::int32_t>() : nullptr;
    const bool* put = id != nullptr ? request->objects[1].Get<bool>() : nullptr;
    const std::int32_t* at = put != nullptr ? request->objects[2].Get<std::int32_t>() : nullptr;
    if (at == nullptr) {
        engine::Debug::LogWarning("InventoryBase: a slot request is not [id, state, slot]");
        return false;
    }
    contentId = *id;
    state = *put;
    slot = *at;
    return true;
}

void InventoryBase::AnnounceChange(std::int32_t contentId, bool state, std::int32_t slot) {
    EventInfo_U changed(net::ObjectArray{net::Value(contentId), net::Value(state), net::Value(slot)});
    Dispatcher::SendLocalEvent(EventId::ConsumableInventoryStateChanged, &changed);
}

void InventoryBase::FillFrom(const std::vector<std::int32_t>& saved, const std::vector<std::int32_t>& pageList) {
    // Before Awake a fill does nothing; Start asks for it again.
    if (!isAwaked) return;
    // A saved list of 5, -1, 7 requests 5 for slot 0 and 7 for slot 2; the -1 is sent as well, and
    // SetContentToInventory ignores it.
    for (std::int32_t i = 0; i < Capacity() && i < static_cast<std::int32_t>(saved.size()); ++i) RequestPlacing(saved[i], i);
    if (!HasEmptyCell()) return;
    std::vector<std::int32_t> free;
    for (const std::int32_t id : pageList) {
        if (ProfileGarage::HaveConsumable(id) && !HasFactoryItemWithContentId(id)) free.push_back(id);
    }
    // With four candidates and one empty cell, only the first in page order is requested. The
    // count is fixed before the loop because the placings change the number of empty cells.
    const std::size_t count = std::min(free.size(), static_cast<std::size_t>(EmptyCellsCount()));
    for (std::size_t i = 0; i < count; ++i) RequestPlacing(free[i], -1);
}

void InventoryBase::WriteContents(std::vector<std::int32_t>& slots) const {
    slots.clear();
    for (const IInventoryItem* cell : Cells()) slots.push_back(cell->ContentId());
}

void InventoryBase::RemoveUnheld() {
    for (IInventoryItem* cell : Cells()) {
        // The id is read before the cell is emptied, and the clearing goes through
        // SetContentToInventory so that the report hook gets the id that left.
        const std::int32_t id = cell->ContentId();
        if (!cell->IsEmpty() && !ProfileGarage::consumableInventory.contains(id)) SetContentToInventory(id, false, -1);
    }
}

void InventoryBase::PlaceBought(const EventInfo* info) {
    const auto* bought = dynamic_cast<const EventInfo_I*>(info);
    if (bought == nullptr || HasFactoryItemWithContentId(bought->int1) || !HasEmptyCell()) return;
    SetContentToInventory(bought->int1, true, -1);
}
