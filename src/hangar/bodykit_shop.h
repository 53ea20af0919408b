// `BodyKitShop<TShop, TCell>`: what the camouflage and decal shops share. Items are rented for the
// installed vehicle at its group's price (a rental also installs the item) and an owned item is
// installed again for nothing; each is one form post whose answer's profile changes come first.
// The concrete shop gives its `BodykitKind`: page, paths, form field, sounds, events and analytics.
// One per shop per hangar scene; main thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/records/bodykit_data.h"
#include "src/data/purchased_pattern.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/gui/pages/message_box.h"
#include "src/gui/widgets/sale_sticker.h"
#include "src/hangar/action_box_button_clicked_info.h"
#include "src/hangar/action_box_module.h"
#include "src/hangar/purchase_analytics.h"
#include "src/hangar/shop_base.h"
#include "src/hangar/shop_request.h"
#include "src/server/response.h"
#include "src/services/base/analytics_buying_parameters.h"
#include "src/services/base/analytics_event_parameters.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/pattern_data.h"
#include "src/startup/localizer.h"

// What tells the camouflage shop and the decal shop apart.
struct BodykitKind {
    const char* page;
    const char* rentPath;
    const char* installPath;
    // Name of the form field that carries the item id; Request posts it next to "tankId".
    const char* field;
    // Also decides which catalogue is listed and which of the vehicle's upgrades counts as
    // installed.
    ShopItemType type;
    // The hangar controller's fallback selection sound.
    audio::AudioClipPtr HangarController::*selectSound;
    UIHangarSoundEnum selectionSound;
    UIHangarSoundEnum rentSound;
    EventId selectionEvent;
    EventId rentedEvent;
    EventId filledEvent;
    AnalyticsEnums::Category category;
    AnalyticsEnums::Subject subject;
};

// The selected item decides the action box's button, whose click comes back as an event. The
// handler checks the click against the present state and either reports missing money or posts a
// request, and the answer refreshes the box. Inherited members are written with Base:: because the
// base depends on the template parameters and plain names would not be looked up in it.
template <class TShop, class TCell>
class BodyKitShop : public ShopBase<TShop, TCell> {
    using Base = ShopBase<TShop, TCell>;

public:
    using Action = std::function<void()>;

    std::string GuiPageName() const override { return Kind().page; }
    // Server paths and the form field of the item id.
    std::string RentPath() const { return Kind().rentPath; }
    std::string InstallPath() const { return Kind().installPath; }
    std::string BodykitFieldName() const { return Kind().field; }
    // Of the installed vehicle; 0 when none.
    std::int32_t InstalledBodykitId() const {
        const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
        if (upgrades == nullptr) return 0;
        // Every type other than Pattern is treated as a decal.
        return Kind().type == ShopItemType::Pattern ? upgrades->CamouflageId() : upgrades->DecalId();
    }
    // The installed vehicle holds a rental of it.
    bool IsOwned(std::int32_t bodykitId) const { return GetOwned(bodykitId) != nullptr; }
    // Null both when there are no upgrades for an installed vehicle and when that vehicle holds no
    // rental of the item.
    std::shared_ptr<PurchasedPattern> GetOwned(std::int32_t bodykitId) const {
        const std::shared_ptr<VehicleUpgrades> upgrades = ProfileInfo::InstalledVehicleUpgrades();
        return upgrades != nullptr ? upgrades->GetPurchasedBodykit(Kind().type, bodykitId) : nullptr;
    }

    void FillPanel() override {
        const auto listed = [](const BodykitData& record) { return !record.IsHidden(); };
        Base::FillStrip(Catalogue(), listed, [](TCell&) {});
        SendFilledEvent();
        // Taking the front of an empty list is undefined, so a shop whose records are all hidden
        // selects nothing.
        if (!Base::itemsIdsList.empty()) Base::SelectItem(Base::itemsIdsList.front());
    }

    // The rental or installation of `item` for the installed vehicle: one post, the button locked
    // and every shop busy until the answer.
    void RentBodykit(const BodykitData& item, const Action& lock, const Action& unlock) {
        // The last argument marks a rental: only then does a success go through OnRentSuccess with
        // its event and purchase report.
        Request(RentPath(), item, lock, unlock, true);
    }
    void InstallBodykit(const BodykitData& item, const Action& lock, const Action& unlock) {
        Request(InstallPath(), item, lock, unlock, false);
    }

    void Awake() override {
        Base::Awake();
        // Must be matched by the Unsubscribe in OnDestroy with the same object and method, since
        // the dispatcher would otherwise keep a pointer to a destroyed shop.
        Dispatcher::Subscribe(EventId::ActionBoxButtonClicked, {this, &BodyKitShop::OnActionBoxButtonClicked},
                              Dispatcher::NORMAL_PRIORITY);
    }
    void OnDestroy() override {
        Base::OnDestroy();
        Dispatcher::Unsubscribe(EventId::ActionBoxButtonClicked, {this, &BodyKitShop::OnActionBoxButtonClicked});
    }

protected:
    // Returns a reference that is read anew at every use, so the concrete shop must return a
    // lasting record and not a local one.
    virtual const BodykitKind& Kind() const = 0;

