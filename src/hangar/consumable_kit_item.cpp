/*
 * Shows one kit in the grid and opens its page. The cell stores only the kit id and looks the
 * record up in GameData for each redraw and click, so it follows a replaced catalogue. Awake
 * attaches the handlers and draws, Initialize sets the id and draws again, and the events redraw
 * through the same UpdateElements.
 */
#include "src/hangar/consumable_kit_item.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/transform_extensions.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/sale_sticker.h"
#include "src/hangar/consumable_kit_discount.h"
#include "src/hangar/consumable_kit_info_page.h"
#include "src/startup/localizer.h"

KR_COMPONENT(ConsumableKitItem, KR_FIELD(sizeBg), KR_FIELD(lblDescription), KR_FIELD(sprite), KR_FIELD(saleSticker),
             KR_FIELD(vipObjects));

void ConsumableKitItem::Awake() {
    Dispatcher::Subscribe(EventId::DiscountStateChanged, {this, &ConsumableKitItem::OnDiscountStateChanged},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &ConsumableKitItem::OnLanguageChange}, Dispatcher::NORMAL_PRIORITY);
    // The button is found by name, not through a template field, so renaming it in the template
    // leaves the cell deaf to taps. The reference is kept for OnDestroy to detach from the same
    // item.
    engine::Transform* button = TransformExtensions::FindInHierarchy(*transform(), kInfoButton);
    m_infoButton = button != nullptr ? button->gameObject()->GetComponent<ui::UIItem>() : nullptr;
    if (m_infoButton) m_infoButton->OnClickUIItem += {this, &ConsumableKitItem::OnClick};
    // Before Initialize the id is still 0, and nothing is drawn unless the catalogue has a kit
    // with that id.
    UpdateElements();
}

void ConsumableKitItem::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::DiscountStateChanged, {this, &ConsumableKitItem::OnDiscountStateChanged});
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &ConsumableKitItem::OnLanguageChange});
    if (m_infoButton) m_infoButton->OnClickUIItem -= {this, &ConsumableKitItem::OnClick};
}

std::shared_ptr<ConsumableKitInfo> ConsumableKitItem::Data() const {
    if (!GameData::consumableKitInfos) return nullptr;
    const auto found = GameData::consumableKitInfos->find(ConsumableKitId);
    // Returning a shared pointer keeps the record alive for the caller even if the catalogue drops
    // it.
    return found != GameData::consumableKitInfos->end() ? found->second : nullptr;
}

void ConsumableKitItem::Initialize(const std::vector<std::any>& parameters) {
    if (!parameters.empty()) {
        // any_cast does not convert: a 64-bit 5 would be ignored and the id left as it was.
        if (const auto* id = std::any_cast<std::int32_t>(&parameters[0])) ConsumableKitId = *id;
    }
    UpdateElements();
}

void ConsumableKitItem::UpdateElements() {
    const std::shared_ptr<ConsumableKitInfo> kit = Data();
    if (kit == nullptr) return;
    if (ui::TextMesh* label = lblDescription.Get()) label->SetText(Localizer::GetText(kit->localizationKey));
    ui::BaseSprite* picture = sprite.Get();
    if (picture != nullptr && picture->Collection() && !kit->icon.empty()) picture->SetSprite(kit->icon);
    if (SaleSticker* sticker = saleSticker.Get()) {
        sticker->SetActive(kit->HasActiveDiscount());
        const std::int32_t discount[] = {kit->DiscountVal()};
        // The text is written only while a discount is on; a hidden sticker keeps its old
        // percentage unseen.
        if (kit->HasActiveDiscount()) sticker->SetTextWithFormatString(discount);
    }
    for (const engine::Ref<engine::GameObject>& vip : vipObjects) {
        if (vip) vip->SetActive(kit->IsForVip());
    }
}

void ConsumableKitItem::OnDiscountStateChanged(EventId, EventInfo* info) {
    // A change for kit 7 redraws the cell whose id is 7 and no other kit's cell.
    if (ConsumableKitDiscount::Concerns(info, ConsumableKitId)) UpdateElements();
}

void ConsumableKitItem::OnClick(ui::UIItem* item) {
    if (item == nullptr || item->gameObject()->name() != kInfoButton) return;
    const std::shared_ptr<ConsumableKitInfo> kit = Data();
    if (kit == nullptr) return;
    ParamDict windowData;
    // The page's Show reads this entry back as std::shared_ptr<ConsumableKitInfo>, so the key and
    // the stored type must match on both sides.
    windowData.Add(ConsumableKitInfoPage::PARAM_ConsumableKitInfo, kit);
    GUIPager::SetActivePage(ConsumableKitInfoPage::kPageName, true, -1, std::move(windowData));
}
