/*
 * Draws one consumable by its id and turns clicks into requests. Initialize sets the id and the
 * panel, then UpdateElements redraws from the garage, the consumable's record and the panel; the
 * subscribed events lead to the same redraw. The buy click goes to the page, which gets callbacks
 * that switch the button. The battle click just sends an event, and the box is set from the panel
 * at the next redraw.
 */
#include "src/hangar/hangar_consumable_item.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/profile_garage.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_profile_data.h"
#include "src/gui/param_dict.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/hangar/consumable_description.h"
#include "src/hangar/consumables_page.h"
#include "src/hangar/inventory_base.h"
#include "src/startup/localizer.h"

KR_COMPONENT(HangarConsumableItem, KR_FIELD(sizeBg), KR_FIELD(lblDescription), KR_FIELD(lblCount), KR_FIELD(lblLotSize),
             KR_FIELD(checkBox_ForBattle), KR_FIELD(sprites), KR_FIELD(setPriceScript), KR_FIELD(btnBuy),
             KR_FIELD(vipIconWrapper), KR_FIELD(uiitem), KR_FIELD(useConsumableSpriteWithFrame));

namespace {

constexpr const char* kBuyButton = "btnBuy";

// The click source is the UIItem on the same object as the given component, which may have none.
ui::UIItem* ClickTarget(engine::Component* component) {
    return component != nullptr ? component->gameObject()->GetComponent<ui::UIItem>() : nullptr;
}

}  // namespace

void HangarConsumableItem::Awake() {
    constexpr int priority = Dispatcher::NORMAL_PRIORITY;
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &HangarConsumableItem::OnRedraw}, priority);
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &HangarConsumableItem::OnRedraw}, priority);
    Dispatcher::Subscribe(EventId::ConsumableInventoryStateChanged, {this, &HangarConsumableItem::OnInventoryStateChanged},
                          priority);
    if (ui::UIItem* buy = ClickTarget(btnBuy.Get())) buy->OnClickUIItem += {this, &HangarConsumableItem::OnClick};
    if (uiitem) uiitem->OnClick += {this, &HangarConsumableItem::OnItemClick};
    UpdateElements();
}

// Mirrors Awake: each subscription and click handler holds a raw pointer to this row and has to be
// removed before the row goes.
void HangarConsumableItem::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &HangarConsumableItem::OnRedraw});
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &HangarConsumableItem::OnRedraw});
    Dispatcher::Unsubscribe(EventId::ConsumableInventoryStateChanged, {this, &HangarConsumableItem::OnInventoryStateChanged});
    if (ui::UIItem* buy = ClickTarget(btnBuy.Get())) buy->OnClickUIItem -= {this, &HangarConsumableItem::OnClick};
    if (uiitem) uiitem->OnClick -= {this, &HangarConsumableItem::OnItemClick};
}

void HangarConsumableItem::Initialize(const std::vector<std::any>& parameters) {
    if (!parameters.empty()) {
        // A first parameter of another type leaves the previous id in place.
        if (const auto* id = std::any_cast<std::int32_t>(&parameters[0])) ConsumableId = *id;
    }
    // Cleared first, so that a row initialized again without a panel does not keep its former one.
    targetInventoryPanel = nullptr;
    if (parameters.size() > 1) {
        if (const auto* common = std::any_cast<ParamDict>(&parameters[1])) {
            if (InventoryBase* const* panel = common->Get<InventoryBase*>("inventoryPanel")) targetInventoryPanel = *panel;
        }
    }
    UpdateElements();
}

std::int32_t HangarConsumableItem::Count() const {
    // This check guards the lookup below, since at() throws for a missing key.
    if (!ProfileGarage::HaveConsumable(ConsumableId)) return 0;
    return ProfileGarage::consumableInventory.at(ConsumableId)->count;
}

bool HangarConsumableItem::IsAlive() const {
    // A count of 1 or more also proves that the entry exists for the lookup below. With a death
    // time of 1000 the holding is alive at 999 and no longer at 1000.
    if (Count() < 1) return false;
    return ProfileGarage::consumableInventory.at(ConsumableId)->deathTime - GameData::CurrentTimeStamp() > 0;
}

