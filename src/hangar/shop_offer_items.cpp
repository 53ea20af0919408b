/*
 * Fills offer tiles from the record passed as the first parameter and turns a tap into a page
 * change. Each `Initialize` stores the record before it hooks the button and draws, so
 * `UpdateElements` can run again later from what was stored, as the language handler does. Without
 * a usable record the drawing is skipped and a tap does nothing. Flags guard both subscriptions,
 * so a tile may be initialized more than once, and `OnDestroy` takes them back.
 */
#include "src/hangar/shop_offer_items.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "src/core/dispatcher.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/old_price_renderer.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/hangar/consumable_kit_info_page.h"
#include "src/hangar/decal_shop.h"
#include "src/hangar/pattern_shop.h"
#include "src/startup/localizer.h"
#include "src/hangar/vehicle_shop.h"

KR_COMPONENT(VehicleOfferItem, KR_FIELD(btnBuy), KR_FIELD(priceRenderer), KR_FIELD(oldPriceRenderer), KR_FIELD(info),
             KR_FIELD(sizeBg), KR_FIELD(sprVehicle));
KR_COMPONENT(DecalOfferItem, KR_FIELD(btnBuy), KR_FIELD(priceRenderer), KR_FIELD(oldPriceRenderer), KR_FIELD(info),
             KR_FIELD(sizeBg), KR_FIELD(sprBodykit));
KR_COMPONENT(PatternOfferItem, KR_FIELD(btnBuy), KR_FIELD(priceRenderer), KR_FIELD(oldPriceRenderer), KR_FIELD(info),
             KR_FIELD(sizeBg), KR_FIELD(sprBodykit));
KR_COMPONENT(ConsumableKitOfferItem, KR_FIELD(btnBuy), KR_FIELD(priceRenderer), KR_FIELD(oldPriceRenderer), KR_FIELD(info),
             KR_FIELD(sizeBg), KR_FIELD(sprKit));

namespace {

// `any_cast` matches the exact stored type, so a shared pointer to a const record gives null here.
// `RecordOf` accepts both forms but returns a const one.
template <class Record>
std::shared_ptr<Record> MutableRecordOf(const std::vector<std::any>& parameters) {
    if (parameters.empty()) return nullptr;
    const auto* shared = std::any_cast<std::shared_ptr<Record>>(&parameters[0]);
    return shared != nullptr ? *shared : nullptr;
}

// Tries the mutable pointer first, then the const one. A pointer to a base or derived class
// matches neither and gives null, just like an empty list.
template <class Record>
std::shared_ptr<const Record> RecordOf(const std::vector<std::any>& parameters) {
    if (parameters.empty()) return nullptr;
    if (const auto* shared = std::any_cast<std::shared_ptr<Record>>(&parameters[0])) return *shared;
    if (const auto* shared = std::any_cast<std::shared_ptr<const Record>>(&parameters[0])) return *shared;
    return nullptr;
}

void ShowPrices(const EntityData& record, PriceRenderer* price, OldPriceRenderer* oldPrice) {
    if (price != nullptr) price->SetPrice(record.DiscountedPrice());
    // `Price()` may hold nothing; the old price widget is then left as it was.
    if (oldPrice != nullptr && record.Price()) oldPrice->SetOldPrice(*record.Price());
}

}  // namespace

engine::Vector2 ShopOfferItem::GetSize() const {
    const ui::SlicedSprite* background = sizeBg.Get();
    if (background == nullptr) return {0.0f, 0.0f};
    // Only the background's own scale counts, not that of its parents: 200 by 100 at a local scale
    // of 0.5 gives 100 by 50.
    const engine::Vector3 scale = background->transform()->localScale();
    return {background->dimensions.x * scale.x, background->dimensions.y * scale.y};
}

void ShopOfferItem::Listen() {
    // Keeps a repeated `Initialize` from adding the handler again. With no button the flag stays
    // false, so a later call can still hook it up.
    if (m_listening || !btnBuy) return;
    btnBuy->OnClick.Add({this, &ShopOfferItem::Tapped});
    m_listening = true;
}

void ShopOfferItem::ListenToLanguage() {
    if (m_listeningToLanguage) return;
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &ShopOfferItem::OnLanguageChanged}, Dispatcher::NORMAL_PRIORITY);
    m_listeningToLanguage = true;
}

void ShopOfferItem::OnLanguageChanged(EventId, EventInfo*) { UpdateElements(); }

void ShopOfferItem::OnDestroy() {
    // Removal names the same object and method as `Listen` did; change the two together. The
    // button may already be gone by now, so it is tested again.
    if (m_listening && btnBuy) btnBuy->OnClick.Remove({this, &ShopOfferItem::Tapped});
    m_listening = false;
    if (m_listeningToLanguage) Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &ShopOfferItem::OnLanguageChanged});
    m_listeningToLanguage = false;
}

