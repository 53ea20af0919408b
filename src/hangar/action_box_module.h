// `ActionBoxModule`: the panel under the hangar's shops. A shop tells it what its selected item
// allows (`Setup`); the panel shows the one box of that kind, fills in prices, VIP mark, rent text,
// progress and remaining time, and turns a press of a box's button into `ActionBoxButtonClicked`
// for the shop to answer; it talks to no server itself. Refreshes on the selection events, the
// profile's load, the shop pages' opening and, while an owned bodykit is shown, every second. One
// per hangar scene; main thread only.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/ui_item.h"
#include "src/core/event_id.h"
#include "src/hangar/action_box_type.h"
#include "src/hangar/action_boxes.h"

class EventInfo;
class IShopItemData;

class ActionBoxModule : public engine::Behaviour {
public:
    // The live panel, or null.
    static ActionBoxModule* Instance();

    // Scene data; any box may be absent.
    engine::Ref<HangarBuyingBox> buyingBox;
    engine::Ref<HangarSaleBuyingBox> saleBuyingBox;
    engine::Ref<HangarSaleRentBox> saleRentBox;
    engine::Ref<ActionBoxBase> recieveFreeTankBox;
    engine::Ref<HangarRentBox> rentBox;
    engine::Ref<HangarRentingBox> rentingBox;
    engine::Ref<HangarRentingBox> rentedBox;
    engine::Ref<ActionBoxBase> installBox;
    engine::Ref<ActionBoxBase> installedBox;
    engine::Ref<HangarInaccessibleBox> inaccessibleBox;
    engine::Ref<ActionBoxBase> comingSoonBox;
    // The boxes' buttons, whose clicks the panel turns into the event.
    std::vector<engine::Ref<ui::UIItem>> buttons;

    HangarBuyingBox* BuyingBox() const { return buyingBox.Get(); }
    HangarRentBox* RentBox() const { return rentBox.Get(); }
    ActionBoxType CurType() const { return curType; }
    const IShopItemData* CurData() const { return curData; }

    // Shows the box of `type` alone (none for a type without one) and fills it from `data`, which
    // the catalogues own.
    void Setup(ActionBoxType type, const IShopItemData* data);
    // Refills the shown box; nothing while the panel is hidden.
    virtual void UpdateActionBox();
    // Sends `ActionBoxButtonClicked` with the shown type and, when the button has an activation,
    // the actions that lock and unlock it.
    void OnClick(ui::UIItem* button);

    void Awake() override;
    void OnEnable() override { UpdateActionBox(); }
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);
    void Refresh(EventId id, EventInfo* info);
    void OnPageChanged(EventId id, EventInfo* info);
    void OnTimerTick(EventId id, EventInfo* info);

    std::map<ActionBoxType, engine::Ref<ActionBoxBase>> boxes;
    ActionBoxType curType = ActionBoxType::None;
    const IShopItemData* curData = nullptr;
};
