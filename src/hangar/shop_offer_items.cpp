#include "src/hangar/shop_offer_items.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "src/core/dispatcher.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/gui/widgets/old_price_renderer.h"
#include "src/gui/widgets/price_renderer.h"
#include "src/hangar/decal_shop.h"
#include "src/hangar/vehicle_shop.h"

KR_COMPONENT(VehicleOfferItem, KR_FIELD(btnBuy), KR_FIELD(priceRenderer), KR_FIELD(oldPriceRenderer), KR_FIELD(info),
             KR_FIELD(sizeBg), KR_FIELD(sprVehicle));
KR_COMPONENT(DecalOfferItem, KR_FIELD(btnBuy), KR_FIELD(priceRenderer), KR_FIELD(oldPriceRenderer), KR_FIELD(info),
             KR_FIELD(sizeBg), KR_FIELD(sprBodykit));

namespace {

template <class Record>
std::shared_ptr<const Record> RecordOf(const std::vector<std::any>& parameters) {
    if (parameters.empty()) return nullptr;
    if (const auto* shared = std::any_cast<std::shared_ptr<Record>>(&parameters[0])) return *shared;
    if (const auto* shared = std::any_cast<std::shared_ptr<const Record>>(&parameters[0])) return *shared;
    return nullptr;
}

void ShowPrices(const EntityData& record, PriceRenderer* price, OldPriceRenderer* oldPrice) {
    if (price != nullptr) price->SetPrice(record.DiscountedPrice());
    if (oldPrice != nullptr && record.Price()) oldPrice->SetOldPrice(*record.Price());
}

}  // namespace

engine::Vector2 ShopOfferItem::GetSize() const {
    const ui::SlicedSprite* background = sizeBg.Get();
    if (background == nullptr) return {0.0f, 0.0f};
    const engine::Vector3 scale = background->transform()->localScale();
    return {background->dimensions.x * scale.x, background->dimensions.y * scale.y};
}

void ShopOfferItem::Listen() {
    if (m_listening || !btnBuy) return;
    btnBuy->OnClick.Add({this, &ShopOfferItem::Tapped});
    m_listening = true;
}

void ShopOfferItem::OnDestroy() {
    if (m_listening && btnBuy) btnBuy->OnClick.Remove({this, &ShopOfferItem::Tapped});
    m_listening = false;
}

template <class Shop>
void ShopOfferItem::GoToShop(std::int32_t itemId) {
    if (const ui::ScrollableArea* area = ScrollableArea(); area != nullptr && area->IsSwipeScrollingInProgress()) return;
    Shop* shop = Shop::Instance();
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

// ---- decal ----

void DecalOfferItem::Awake() {
    Dispatcher::Subscribe(EventId::OnLanguageChange, {this, &DecalOfferItem::OnLanguageChanged}, Dispatcher::NORMAL_PRIORITY);
}

void DecalOfferItem::OnDestroy() {
    ShopOfferItem::OnDestroy();
    Dispatcher::Unsubscribe(EventId::OnLanguageChange, {this, &DecalOfferItem::OnLanguageChanged});
}

void DecalOfferItem::OnLanguageChanged(EventId, EventInfo*) { UpdateElements(); }

void DecalOfferItem::Initialize(const std::vector<std::any>& parameters) {
    m_decal = RecordOf<DecalData>(parameters);
    Listen();
    UpdateElements();
}

std::string DecalOfferItem::GetUniqId() const { return m_decal ? std::to_string(m_decal->Id()) : std::string(); }

void DecalOfferItem::UpdateElements() {
    if (!m_decal) return;
    if (info) info->SetText(m_decal->GetBonusesText());
    if (sprBodykit) sprBodykit->SetSprite(m_decal->IdString());
    ShowPrices(*m_decal, priceRenderer.Get(), oldPriceRenderer.Get());
}

void DecalOfferItem::OnTap() {
    if (m_decal) GoToShop<DecalShop>(m_decal->Id());
}
