/*
 * Collects the discounted records into listOfOffers, sorts them and has the factory make a card
 * for each. The work runs in the Build routine, which yields between catalogues, around the
 * sorting and after each card, so that no single frame carries it all. Init starts the first build
 * and subscribes the events that restart it; with no sale on, it does neither.
 */
#include "src/hangar/pages/special_offers_page.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "src/core/dispatcher.h"
#include "src/core/kroval_timer.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/gui/containers/factory.h"
#include "src/gui/pages/gui_pager.h"

KR_DERIVED_COMPONENT(SpecialOffersPage, HangarPage, KR_FIELD(factory), KR_FIELD(vehicleOfferPrefab), KR_FIELD(decalOfferPrefab),
                     KR_FIELD(patternOfferPrefab), KR_FIELD(kitOfferPrefab));

SpecialOffersPage::Currency SpecialOffersPage::GetTypeOfCurrency(ProfileInfo::PriceCurrency currency) {
    // Every currency other than Gold is filed as silver.
    return currency == ProfileInfo::PriceCurrency::Gold ? Currency::gold : Currency::silver;
}

void SpecialOffersPage::Init() { InitSpecialOffers(); }

void SpecialOffersPage::InitSpecialOffers() {
    if (!GameData::IsSaleGoing()) return;
    CreateOrUpdateItems();
    if (GameData::offersEndTime >= 0) KrovalTimer::Subscribe(GameData::offersEndTime, {this, &SpecialOffersPage::OffersEndTimeHandler}, false);
    // The flag keeps a repeated call from subscribing the two rebuild events twice; the build
    // above still runs again.
    if (m_listening) return;
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &SpecialOffersPage::OnRebuild}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::SettingsSubmited, {this, &SpecialOffersPage::OnRebuild}, Dispatcher::NORMAL_PRIORITY);
    m_listening = true;
}

void SpecialOffersPage::Destroy() {
    KrovalTimer::Unsubscribe(GameData::offersEndTime, {this, &SpecialOffersPage::OffersEndTimeHandler});
    if (!m_listening) return;
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &SpecialOffersPage::OnRebuild});
    Dispatcher::Unsubscribe(EventId::SettingsSubmited, {this, &SpecialOffersPage::OnRebuild});
}

void SpecialOffersPage::CreateOrUpdateItems() {
    if (factory) factory->DestroyAll();
    listOfOffers.clear();
    // A build suspended in its card loop holds iterators into listOfOffers, which the clear above
    // invalidates, so it has to be stopped before it can resume. Two live builds would also fill
    // the same list.
    if (m_build) StopRoutine(m_build);
    m_build = {};
    m_build = StartRoutine(Build());
}

void SpecialOffersPage::OffersEndTimeHandler() {
    // Leaves through the pager while the page still exists, and only then hides and destroys it.
    GUIPager::Back();
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

void SpecialOffersPage::Add(const std::shared_ptr<engine::ObjectTemplate>& prefab, const EntityData& record, std::any parameter) {
    const std::optional<ProfileInfo::Price> price = record.DiscountedPrice();
    // A record without a discounted price has nothing to sort by and gets no card.
    if (!price) return;
    listOfOffers.push_back({prefab, static_cast<double>(price->value), GetTypeOfCurrency(price->currency), {std::move(parameter)}});
}

engine::Routine SpecialOffersPage::Build() {
    if (GameData::vehicleInfos) {
        for (const auto& [id, vehicle] : *GameData::vehicleInfos) {
            if (vehicle && vehicle->HasActiveDiscount() && !vehicle->IsPurchased() && id != GameData::CurGameFreeVehicleId())
                Add(vehicleOfferPrefab, *vehicle, vehicle);
        }
    }
    // The yields stand between the catalogue loops, not inside them, so no iterator into a
    // catalogue is held across frames. Each catalogue pointer is tested when its turn comes.
    co_yield engine::NextFrame{};
    if (GameData::decalInfos) {
        for (const auto& [id, decal] : *GameData::decalInfos) {
            if (decal && decal->HasActiveDiscount()) Add(decalOfferPrefab, *decal, decal);
        }
    }
    co_yield engine::NextFrame{};
    if (GameData::patternInfos) {
        for (const auto& [id, pattern] : *GameData::patternInfos) {
            if (pattern && pattern->HasActiveDiscount()) Add(patternOfferPrefab, *pattern, pattern);
        }
    }
    co_yield engine::NextFrame{};
    if (GameData::consumableKitInfos) {
        for (const auto& [id, kit] : *GameData::consumableKitInfos) {
            if (kit && kit->HasActiveDiscount()) Add(kitOfferPrefab, *kit, kit);
        }
    }
    co_yield engine::NextFrame{};
    // The two sorts work as a pair: first by price downwards, then by currency, where stability
    // keeps the price order. Silver 900, gold 50, gold 120 becomes silver 900, gold 120, gold 50,
    // and then gold 120, gold 50, silver 900. Swapping the sorts would mix the currencies.
    std::stable_sort(listOfOffers.begin(), listOfOffers.end(),
                     [](const auto& a, const auto& b) { return a.valueForComparsion > b.valueForComparsion; });
    std::stable_sort(listOfOffers.begin(), listOfOffers.end(), [](const auto& a, const auto& b) { return a.currency < b.currency; });
    co_yield engine::NextFrame{};
    for (const ContainerForAllSpecialOffersItems& offer : listOfOffers) {
        if (factory && offer.prefab) factory->Create(offer.prefab.get(), offer.paramS);
        co_yield engine::NextFrame{};
    }
    // Clears the handle that IsBuilding() tests and that the next rebuild would otherwise try to
    // stop.
    m_build = {};
}