    audio::AudioClipPtr SelectSound() const override {
        const HangarController* hangar = HangarController::Instance();
        // The kind names a member of the hangar controller, and this reads that member from the
        // live instance; without a hangar there is no fallback clip.
        return hangar != nullptr ? hangar->*Kind().selectSound : nullptr;
    }
    void SendFilledEvent() override { Dispatcher::SendLocalEvent(Kind().filledEvent); }

    void OnOpen() override {
        // Set before SelectItem so that the selection made by opening the page is silent;
        // OnItemSelected clears it.
        Base::justOpened = true;
        const BodykitData* selected = Selected();
        const std::int32_t last = Base::lastClickedItemIdBeforeHidingWindow;
        // Prefers the item last clicked before the window was hidden, then the current selection,
        // then 0. With no last click and item 14 selected, 14 is selected again.
        Base::SelectItem(last >= 1 ? last : selected != nullptr ? selected->Id() : 0);
    }

    void OnItemSelected(ui::ToggleButtonGroup* group) override {
        Base::OnItemSelected(group);
        if (Base::IsInShop() && !Base::justOpened) Base::PlaySound(Kind().selectionSound, SelectSound());
        Base::justOpened = false;
        const BodykitData* selected = Selected();
        // Sent for an empty selection too, with id 0.
        EventInfo_I event(selected != nullptr ? selected->Id() : 0);
        Dispatcher::SendLocalEvent(Kind().selectionEvent, &event);
    }

    void SetupActionBox() override {
        ActionBoxModule* panel = ActionBoxModule::Instance();
        const BodykitData* item = Selected();
        if (panel == nullptr || item == nullptr) return;
        ActionBoxType type = ActionBoxType::Rent;
        // The first match wins, so the order is the priority. A locked item on sale is shown as
        // inaccessible, the installed item as renting although it is also owned, and a discount
        // counts only for an item not yet owned.
        if (item->IsComingSoon()) {
            type = ActionBoxType::ComingSoon;
        } else if (item->LockCondition()) {
            type = ActionBoxType::Inaccessible;
        } else if (item->Id() == InstalledBodykitId()) {
            type = ActionBoxType::Renting;
        } else if (IsOwned(item->Id())) {
            type = ActionBoxType::Rented;
        } else if (item->HasActiveDiscount()) {
            type = ActionBoxType::RentSale;
        }
        panel->Setup(type, item);
    }

    // Two reports, one with the installed vehicle and one with the player's level.
    virtual void OnRentNotEnoughMoney(const BodykitData& item) {
        using AnalyticsEnums::Action;
        using AnalyticsEnums::Subject;
        for (const bool byVehicle : {true, false}) {
            AnalyticsEventParameters event;
            // Both reports have the same category, action and item id; they differ only in the
            // label.
            event.SetCategory(Kind().category).SetAction(Action::NotEnoughMoney, Kind().subject, item.Id());
            if (byVehicle) {
                event.SetLabel(Subject::VehicleID, ProfileInfo::InstalledVehicle());
            } else {
                event.SetLabel(Subject::PlayerLevel, ProfileInfo::Level());
            }
            UpwardLink<PurchaseAnalytics>::Get().LogEvent(event);
        }
    }

    virtual void OnRentSuccess(const BodykitData& item, const ProfileInfo::Price& paid) {
        TCell* cell = nullptr;
        if (const auto& selectors = Base::GetSelectors()) {
            // The strip may have no selectors or no cell for this item; the sound, the event and
            // the report below still follow.
            if (const auto found = selectors->find(item.Id()); found != selectors->end()) cell = found->second.Get();
        }
        // The item is now owned, so its sale mark goes, just as SetupActionBox puts owned before
        // discounted.
        if (cell != nullptr && cell->saleSticker && item.HasActiveDiscount()) cell->saleSticker->SetActive(false);
        PlayRentSound();
        EventInfo_I rented(item.Id());
        Dispatcher::SendLocalEvent(Kind().rentedEvent, &rented);
        // Reports the price taken at the click, which may differ from the item's price by now.
        UpwardLink<PurchaseAnalytics>::Get().LogBuying(
            AnalyticsBuyingParameters().SetId(item.Id()).SetType(Kind().category).SetAmount(1).SetCurrencyAndPrice(paid));
    }

private:
    std::vector<std::shared_ptr<BodykitData>> Catalogue() const {
        // Both catalogues are returned as base-class pointers, so FillPanel and Request need no
        // case for each kind.
        if (Kind().type == ShopItemType::Pattern) return {GameData::patternsSortedByPosition.begin(), GameData::patternsSortedByPosition.end()};
        return {GameData::decalsSortedByPosition.begin(), GameData::decalsSortedByPosition.end()};
    }
    // Null when nothing is selected or when the selected record is not a bodykit; callers must
    // test it.
    const BodykitData* Selected() const { return dynamic_cast<const BodykitData*>(Base::SelectedItemData()); }

