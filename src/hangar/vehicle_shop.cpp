/*
 * Turns the selection of a cell into the hangar's vehicle in view and takes the action panel's
 * buttons through to server requests. A selection reaches `OnItemSelected`, which sends
 * `VehicleSelected`; the vehicle storage then switches models, and the same event comes back to
 * `OnVehicleSelected`, where an unchanged id ends the round. Buying and installing share one
 * course: busy flags and spinner on, `lock` called, request posted, and `EndRequest` run first in
 * the answer. `HangarController::isWaitingForSaving` keeps two requests from overlapping, so it
 * has to be cleared whether the answer is a success or not.
 */
#include "src/hangar/vehicle_shop.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/widgets/sale_sticker.h"
#include "src/hangar/action_box_button_clicked_info.h"
#include "src/hangar/action_box_module.h"
#include "src/hangar/purchase_analytics.h"
#include "src/hangar/shop_request.h"
#include "src/services/base/analytics_buying_parameters.h"
#include "src/services/base/analytics_event_parameters.h"

KR_COMPONENT(VehicleShop, KR_FIELD(shopItemCellPrefab), KR_FIELD(toggleButtonGroup), KR_FIELD(scrollableArea));

namespace {

using AnalyticsAction = AnalyticsEnums::Action;
using AnalyticsEnums::Category;
using AnalyticsEnums::Subject;

// Owned means having an entry in the profile's upgrades. While the profile has no upgrades map, no
// vehicle counts as owned.
bool VehicleShopOwned(std::int32_t vehicleId) {
    return ProfileInfo::vehicleUpgrades && ProfileInfo::vehicleUpgrades->contains(vehicleId);
}

void LogVehicleEvent(AnalyticsAction action, std::int32_t vehicleId) {
    UpwardLink<PurchaseAnalytics>::Get().LogEvent(AnalyticsEventParameters()
                                                     .SetCategory(Category::VehicleBuying)
                                                     .SetAction(action)
                                                     .SetLabel(Subject::VehicleID, std::to_string(vehicleId))
                                                     .SetValue(ProfileInfo::Level()));
}

}  // namespace

// ---- the vehicle in view ----

std::int32_t VehicleShop::VehicleInViewId() {
    const VehicleInfo* info = VehicleInViewInfo();
    return info != nullptr ? info->Id() : 0;
}

// Once the shop is filled, its selection alone decides: with nothing selected the result is null
// even if a model is in view. The model is asked only when there is no shop or it is not filled
// yet.
const VehicleInfo* VehicleShop::VehicleInViewInfo() {
    if (const VehicleShop* shop = Instance(); shop != nullptr && shop->IsShopFilled()) {
        return dynamic_cast<const VehicleInfo*>(shop->SelectedItemData());
    }
    const HangarVehicle* vehicle = HangarVehicleInView();
    return vehicle != nullptr ? vehicle->Info() : nullptr;
}

std::shared_ptr<VehicleUpgrades> VehicleShop::VehicleInViewUpgrades() {
    const std::int32_t id = VehicleInViewId();
    // The ownership test also covers a missing upgrades map, so it has to precede `at`, which
    // throws for an id that is absent.
    if (id == 0 || !VehicleShopOwned(id)) return nullptr;
    return ProfileInfo::vehicleUpgrades->at(id);
}

// ---- life cycle ----

void VehicleShop::Awake() {
    ShopBase::Awake();
    Dispatcher::Subscribe(EventId::ActionBoxButtonClicked, {this, &VehicleShop::OnActionBoxButtonClicked},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::VehicleSelected, {this, &VehicleShop::OnVehicleSelected}, Dispatcher::NORMAL_PRIORITY);
}

void VehicleShop::OnDestroy() {
    ShopBase::OnDestroy();
    // The groups are static and would outlive this object; after the reset, readers see none until
    // another shop is filled.
    vehiclesByGroups.reset();
    Dispatcher::Unsubscribe(EventId::ActionBoxButtonClicked, {this, &VehicleShop::OnActionBoxButtonClicked});
    Dispatcher::Unsubscribe(EventId::VehicleSelected, {this, &VehicleShop::OnVehicleSelected});
}

