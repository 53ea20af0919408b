/*
 * Shows a kit and drives its purchase. Show attaches the handlers, takes the kit from the active
 * page's window data, refills the grid and redraws; Hide detaches the handlers. A buy click passes
 * the VIP test and reaches Buy, which raises the waiting flag, and both answer callbacks go
 * through Answered, which lowers it in the hangar. Hide clears neither the kit nor the flag, so a
 * request can outlast the time the page is shown.
 */
#include "src/hangar/consumable_kit_info_page.h"

#include <any>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/gui/containers/factory.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/discount_renderer.h"
#include "src/hangar/consumable_kit_discount.h"
#include "src/hangar/consumables_page.h"
#include "src/server/manager.h"
#include "src/startup/localizer.h"

KR_DERIVED_COMPONENT(ConsumableKitInfoPage, HangarPage, KR_FIELD(factory), KR_FIELD(lblTitle), KR_FIELD(sprite),
                     KR_FIELD(discountRenderer), KR_FIELD(vipObjects), KR_FIELD(btnBuy), KR_FIELD(btnCancel));

namespace {

// The click event belongs to the UIItem on the button's object, not to ActivatedUpDownButton. Show
// and Hide both fetch it here, so they attach to and detach from the same item.
ui::UIItem* BuyTarget(ActivatedUpDownButton* button) {
    return button != nullptr ? button->gameObject()->GetComponent<ui::UIItem>() : nullptr;
}

}  // namespace

void ConsumableKitInfoPage::Show() {
    HangarPage::Show();
    constexpr int priority = Dispatcher::NORMAL_PRIORITY;
    Dispatcher::Subscribe(EventId::DiscountStateChanged, {this, &ConsumableKitInfoPage::OnDiscountStateChanged}, priority);
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &ConsumableKitInfoPage::OnLanguageChange}, priority);
    if (ui::UIItem* buy = BuyTarget(btnBuy.Get())) buy->OnClick += {this, &ConsumableKitInfoPage::OnBtnBuyConsumableKitClick};
    if (btnCancel) btnCancel->OnClick += {this, &ConsumableKitInfoPage::OnBtnCancelClick};
    const GUIPager::Page* active = GUIPager::ActivePage();
    const ParamDict* windowData = active != nullptr ? active->WindowData() : nullptr;
    // Without a kit entry the earlier kit and grid stay as they are. The handlers are attached
    // before this return, so the removals in Hide still have their match.
    if (windowData == nullptr || !windowData->Contains(PARAM_ConsumableKitInfo)) return;
    const auto* kit = windowData->Get<std::shared_ptr<ConsumableKitInfo>>(PARAM_ConsumableKitInfo);
    m_kit = kit != nullptr ? *kit : nullptr;
    if (Factory* grid = factory.Get()) {
        // Clears the pieces of the kit shown before; this happens even when the new kit is null,
        // which leaves the grid empty.
        grid->DestroyAll();
        if (m_kit) {
            for (std::size_t i = 0; i < m_kit->items.size(); ++i) {
                // The index becomes the item's unique id, so a kit of three pieces gives "0", "1"
                // and "2", and two equal pieces still differ.
                grid->Create(nullptr, {std::any(m_kit->items[i]), std::any(static_cast<std::int32_t>(i))});
            }
        }
    }
    UpdateElements();
}

void ConsumableKitInfoPage::Hide() {
    HangarPage::Hide();
    Dispatcher::Unsubscribe(EventId::DiscountStateChanged, {this, &ConsumableKitInfoPage::OnDiscountStateChanged});
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &ConsumableKitInfoPage::OnLanguageChange});
    if (ui::UIItem* buy = BuyTarget(btnBuy.Get())) buy->OnClick -= {this, &ConsumableKitInfoPage::OnBtnBuyConsumableKitClick};
    if (btnCancel) btnCancel->OnClick -= {this, &ConsumableKitInfoPage::OnBtnCancelClick};
}