    void PlayRentSound() const {
        const HangarController* hangar = HangarController::Instance();
        Base::PlaySound(Kind().rentSound, hangar != nullptr ? hangar->moduleInstallSound : nullptr);
    }

    void OnActionBoxButtonClicked(EventId, EventInfo* info) {
        const auto* clicked = dynamic_cast<const ActionBoxButtonClickedInfo*>(info);
        const HangarController* hangar = HangarController::Instance();
        const BodykitData* item = Selected();
        // The click event is not addressed to one shop, so a shop that is not open ignores it. A
        // click during a pending request is dropped too, which prevents a second post.
        if (clicked == nullptr || item == nullptr || !Base::IsInShop() || hangar == nullptr || hangar->isWaitingForSaving) {
            return;
        }
        if (clicked->type == ActionBoxType::Rent || clicked->type == ActionBoxType::RentSale) {
            if (!item->VipCondition()) return;
            // An item without a price and a player without enough money take the same way out: a
            // report and no request.
            const std::optional<ProfileInfo::Price> price = item->DiscountedPrice();
            if (price && price->PlayerHasThisMoney()) {
                RentBodykit(*item, clicked->lock, clicked->unlock);
            } else {
                OnRentNotEnoughMoney(*item);
            }
        } else if (clicked->type == ActionBoxType::Rented) {
            // Checked again here, because the button's type was chosen earlier and the installed
            // item or the rental may have changed since. Other button types do nothing.
            if (item->Id() != InstalledBodykitId() && IsOwned(item->Id())) InstallBodykit(*item, clicked->lock, clicked->unlock);
        }
    }

    // The answer keeps to the item and price of the click, whatever is selected by then.
    void Request(const std::string& path, const BodykitData& item, const Action& lock, const Action& unlock, bool rent) {
        HangarController* hangar = HangarController::Instance();
        if (hangar == nullptr) return;
        // Comes after the hangar test, so that the early return cannot leave the button locked.
        if (lock) lock();
        hangar->isWaitingForSaving = true;
        // Lets the answer notice that the shop was destroyed during the request.
        const engine::Ref<BodyKitShop> self(this);
        const std::int32_t id = item.Id();
        // The answer holds the catalogue's shared record instead of the item reference, which may
        // no longer be valid by then. If the id is not in the catalogue this stays empty, and a
        // successful rental ends with the sound alone.
        std::shared_ptr<const BodykitData> kit;
        for (const std::shared_ptr<BodykitData>& record : Catalogue()) {
            if (record && record->Id() == id) kit = record;
        }
        // Fixed now for the later purchase report. An item without a price counts as 0 silver; an
        // installation never uses the value.
        const ProfileInfo::Price paid = item.DiscountedPrice().value_or(ProfileInfo::Price{0, ProfileInfo::PriceCurrency::Silver});
        ShopRequest::Post(path, {{"tankId", std::to_string(ProfileInfo::InstalledVehicle())}, {BodykitFieldName(), std::to_string(id)}},
                          [self, kit, id, paid, unlock, rent](bool success, const Http::Response* response) {
                              // Looked up anew, since the hangar may have been left during the
                              // request. If it or the shop is gone the answer does nothing more,
                              // not even the unlock callback.
                              HangarController* hangar = HangarController::Instance();
                              BodyKitShop* shop = self.Get();
                              if (hangar == nullptr || shop == nullptr) return;
                              // Released before the outcome is looked at, so a refused request
                              // also frees the shops and the button.
                              hangar->isWaitingForSaving = false;
                              if (unlock) unlock();
                              // A success whose profile changes did not install the item is none.
                              if (success && shop->InstalledBodykitId() == id) {
                                  // The vehicle already has the item here, so the box changes to
                                  // renting if that item is still selected, whatever follows for a
                                  // rental or an installation.
                                  shop->SetupActionBox();
                                  if (rent && kit) {
                                      shop->OnRentSuccess(*kit, paid);
                                  } else {
                                      shop->PlayRentSound();
                                  }
                              } else if (!success && response != nullptr) {
                                  // A message needs a response to take the error name from; a
                                  // failure with a null response unlocks the button and shows
                                  // none.
                                  const std::string parameters[] = {std::string(EnumNames::Name(response->ServerError()))};
                                  MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("ApplicationError", parameters));
                              }
                          });
    }
};