void VehicleShop::Update() {
    ShopBase::Update();
    if (!m_reannounceSelection) return;
    // Cleared before sending, so a request raised by a handler during the send survives until the
    // next `Update`. If the shop page has been left in the meantime, the announcement is dropped.
    m_reannounceSelection = false;
    if (const std::int32_t id = VehicleInViewId(); id > 0 && IsInShop()) {
        EventInfo_I selected(id);
        Dispatcher::SendLocalEvent(EventId::VehicleSelected, &selected);
    }
}

void VehicleShop::FillPanel() {
    // A hidden vehicle stays listed for a player who owns it.
    const auto listed = [](const VehicleInfo& info) { return !info.IsHidden() || VehicleShopOwned(info.Id()); };
    FillStrip(GameData::vehiclesSortedByPosition, listed, [](VehicleShopItemCell& cell) { cell.UpdateElements(); });
    // Built from what the strip took in, so the groups keep its filter and the catalogue's
    // position order. This comes before `SelectItem` and the filled event, so that handlers of
    // either can already read the groups.
    vehiclesByGroups.emplace();
    for (const std::shared_ptr<VehicleInfo>& info : GameData::vehiclesSortedByPosition) {
        if (info && ContainsItem(info->Id())) (*vehiclesByGroups)[info->vehicleGroup].push_back(info);
    }
    SelectItem(ProfileInfo::InstalledVehicle());
    SendFilledEvent();
}

void VehicleShop::SendFilledEvent() { Dispatcher::SendLocalEvent(EventId::VehicleShopFilled); }

// ---- selection ----

void VehicleShop::OnOpen() {
    // Mutes the select sound for the selection made by opening the page; `OnItemSelected` clears
    // it again. The last clicked id wins if it is at least 1, otherwise the vehicle in view is
    // kept: with 0 as last clicked and 12 in view, 12 is selected.
    justOpened = true;
    const std::int32_t id = lastClickedItemIdBeforeHidingWindow >= 1 ? lastClickedItemIdBeforeHidingWindow : VehicleInViewId();
    SelectItem(id);
}

// A vehicle that was only looked at does not stay in view outside the shop.
void VehicleShop::OnClose() { SelectItem(ProfileInfo::InstalledVehicle()); }

void VehicleShop::OnItemSelected(ui::ToggleButtonGroup* group) {
    // Stored before `RequestCell`, which reads it. Without a group the index is -1 and there is no
    // cell to show a spinner.
    indexVehicleIDinScrollAbleAreaGroup = group != nullptr ? group->SelectedIndex() : -1;
    HangarController* hangar = HangarController::Instance();
    VehicleShopItemCell* cell = RequestCell();
    // The flag and the spinner span the sending of `VehicleSelected`, during which the storage
    // activates the model. The cell pointer is kept from before, so the spinner stops on the cell
    // where it started.
    if (hangar != nullptr) hangar->isVehicleStillNotLoad = true;
    if (cell != nullptr) cell->RotateWaitingIndicator(true);
    ShopBase::OnItemSelected(group);
    if (IsInShop() && !justOpened) PlaySound(UIHangarSoundEnum::SelectVehicle, SelectSound());
    EventInfo_I selected(VehicleInViewId());
    Dispatcher::SendLocalEvent(EventId::VehicleSelected, &selected);
    justOpened = false;
    if (hangar != nullptr) hangar->isVehicleStillNotLoad = false;
    if (cell != nullptr) cell->RotateWaitingIndicator(false);
}

// The profile's installed-vehicle setter announces the installed vehicle: outside the shop the
// selection follows it; inside, the shop's own vehicle stays in view.
void VehicleShop::OnVehicleSelected(EventId, EventInfo* info) {
    const auto* selected = dynamic_cast<const EventInfo_I*>(info);
    if (selected == nullptr || !IsShopFilled() || selected->int1 == VehicleInViewId()) return;
    if (IsInShop()) {
        // Left to `Update`, so our vehicle is announced after the current event instead of from
        // inside its handling. With 5 selected here and 7 announced by the profile, the storage
        // may show 7 briefly; the next `Update` sends 5, which brings model 5 back and is ignored
        // here as unchanged.
        m_reannounceSelection = true;
    } else {
        SelectItem(selected->int1);
    }
}

