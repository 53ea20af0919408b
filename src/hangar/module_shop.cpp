/*
 * Sells module upgrades for the installed vehicle and completes their delivery. A purchase leaves
 * one awaited module in the vehicle's profile record, and ScheduleDelivery sets a timer for its
 * ready time. The wait ends either when that timer calls ChangeModuleManually, which raises the
 * level locally, or when DeliverModule pays the server to end it early; both meet in
 * OnModuleReceived, which announces the module. Buying and quick delivery share the hangar's
 * `isWaitingForSaving` flag, so neither starts while a request of the other is unanswered.
 */
#include "src/hangar/module_shop.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/enum_names.h"
#include "src/core/kroval_timer.h"
#include "src/core/upward_link.h"
#include "src/data/game_catalogues.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/pages/message_box.h"
#include "src/hangar/purchase_analytics.h"
#include "src/hangar/shop_request.h"
#include "src/server/response.h"
#include "src/services/base/analytics_buying_parameters.h"
#include "src/services/base/analytics_event_parameters.h"
#include "src/startup/localizer.h"

KR_COMPONENT(ModuleShop, KR_FIELD(toggleButtonGroup), KR_FIELD(scrollableArea), KR_FIELD(moduleButtons));

namespace {

using AnalyticsAction = AnalyticsEnums::Action;
using AnalyticsEnums::Category;
using AnalyticsEnums::Subject;

// Guards the `at` calls on the upgrades map, which would throw for a vehicle without an entry.
bool Owned(std::int32_t vehicleId) {
    return ProfileInfo::vehicleUpgrades && ProfileInfo::vehicleUpgrades->contains(vehicleId);
}

// The refusal for want of money names the vehicle by number, the purchase by text.
void LogModuleEvent(Category category, AnalyticsAction action, AnalyticsId vehicle, ModuleType type) {
    // The value sent is the profile's level, not the module's; a module level goes out only in
    // LogModulePurchase, as the id.
    UpwardLink<PurchaseAnalytics>::Get().LogEvent(AnalyticsEventParameters()
                                                     .SetCategory(category)
                                                     .SetAction(action, Subject::VehicleID, std::move(vehicle))
                                                     .SetLabel(Subject::ModuleType, type)
                                                     .SetValue(ProfileInfo::Level()));
}

void LogModulePurchase(Category category, std::int32_t level, ModuleType type, const ProfileInfo::Price& price) {
    UpwardLink<PurchaseAnalytics>::Get().LogBuying(AnalyticsBuyingParameters()
                                                      .SetId(level)
                                                      .SetType(category, {EnumNames::Name(type)})
                                                      .SetAmount(1)
                                                      .SetCurrencyAndPrice(price));
}

// Subscribing and unsubscribing both build their action here, so CancelDelivery names the same
// object and method that ScheduleDelivery registered.
KrovalTimer::Action DeliveryAction(ModuleShop* shop) { return {shop, &ModuleShop::ChangeModuleManually}; }

}  // namespace

// ---- the module in view ----

ModuleType ModuleShop::ModuleInViewType() const {
    // A selected cell takes precedence over `moduleInView`, and with neither the answer is None.
    if (const ModuleShopItemCell* cell = SelectedShopItemScript()) return cell->moduleType;
    return moduleInView ? moduleInView->type : ModuleType::None;
}

const ModuleData* ModuleShop::ModuleInViewData() const {
    // Until the shop is filled, `moduleInView` is the only source; afterwards the catalogue record
    // is looked up by the type in view. The pointer may be null and gives the caller no ownership,
    // so buying copies the type and price out of it before posting.
    if (!IsShopFilled()) return moduleInView.get();
    return GameCatalogues::Find(GameCatalogues::moduleInfos, ModuleInViewType()).get();
}

ModuleType ModuleShop::AwaitedModule() {
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    return upgrades ? upgrades->awaitedModule : ModuleType::None;
}

// ---- life cycle ----

void ModuleShop::Awake() {
    ShopBase::Awake();
    Dispatcher::Subscribe(EventId::VehicleInstalled, {this, &ModuleShop::OnVehicleInstalled}, Dispatcher::NORMAL_PRIORITY);
}

void ModuleShop::OnDestroy() {
    ShopBase::OnDestroy();
    Dispatcher::Unsubscribe(EventId::VehicleInstalled, {this, &ModuleShop::OnVehicleInstalled});
    // The timer's action is built from a raw pointer to this shop, so a pending delivery has to be
    // withdrawn along with it.
    CancelDelivery();
}

void ModuleShop::OnVehicleInstalled(EventId, EventInfo*) { FillPanel(); }

