// The special offers' tiles of a discounted vehicle (`VehicleOfferItem`) and of a discounted decal
// (`DecalOfferItem`): picture, text, the discounted price over the old one, and a tap that opens
// the item's shop at that item, unless the tiles are being swiped. `ShopOfferItem` is what both
// share. Grid items of a `Factory`; main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/core/event_id.h"
#include "src/gui/containers/factory_clickable_item.h"
#include "src/gui/containers/i_item.h"

class DecalData;
class EventInfo;
class OldPriceRenderer;
class PriceRenderer;
class VehicleInfo;

class ShopOfferItem : public FactoryClickableItem, public IItem {
public:
    engine::Ref<ui::UIItem> btnBuy;
    engine::Ref<PriceRenderer> priceRenderer;
    engine::Ref<OldPriceRenderer> oldPriceRenderer;
    engine::Ref<ui::TextMesh> info;
    engine::Ref<ui::SlicedSprite> sizeBg;

    bool IsDestroyed() const override { return gameObject() == nullptr; }
    // `sizeBg`'s size times its scale.
    engine::Vector2 GetSize() const override;
    engine::Transform* MainTransform() override { return transform(); }

    void OnDestroy() override;

protected:
    // The tap handler goes on `btnBuy`.
    void Listen();
    // Opens `page` and selects `itemId` there, unless the tiles are being swiped.
    template <class Shop>
    void GoToShop(std::int32_t itemId);
    virtual void OnTap() = 0;

private:
    void Tapped() { OnTap(); }
    bool m_listening = false;
};

class VehicleOfferItem : public ShopOfferItem {
public:
    engine::Ref<ui::BaseSprite> sprVehicle;

    // [0]: the `VehicleInfo` (a shared pointer).
    void Initialize(const std::vector<std::any>& parameters) override;
    std::string GetUniqId() const override;
    void UpdateElements() override;
    const VehicleInfo* GetVehicleInfo() const { return m_vehicle.get(); }

protected:
    void OnTap() override;

private:
    std::shared_ptr<const VehicleInfo> m_vehicle;
};

class DecalOfferItem : public ShopOfferItem {
public:
    engine::Ref<ui::BaseSprite> sprBodykit;

    // [0]: the `DecalData` (a shared pointer).
    void Initialize(const std::vector<std::any>& parameters) override;
    std::string GetUniqId() const override;
    void UpdateElements() override;

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnTap() override;

private:
    void OnLanguageChanged(EventId id, EventInfo* info);

    std::shared_ptr<const DecalData> m_decal;
};