VehicleShopItemCell* VehicleShop::RequestCell() const {
    const int index = indexVehicleIDinScrollAbleAreaGroup;
    return index >= 0 && index < static_cast<int>(itemsList.size()) ? itemsList[index].Get() : nullptr;
}

void VehicleShop::SetupActionBox() {
    ActionBoxModule* panel = ActionBoxModule::Instance();
    const VehicleInfo* info = VehicleInViewInfo();
    if (panel == nullptr || info == nullptr) return;
    const std::int32_t id = info->Id();
    const VehicleInfo* record = nullptr;
    if (GameData::vehicleInfos) {
        const auto found = GameData::vehicleInfos->find(id);
        if (found != GameData::vehicleInfos->end()) record = found->second.get();
    }
    // The first match wins, so the order is the rule. An owned vehicle with a discount gets
    // `Install`, not `Sale`; the current free vehicle gets `FreeTank` even when discounted; a
    // coming-soon one stays `ComingSoon` even if installed. A vehicle for VIPs passes the lock
    // test and is held back in `OnBuyClick` by `VipCondition` instead. `Buy` is what remains.
    ActionBoxType type = ActionBoxType::Buy;
    if (info->IsComingSoon()) {
        type = ActionBoxType::ComingSoon;
    } else if (info->LockCondition() && !info->IsForVip()) {
        type = ActionBoxType::Inaccessible;
    } else if (id == ProfileInfo::InstalledVehicle()) {
        type = ActionBoxType::Installed;
    } else if (VehicleShopOwned(id)) {
        type = ActionBoxType::Install;
    } else if (id == GameData::CurGameFreeVehicleId()) {
        type = ActionBoxType::FreeTank;
    } else if (record != nullptr && record->HasActiveDiscount()) {
        type = ActionBoxType::Sale;
    }
    panel->Setup(type, info);
}

// ---- actions ----

void VehicleShop::OnActionBoxButtonClicked(EventId, EventInfo* info) {
    const auto* clicked = dynamic_cast<const ActionBoxButtonClickedInfo*>(info);
    const HangarController* hangar = HangarController::Instance();
    if (clicked == nullptr || !IsInShop() || hangar == nullptr || hangar->isWaitingForSaving) return;
    switch (clicked->type) {
        case ActionBoxType::Buy:
        case ActionBoxType::Sale:
            OnBuyClick(clicked->lock, clicked->unlock);
            break;
        case ActionBoxType::Install:
            OnInstallClick(clicked->lock, clicked->unlock);
            break;
        case ActionBoxType::FreeTank:
            OnRecieveFreeVehicleClick();
            break;
        default:
            break;
    }
}

// Static and fed by captured values, because the shop or the cell may be gone when the answer
// arrives; a lost cell only skips the spinner. False means the hangar is gone: `unlock` has not
// been called and the caller has to stop.
bool VehicleShop::EndRequest(const engine::Ref<VehicleShopItemCell>& cell, const Action& unlock) {
    HangarController* hangar = HangarController::Instance();
    if (hangar == nullptr) return false;
    if (VehicleShopItemCell* shown = cell.Get()) shown->RotateWaitingIndicator(false);
    hangar->isWaitingForSaving = false;
    hangar->isVehicleStillNotLoad = false;
    if (unlock) unlock();
    return true;
}