void ModuleShop::FillPanel() {
    // The pending timer must go first: ChangeModuleManually works on whichever vehicle is
    // installed when it rings, so one left from the previous vehicle could complete the new
    // vehicle's module too early.
    CancelDelivery();
    ListPlacedCells(moduleButtons, [](ModuleShopItemCell& cell) {
        cell.UpdateElements();
        return static_cast<std::int32_t>(cell.moduleType);
    });
    if (!itemsIdsList.empty()) SelectItem(itemsIdsList.front());
    ScheduleDelivery();
}

void ModuleShop::ScheduleDelivery() {
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    // A ready time already past rings nothing: the server's profile brings that level.
    if (!upgrades || !upgrades->IsWaitingForAnyModule()) return;
    KrovalTimer::Subscribe(upgrades->ModuleReadyTimeCeiling(), DeliveryAction(this), false);
}

void ModuleShop::CancelDelivery() { KrovalTimer::Unsubscribe(DeliveryAction(this)); }

// ---- selection ----

void ModuleShop::OnItemSelected(ui::ToggleButtonGroup*) {
    if (!IsInShop()) return;
    const EntityData* selected = SelectedItemData();
    // An id of 0 tells the listeners that nothing is selected.
    EventInfo_I info(selected != nullptr ? selected->Id() : 0);
    Dispatcher::SendLocalEvent(EventId::ModuleSelected, &info);
    PlaySound(UIHangarSoundEnum::SelectModule, SelectSound());
}

void ModuleShop::FocusOnAwaitedModule() {
    // The profile is read again here because this also runs as a message box callback, by which
    // time the wait may be over; then the selection stays as it is.
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    if (upgrades && upgrades->IsWaitingForAnyModule()) SelectModule(upgrades->awaitedModule);
}

// ---- buying ----

void ModuleShop::BuySelectedModule() {
    HangarController* hangar = HangarController::Instance();
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    const ModuleData* module = ModuleInViewData();
    // An unanswered request, a missing vehicle record or no module in view ends the attempt
    // without a message.
    if (hangar == nullptr || hangar->isWaitingForSaving || !upgrades || module == nullptr) return;
    // The callbacks can run after the shop is destroyed, so they hold a reference that they test
    // before use instead of `this`.
    const engine::Ref<ModuleShop> self(this);
    const auto focus = [self] {
        if (ModuleShop* shop = self.Get()) shop->FocusOnAwaitedModule();
    };
    // A vehicle waits for one module at a time; a further purchase is answered with a message
    // whose callback selects the awaited one.
    if (upgrades->IsWaitingForAnyModule()) {
        MessageBox::Show(MessageBox::Data(MessageBox::Type::Info, Localizer::GetText("WaitForModule"), focus));
        return;
    }
    const ModuleType type = module->type;
    // Tested before the price is asked for, since a module at its highest level has no next
    // upgrade to pay for.
    if (upgrades->IsModuleUpgradedMaximally(type)) {
        engine::Debug::LogWarning(fmt::format("Cant upgrade maximally upgraded Module {0}", EnumNames::Name(type)));
        return;
    }
    const ProfileInfo::Price price = module->GetPriceForNextUpgrade();
    const std::int32_t vehicleId = ProfileInfo::InstalledVehicle();
    // Too little money is only logged here: no request is sent and the waiting flag is not yet
    // set.
    if (!price.PlayerHasThisMoney()) {
        LogModuleEvent(Category::ModuleBuying, AnalyticsAction::NotEnoughMoney, vehicleId, type);
        return;
    }
    // The cells stay tappable while the answer is on its way: the report keeps to what was bought.
    const std::int32_t level = upgrades->GetModuleLevel(type) + 1;
    // Set after the last early return, because only the answer's callback clears it; a return
    // placed below this line would leave buying and delivery blocked.
    hangar->isWaitingForSaving = true;
    ShopRequest::Post(
        "/shop/buyModule", {{"tankId", std::to_string(vehicleId)}, {"module", EnumNames::Name(type)}},
        [self, focus, type, level, price](bool success, const Http::Response* response) {
            // The hangar is fetched anew, since the one that sent the request may be gone when the
            // answer arrives.
            HangarController* hangar = HangarController::Instance();
            if (hangar == nullptr) return;
            // Cleared before the result is examined, so a failed request also lets the player try
            // again.
            hangar->isWaitingForSaving = false;
            if (!success) {
                // Without a response there is no server error to name, and the message shows the
                // name of NoError.
                const std::string error = EnumNames::Name(response != nullptr ? response->ServerError() : Http::Error::NoError);
                MessageBox::Show(MessageBox::Data(MessageBox::Type::Info, Localizer::GetText("ApplicationError", std::array{error}), focus));
                return;
            }
            EventInfo_I bought(0);
            Dispatcher::SendLocalEvent(EventId::ModuleBought, &bought);
            PlaySound(UIHangarSoundEnum::MoneySpend, hangar->buyingSound);
            // Only the timer needs a living shop; the event, the sound and the reports go out
            // without it. ScheduleDelivery takes the awaited module and its ready time from the
            // profile, so it has to run after the order is recorded there.
            if (ModuleShop* shop = self.Get()) shop->ScheduleDelivery();
            LogModuleEvent(Category::ModuleBuying, AnalyticsAction::Bought, std::to_string(ProfileInfo::InstalledVehicle()),
                           AwaitedModule());
            // A module at level 2 when the request was sent is reported as level 3, at the price
            // captured then.
            LogModulePurchase(Category::ModuleBuying, level, type, price);
        });
}