void HangarConsumableItem::UpdateElements() {
    if (ui::TextMesh* label = lblCount.Get()) label->SetText(std::to_string(Count()));
    const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(ConsumableId);
    if (ui::TextMesh* label = lblLotSize.Get(); label != nullptr && info != nullptr) {
        label->SetText(fmt::format("{0} {1}", info->countToBuy, Localizer::GetText("pieces")));
    }
    DrawCommon(useConsumableSpriteWithFrame);
}

void HangarConsumableItem::DrawCommon(bool framed) {
    const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(ConsumableId);
    // Without a record the common elements keep what they showed before, the box included.
    if (info == nullptr) return;
    if (ui::TextMesh* label = lblDescription.Get()) label->SetText(ConsumableDescription::LocalizedDescription(*info));
    if (PriceRenderer* price = setPriceScript.Get()) price->SetPrice(info->price.ToPrice());
    for (const engine::Ref<ui::BaseSprite>& sprite : sprites) {
        // Sprites with no collection assigned are skipped.
        if (sprite && sprite->Collection()) sprite->SetSprite(info->GetIcon(framed));
    }
    if (engine::GameObject* vip = vipIconWrapper.Get()) vip->SetActive(info->isVip);
    // A redraw switches the button off for a hidden consumable but does not switch it on for
    // others, so the state set by the purchase callbacks is not overwritten.
    if (ActivatedUpDownButton* buy = btnBuy.Get(); buy != nullptr && info->isHidden) buy->SetActivated(false);
    InventoryBase* panel = targetInventoryPanel.Get();
    // The panel is asked about its items after it reports being awake; a missing or sleeping panel
    // leaves the box unticked.
    const bool taken = panel != nullptr && panel->IsAwaked() && panel->HasFactoryItemWithContentId(ConsumableId);
    if (ui::ToggleButton* box = checkBox_ForBattle.Get()) box->SetIsOn(taken);
}

void HangarConsumableItem::OnInventoryStateChanged(EventId, EventInfo* info) {
    const auto* changed = dynamic_cast<const EventInfo_U*>(info);
    // A payload of another kind, an empty one or one whose first value is not a 32-bit integer
    // gives null here, and the event is ignored.
    const std::int32_t* id = changed != nullptr && !changed->objects.empty() ? changed->objects[0].Get<std::int32_t>() : nullptr;
    if (id != nullptr && *id == ConsumableId) UpdateElements();
}

void HangarConsumableItem::OnClick(ui::UIItem* item) {
    // Clicks from objects with any other name are ignored, so renaming the button in the template
    // would stop purchases.
    if (item == nullptr || item->gameObject()->name() != kBuyButton) return;
    const std::shared_ptr<ConsumableInfo> info = ConsumableInfo::GetInfo(ConsumableId);
    ConsumablesPage* page = ConsumablesPage::Instance();
    if (info == nullptr || page == nullptr || !info->IsEnabledByVipStatus()) return;
    // The row may be gone when the answer comes.
    engine::Ref<HangarConsumableItem> self(this);
    // The callbacks hold a Ref instead of a bare this and test it before touching the button.
    page->BuyConsumable(
        ConsumableId, [self] { if (self) self->SetBuyActive(false); }, [self] { if (self) self->SetBuyActive(true); });
}

void HangarConsumableItem::SetBuyActive(bool active) {
    if (ActivatedUpDownButton* buy = btnBuy.Get()) buy->SetActivated(active);
}

void HangarConsumableItem::OnItemClick() {
    const ui::ToggleButton* box = checkBox_ForBattle.Get();
    // A missing box counts as unticked, so the click then asks to add the consumable.
    const bool taken = box != nullptr && box->IsOn();
    // The second value is the wanted state, not the present one: a ticked box sends false.
    EventInfo_U request(net::ObjectArray{net::Value(ConsumableId), net::Value(!taken), net::Value(-1)});
    Dispatcher::SendLocalEvent(EventId::ChangeConsumableInventoryState, &request);
}