template <class Shop>
void ShopOfferItem::GoToShop(std::int32_t itemId) {
    // A tap that arrives while the strip is being swiped belongs to the swipe and must not open a
    // shop.
    if (const ui::ScrollableArea* area = ScrollableArea(); area != nullptr && area->IsSwipeScrollingInProgress()) return;
    Shop* shop = Shop::Instance();
    // Checked before the page changes, so with no live shop of this kind the player stays on the
    // current page.
    if (shop == nullptr) return;
    GUIPager::SetActivePage(shop->GuiPageName());
    shop->SelectItem(itemId);
}

// ---- vehicle ----

void VehicleOfferItem::Initialize(const std::vector<std::any>& parameters) {
    m_vehicle = RecordOf<VehicleInfo>(parameters);
    Listen();
    UpdateElements();
}

std::string VehicleOfferItem::GetUniqId() const { return m_vehicle ? std::to_string(m_vehicle->Id()) : std::string(); }

void VehicleOfferItem::UpdateElements() {
    if (!m_vehicle) return;
    if (info) info->SetText(m_vehicle->Description());
    if (sprVehicle) sprVehicle->SetSprite(m_vehicle->HangarShopItemSprite());
    ShowPrices(*m_vehicle, priceRenderer.Get(), oldPriceRenderer.Get());
}

void VehicleOfferItem::OnTap() {
    if (m_vehicle) GoToShop<VehicleShop>(m_vehicle->Id());
}

// ---- decal and camouflage pattern ----

void BodykitOfferItem::Show(std::shared_ptr<const BodykitData> bodykit) {
    // A null record is stored too, so a tile initialized again with unusable parameters no longer
    // leads to its previous item.
    m_bodykit = std::move(bodykit);
    Listen();
    ListenToLanguage();
    UpdateElements();
}

std::string BodykitOfferItem::GetUniqId() const { return m_bodykit ? std::to_string(m_bodykit->Id()) : std::string(); }

void BodykitOfferItem::UpdateElements() {
    if (!m_bodykit) return;
    if (info) info->SetText(m_bodykit->GetBonusesText());
    // The record's id string serves as the sprite name, so the two have to agree.
    if (sprBodykit) sprBodykit->SetSprite(m_bodykit->IdString());
    ShowPrices(*m_bodykit, priceRenderer.Get(), oldPriceRenderer.Get());
}

// The cast has to name `DecalData` itself, because `any_cast` does not look through base classes.
// The result then converts to the `BodykitData` pointer that `Show` takes.
void DecalOfferItem::Initialize(const std::vector<std::any>& parameters) { Show(RecordOf<DecalData>(parameters)); }

void DecalOfferItem::OnTap() {
    if (Bodykit() != nullptr) GoToShop<DecalShop>(Bodykit()->Id());
}

void PatternOfferItem::Initialize(const std::vector<std::any>& parameters) { Show(RecordOf<PatternData>(parameters)); }

void PatternOfferItem::OnTap() {
    if (Bodykit() != nullptr) GoToShop<PatternShop>(Bodykit()->Id());
}

// ---- consumable kit ----

void ConsumableKitOfferItem::Initialize(const std::vector<std::any>& parameters) {
    m_kit = MutableRecordOf<ConsumableKitInfo>(parameters);
    Listen();
    ListenToLanguage();
    UpdateElements();
}

std::string ConsumableKitOfferItem::GetUniqId() const { return m_kit ? std::to_string(m_kit->Id()) : std::string(); }

void ConsumableKitOfferItem::UpdateElements() {
    if (!m_kit) return;
    // An empty key or icon name leaves the text or picture as it was.
    if (info && !m_kit->localizationKey.empty()) info->SetText(Localizer::GetText(m_kit->localizationKey));
    if (sprKit && !m_kit->icon.empty()) sprKit->SetSprite(m_kit->icon);
    ShowPrices(*m_kit, priceRenderer.Get(), oldPriceRenderer.Get());
}

void ConsumableKitOfferItem::OnTap() {
    if (!m_kit) return;
    // The kit opens a page of its own instead of going through `GoToShop`, so the swipe test is
    // repeated here.
    if (const ui::ScrollableArea* area = ScrollableArea(); area != nullptr && area->IsSwipeScrollingInProgress()) return;
    ParamDict windowData;
    windowData.Add(ConsumableKitInfoPage::PARAM_ConsumableKitInfo, m_kit);
    // The move gives the dictionary away, so everything the page needs must be added before this
    // call.
    GUIPager::SetActivePage(ConsumableKitInfoPage::kPageName, true, -1, std::move(windowData));
}