// ---- delivering ----

void ModuleShop::DeliverModule() {
    HangarController* hangar = HangarController::Instance();
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    if (hangar == nullptr || hangar->isWaitingForSaving || !upgrades || !upgrades->IsWaitingForAnyModule()) return;
    const ModuleType type = upgrades->awaitedModule;
    // Quick delivery is paid for only while the awaited module is the one in view, so the player
    // cannot pay for one that is not on display.
    if (type != ModuleInViewType()) return;
    const ProfileInfo::Price price = upgrades->GetQuickDeliveryPrice();
    const std::int32_t vehicleId = ProfileInfo::InstalledVehicle();
    if (!price.PlayerHasThisMoney()) {
        LogModuleEvent(Category::ModuleDeliveryBuying, AnalyticsAction::NotEnoughMoney, vehicleId, ModuleInViewType());
        return;
    }
    hangar->isWaitingForSaving = true;
    const engine::Ref<ModuleShop> self(this);
    ShopRequest::Post("/shop/deliverModule", {{"tankId", std::to_string(vehicleId)}},
                      [self, vehicleId, type, price](bool success, const Http::Response*) {
                          HangarController* hangar = HangarController::Instance();
                          if (hangar == nullptr) return;
                          hangar->isWaitingForSaving = false;
                          ModuleShop* shop = self.Get();
                          // A failed delivery ends here with the flag already cleared and the
                          // timer still set, so the module can still arrive by waiting.
                          if (!success || shop == nullptr) return;
                          // Left in place, the old timer could ring after another module was
                          // ordered and complete that one before its time.
                          shop->CancelDelivery();
                          const bool owned = Owned(vehicleId);
                          // The level is read from the profile after the answer, with nothing
                          // added, and is 0 when the vehicle has no entry.
                          const std::int32_t level = owned ? ProfileInfo::vehicleUpgrades->at(vehicleId)->GetModuleLevel(type) : 0;
                          LogModulePurchase(Category::ModuleDeliveryBuying, level, type, price);
                          shop->OnModuleReceived(vehicleId, type);
                      });
}

void ModuleShop::ChangeModuleManually() {
    const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
    // This makes a repeated ring harmless: the first one sets the awaited module to None, and the
    // next stops here.
    if (!upgrades || upgrades->awaitedModule == ModuleType::None) return;
    // The type is copied before the field is reset, as the level and the announcement still need
    // it. An awaited module at level 2 ends at level 3 with nothing awaited.
    const ModuleType type = upgrades->awaitedModule;
    upgrades->awaitedModule = ModuleType::None;
    ++upgrades->ModuleLevels()[type];
    OnModuleReceived(ProfileInfo::InstalledVehicle(), type);
}

void ModuleShop::OnModuleReceived(std::int32_t vehicleId, ModuleType type) {
    const HangarController* hangar = HangarController::Instance();
    PlaySound(UIHangarSoundEnum::InstallModule, hangar != nullptr ? hangar->moduleInstallSound : nullptr);
    // The timer route has already reset this; after a quick delivery it ends the wait, so that the
    // next purchase is not refused. It comes before the event so that listeners find no module
    // awaited.
    if (Owned(vehicleId)) ProfileInfo::vehicleUpgrades->at(vehicleId)->awaitedModule = ModuleType::None;
    LogModuleEvent(Category::ModuleDeliveryBuying, AnalyticsAction::Bought, std::to_string(ProfileInfo::InstalledVehicle()), type);
    engine::Debug::Log(fmt::format("OnModuleReceived vehicleId {0}, moduleType {1}", vehicleId, EnumNames::Name(type)));
    // Listeners receive [vehicle id, module type as a number], in that order.
    EventInfo_U received(net::ObjectArray{net::Value(vehicleId), net::Value(static_cast<std::int32_t>(type))});
    Dispatcher::SendLocalEvent(EventId::ModuleReceived, &received);
}
