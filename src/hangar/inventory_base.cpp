#include "src/hangar/inventory_base.h"

#include <any>
#include <array>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/gui/containers/factory.h"
#include "src/gui/param_dict.h"
#include "src/hangar/i_inventory_item.h"

KR_COMPONENT(InventoryBase, KR_FIELD(factory));

const std::vector<IInventoryItem*>& InventoryBase::GetFactoryItemsWithContentId(std::int32_t contentId) {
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
    for (std::int32_t i = 0; i < Capacity(); ++i) cells.emplace_back(std::array<std::int32_t, 2>{i, EMPTY_CELL_ID});
    ParamDict common;
    common.Add("inventoryPanel", this);
    grid->CreateAll(cells, nullptr, true, &common);
}

bool InventoryBase::Add(std::int32_t contentId, std::int32_t slot) {
    if (!HaveContent(contentId) || HasFactoryItemWithContentId(contentId) || !HasEmptyCell()) return false;
    const std::vector<IInventoryItem*> cells = Cells();
    for (std::size_t i = 0; i < cells.size() && static_cast<std::int32_t>(i) < Capacity(); ++i) {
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
    bool state = false;
    if (!status) {
        Clear(contentId);
    } else {
        state = Add(contentId, slot);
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
        if (auto* cell = dynamic_cast<IInventoryItem*>(entry.Get())) cells.push_back(cell);
    }
    return cells;
}