void VehicleShop::OnBuyClick(const Action& lock, const Action& unlock) {
    HangarController* hangar = HangarController::Instance();
    const VehicleInfo* info = VehicleInViewInfo();
    if (hangar == nullptr || hangar->isWaitingForSaving || info == nullptr || !info->VipCondition()) return;
    const bool discounted = info->HasActiveDiscount();
    const std::optional<ProfileInfo::Price> price = discounted ? info->DiscountedPrice() : info->Price();
    const std::int32_t id = info->Id();
    // Leaves before `lock` and the busy flags, so there is nothing to undo. A vehicle without a
    // price is logged as not enough money too.
    if (!price || !price->PlayerHasThisMoney()) {
        LogVehicleEvent(AnalyticsAction::NotEnoughMoney, id);
        return;
    }
    // The selection may move while the answer is on its way: the answer keeps to what was bought.
    const engine::Ref<VehicleShopItemCell> cell(RequestCell());
    if (VehicleShopItemCell* bought = SelectedShopItemScript(); discounted && bought != nullptr && bought->saleSticker) {
        bought->saleSticker->SetActive(false);
    }
    hangar->isVehicleStillNotLoad = true;
    if (cell) cell->RotateWaitingIndicator(true);
    if (lock) lock();
    // Set before the request is posted, so a second click on buy or install is turned away until
    // `EndRequest` clears it.
    hangar->isWaitingForSaving = true;
    const engine::Ref<VehicleShop> self(this);
    ShopRequest::Post("/shop/buyTank", {{"tankId", std::to_string(id)}},
                      [self, cell, unlock, id, paid = *price](bool success, const Http::Response*) {
                          if (!EndRequest(cell, unlock)) return;
                          // Success alone is not enough: the profile must hold the vehicle by now,
                          // or the purchase is treated as failed and neither announced nor logged
                          // as bought.
                          if (!success || !VehicleShopOwned(id)) {
                              // Redrawn, so a sticker hidden for the purchase comes back.
                              if (VehicleShopItemCell* failed = cell.Get()) failed->UpdateElements();
                              return;
                          }
                          // Only this step needs the shop. The event and the analytics still go
                          // out if it is gone, as long as the hangar exists. The panel is set up
                          // for the vehicle now in view, which may be another than the bought one.
                          if (VehicleShop* shop = self.Get()) shop->SetupActionBox();
                          if (const HangarController* hangar = HangarController::Instance()) {
                              PlaySound(UIHangarSoundEnum::MoneySpend, hangar->buyingSound);
                          }
                          EventInfo_I bought(id);
                          Dispatcher::SendLocalEvent(EventId::VehicleBought, &bought);
                          LogVehicleEvent(AnalyticsAction::Bought, id);
                          UpwardLink<PurchaseAnalytics>::Get().LogBuying(
                              AnalyticsBuyingParameters().SetId(id).SetType(Category::VehicleBuying).SetAmount(1).SetCurrencyAndPrice(paid));
                      });
}

void VehicleShop::OnInstallClick(const Action& lock, const Action& unlock) {
    HangarController* hangar = HangarController::Instance();
    const std::int32_t id = VehicleInViewId();
    if (hangar == nullptr || hangar->isWaitingForSaving || id == 0) return;
    const engine::Ref<VehicleShopItemCell> cell(RequestCell());
    hangar->isVehicleStillNotLoad = true;
    if (cell) cell->RotateWaitingIndicator(true);
    if (lock) lock();
    hangar->isWaitingForSaving = true;
    const engine::Ref<VehicleShop> self(this);
    ShopRequest::Post("/shop/installTank", {{"tankId", std::to_string(id)}},
                      [self, cell, unlock, id](bool success, const Http::Response*) {
                          // `EndRequest` stands first so that it also runs on failure; placed
                          // after `!success`, it would be skipped and the hangar would stay busy.
                          // The installation is announced only if the profile now names this very
                          // vehicle.
                          if (!EndRequest(cell, unlock) || !success || ProfileInfo::InstalledVehicle() != id) return;
                          if (VehicleShop* shop = self.Get()) shop->SetupActionBox();
                          EventInfo_I installed(ProfileInfo::InstalledVehicle());
                          Dispatcher::SendLocalEvent(EventId::VehicleInstalled, &installed);
                      });
}

void VehicleShop::OnRecieveFreeVehicleClick() { GUIPager::SetActivePage("FreeVehicleDetails", false); }