void ConsumableKitInfoPage::UpdateElements() {
    if (!m_kit || !IsActive()) return;
    ui::BaseSprite* picture = sprite.Get();
    // A sprite without an atlas, or a kit without an icon name, keeps the picture it has.
    if (picture != nullptr && picture->Collection() && !m_kit->icon.empty()) picture->SetSprite(m_kit->icon);
    if (ui::TextMesh* title = lblTitle.Get()) title->SetText(Localizer::GetText(m_kit->localizationKey));
    if (DiscountRenderer* prices = discountRenderer.Get()) {
        prices->SetupPrices(m_kit->DiscountedPrice(), m_kit->Price(), m_kit->HasActiveDiscount());
    }
    for (const engine::Ref<engine::GameObject>& vip : vipObjects) {
        // Set both ways, so marks lit for one kit go out when the next is not for VIPs.
        if (vip) vip->SetActive(m_kit->IsForVip());
    }
}

void ConsumableKitInfoPage::OnDiscountStateChanged(EventId, EventInfo* info) {
    if (m_kit && ConsumableKitDiscount::Concerns(info, m_kit->Id())) UpdateElements();
}

void ConsumableKitInfoPage::OnBtnBuyConsumableKitClick() {
    // The VIP condition is tested here; Buy itself looks at the waiting flag, the kit and the
    // price.
    if (m_kit && m_kit->VipCondition()) Buy(m_kit->Id());
}

void ConsumableKitInfoPage::OnBtnCancelClick() { GUIPager::Back(); }

void ConsumableKitInfoPage::SetBuyActive(bool active) {
    if (ActivatedUpDownButton* buy = btnBuy.Get()) buy->SetActivated(active);
}

void ConsumableKitInfoPage::Buy(std::int32_t id) {
    if (isWaitingServerAnswer || !m_kit || m_kit->Id() != id) return;
    const std::optional<ProfileInfo::Price> price = m_kit->DiscountedPrice();
    Http::Manager* manager = Http::Manager::Instance();
    // These exits come before the flag is raised, so a purchase the player cannot afford leaves
    // the button active for another try.
    if (manager == nullptr || !price || !ProfileInfo::CanBuy(*price)) return;
    // Raised before the request starts, so a second tap stops at the top of Buy until the answer
    // is in.
    isWaitingServerAnswer = true;
    SetBuyActive(false);
    std::shared_ptr<Http::Request> request = manager->CreateRequest(kBuyKitPath);
    request->Form().AddField("kitId", std::to_string(id));
    // A hangar loaded again since has a page of its own: only this page's answer is handled here.
    engine::Ref<ConsumableKitInfoPage> self(this);
    // The callbacks hold the reference and the id by value, so neither reads members of a page
    // that may be destroyed by then.
    Http::Manager::StartAsyncRequest(
        std::move(request),
        [self, id](Http::Response&) {
            // The page is settled first, so in the hangar its flag is already down when
            // subscribers hear of the purchase.
            if (self) self->Answered(true);
            EventInfo_I bought(id);
            Dispatcher::SendLocalEvent(EventId::ConsumableKitBought, &bought);
        },
        [self, id](Http::Response& response) {
            engine::Debug::LogWarning(fmt::format("ConsumableKitInfoPage: kit {0} not bought: {1}", id, response.error()));
            if (self) self->Answered(false);
        });
}

void ConsumableKitInfoPage::Answered(bool bought) {
    if (!GameTitles::IsHangarScene()) return;
    isWaitingServerAnswer = false;
    SetBuyActive(true);
    if (!bought) return;
    // The player may have left the page meanwhile; going back then would leave the page they chose.
    const std::string* active = GUIPager::ActivePageName();
    if (active != nullptr && *active == kPageName) GUIPager::Back();
    // Played for a bought kit even when the player has moved to another page.
    ConsumablesPage::PlayMoneySpend();
}
