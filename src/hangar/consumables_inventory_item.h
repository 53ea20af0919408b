// `ConsumablesInventoryItem`: one battle slot cell of an inventory panel: the consumable's framed
// icon and the count it takes into battle, or the empty-cell sprite. Tapping a filled cell asks its
// panel to empty it; any tap shows the panel's tab of the consumables page. Redraws when the
// profile is reloaded. A component of the cell template that the panel's grid makes; main thread.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/gui/containers/i_item.h"
#include "src/gui/containers/item_size.h"
#include "src/hangar/i_inventory_item.h"

class EventInfo;
class InventoryBase;

namespace engine {
class GameObject;
}
namespace ui {
class BaseSprite;
class SlicedSprite;
class TextMesh;
class UIItem;
}

class ConsumablesInventoryItem : public engine::Behaviour, public IItem, public IInventoryItem {
public:
    // Set in the template.
    engine::Ref<ui::SlicedSprite> sizeBg;
    engine::Ref<engine::GameObject> countWrapper;
    engine::Ref<ui::TextMesh> lblCount;
    engine::Ref<ui::BaseSprite> sprite;
    std::string emptyCellSpriteName;
    engine::Ref<ui::UIItem> uiitem;

    // [[slot index, content id], common parameters with "inventoryPanel"].
    void Initialize(const std::vector<std::any>& parameters) override;
    bool IsDestroyed() const override { return gameObject() == nullptr; }
    engine::Vector2 GetSize() const override { return ItemSizeOf(sizeBg.Get()); }
    std::string GetUniqId() const override { return std::to_string(slotIndex); }
    engine::Transform* MainTransform() override { return transform(); }
    void UpdateElements() override;

    std::int32_t ContentId() const override { return contentId; }
    void SetContentId(std::int32_t value) override;
    bool IsEmpty() const override { return contentId < 0; }
    std::int32_t SlotIndex() const { return slotIndex; }

    void OnItemClick();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnProfileLoaded(EventId, EventInfo*) { UpdateElements(); }

    std::int32_t slotIndex = 0;
    std::int32_t contentId = -1;
    engine::Ref<InventoryBase> parentInventoryPanel;
};
