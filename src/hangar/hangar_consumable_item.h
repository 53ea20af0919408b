// `HangarConsumableItem`: one row of the consumables page's grid: a consumable's icon, description,
// price, owned count and pack size, a buy button (object "btnBuy") and a box ticked while the
// consumable sits in the battle slots of its panel. The buy goes through the page; the box asks
// the panels with `ChangeConsumableInventoryState` and follows their answer. Redraws on the
// language, a profile load and an answer for its consumable (priority 3). A component of the row
// template the page's grid makes; main thread only.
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

class ActivatedUpDownButton;
class EventInfo;
class InventoryBase;
class PriceRenderer;

namespace engine {
class GameObject;
}
namespace ui {
class BaseSprite;
class SlicedSprite;
class TextMesh;
class ToggleButton;
class UIItem;
}

class HangarConsumableItem : public engine::Behaviour, public IItem {
public:
    // Set in the template; `lblLotSize` may be absent.
    engine::Ref<ui::SlicedSprite> sizeBg;
    engine::Ref<ui::TextMesh> lblDescription;
    engine::Ref<ui::TextMesh> lblCount;
    engine::Ref<ui::TextMesh> lblLotSize;
    engine::Ref<ui::ToggleButton> checkBox_ForBattle;
    std::vector<engine::Ref<ui::BaseSprite>> sprites;
    engine::Ref<PriceRenderer> setPriceScript;
    engine::Ref<ActivatedUpDownButton> btnBuy;
    engine::Ref<engine::GameObject> vipIconWrapper;
    engine::Ref<ui::UIItem> uiitem;
    bool useConsumableSpriteWithFrame = true;

    std::int32_t ConsumableId = 0;
    engine::Ref<InventoryBase> targetInventoryPanel;

    // [consumable id, common parameters with "inventoryPanel"].
    void Initialize(const std::vector<std::any>& parameters) override;
    bool IsDestroyed() const override { return gameObject() == nullptr; }
    engine::Vector2 GetSize() const override { return ItemSizeOf(sizeBg.Get()); }
    std::string GetUniqId() const override { return std::to_string(ConsumableId); }
    engine::Transform* MainTransform() override { return transform(); }
    void UpdateElements() override;

    // The owned count, 0 without a holding; alive while at least one is owned and its time lasts.
    std::int32_t Count() const;
    bool IsAlive() const;

    // The buy button: buys a pack through the page while the VIP state allows it.
    void OnClick(ui::UIItem* item);
    // The battle box: asks to put the consumable in (or take it out of) the battle slots.
    void OnItemClick();

    void Awake() override;
    void OnDestroy() override;

protected:
    // Steps shared with the super-weapon row: description, price, icons, VIP mark, hidden, box.
    void DrawCommon(bool framed);

private:
    void OnRedraw(EventId, EventInfo*) { UpdateElements(); }
    void OnInventoryStateChanged(EventId id, EventInfo* info);
    void SetBuyActive(bool active);
};
