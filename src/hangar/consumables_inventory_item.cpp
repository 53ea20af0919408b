/*
 * Shows what one battle slot holds and turns taps into requests. Initialize takes the slot, its
 * content and the parent panel; SetContentId later swaps the content and redraws. A tap does not
 * change the cell itself: it sends an event, and the new content comes back through SetContentId.
 * A negative content id means an empty slot.
 */
#include "src/hangar/consumables_inventory_item.h"

#include <algorithm>
#include <array>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/records/consumable_info.h"
#include "src/gui/param_dict.h"
#include "src/hangar/consumables_page.h"
#include "src/hangar/inventory_base.h"
#include "src/hangar/super_weapons_inventory_panel.h"

KR_COMPONENT(ConsumablesInventoryItem, KR_FIELD(sizeBg), KR_FIELD(countWrapper), KR_FIELD(lblCount), KR_FIELD(sprite),
             KR_FIELD(emptyCellSpriteName), KR_FIELD(uiitem));

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

}  // namespace

void ConsumablesInventoryItem::Awake() {
    // Reloaded profile data can change the owned count, so the cell draws itself again.
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &ConsumablesInventoryItem::OnProfileLoaded},
                          Dispatcher::NORMAL_PRIORITY);
    if (uiitem) uiitem->OnClick += {this, &ConsumablesInventoryItem::OnItemClick};
}

void ConsumablesInventoryItem::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &ConsumablesInventoryItem::OnProfileLoaded});
    if (uiitem) uiitem->OnClick -= {this, &ConsumablesInventoryItem::OnItemClick};
}

void ConsumablesInventoryItem::Initialize(const std::vector<std::any>& parameters) {
    if (!parameters.empty()) {
        // The pair {2, 15} puts consumable 15 in slot 2, and {2, -1} leaves slot 2 empty.
        if (const auto* cell = std::any_cast<std::array<std::int32_t, 2>>(&parameters[0])) {
            slotIndex = (*cell)[0];
            contentId = (*cell)[1];
        }
    }
    if (parameters.size() > 1) {
        if (const auto* common = std::any_cast<ParamDict>(&parameters[1])) {
            if (InventoryBase* const* panel = common->Get<InventoryBase*>("inventoryPanel")) parentInventoryPanel = *panel;
        }
    }
    UpdateElements();
    std::string name = gameObject()->name();
    // Drops the instantiation suffix before adding the slot, so "Cell(Clone)" in slot 2 becomes
    // "Cell_2".
    if (const auto clone = name.find(kCloneSuffix); clone != std::string::npos) name.erase(clone, kCloneSuffix.size());
    gameObject()->SetName(name + "_" + std::to_string(slotIndex));
}

void ConsumablesInventoryItem::SetContentId(std::int32_t value) {
    contentId = value;
    UpdateElements();
}

void ConsumablesInventoryItem::UpdateElements() {
    // An id without a record gives null here: the cell then draws the empty sprite but keeps the
    // count visible, as 0.
    const std::shared_ptr<ConsumableInfo> info = IsEmpty() ? nullptr : ConsumableInfo::GetInfo(contentId);
    // A sprite without its atlas (none is loaded headless) keeps what it shows.
    ui::BaseSprite* icon = sprite.Get();
    if (icon != nullptr && icon->Collection()) icon->SetSprite(info != nullptr ? info->IconWithFrame() : emptyCellSpriteName);
    if (engine::GameObject* wrapper = countWrapper.Get()) wrapper->SetActive(!IsEmpty());
    if (ui::TextMesh* label = lblCount.Get()) {
        // Limits the count to what one battle allows: 12 owned with a maximum of 5 shows 5, and 3
        // owned shows 3. The inner max keeps the upper bound from going below 0, since std::clamp
        // needs ordered bounds.
        const std::int32_t count = info != nullptr ? std::clamp(info->Count(), 0, std::max(info->maxInBattle, 0)) : 0;
        label->SetText(IsEmpty() ? std::string() : std::to_string(count));
    }
}

void ConsumablesInventoryItem::OnItemClick() {
    if (!IsEmpty()) {
        // The order is content id, wanted state, slot index; false asks for the consumable to be
        // taken out.
        EventInfo_U request(net::ObjectArray{net::Value(contentId), net::Value(false), net::Value(slotIndex)});
        Dispatcher::SendLocalEvent(EventId::ChangeConsumableInventoryState, &request);
    }
    ConsumablesPage* page = ConsumablesPage::Instance();
    if (page == nullptr) return;
    // The panel's class picks the tab. A cast of a null panel gives null, so a cell without one
    // opens the Consumables tab.
    const bool superWeapons = dynamic_cast<SuperWeaponsInventoryPanel*>(parentInventoryPanel.Get()) != nullptr;
    page->SetTab(superWeapons ? ConsumablesPage::Tab::SuperWeapons : ConsumablesPage::Tab::Consumables);
}
