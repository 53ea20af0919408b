// The special offers' tiles of a discounted vehicle (`VehicleOfferItem`), decal (`DecalOfferItem`),
// camouflage pattern (`PatternOfferItem`) and consumable kit (`ConsumableKitOfferItem`): picture,
// text, the discounted price over the old one, and a tap that opens the item's shop at that item
// (the kit's page for a kit), unless the tiles are being swiped. `ShopOfferItem` is what they
// share; all but the vehicle's redraw on a change of language. Grid items of a `Factory`; main
// thread only.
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

class BodykitData;
class ConsumableKitInfo;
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
    // Redraws on `OnLanguageChange` from the first call until the tile goes.
    void ListenToLanguage();
    // Opens `page` and selects `itemId` there, unless the tiles are being swiped.
    template <class Shop>
    void GoToShop(std::int32_t itemId);
    virtual void OnTap() = 0;

private:
    void Tapped() { OnTap(); }
    void OnLanguageChanged(EventId id, EventInfo* info);
    bool m_listening = false;
    bool m_listeningToLanguage = false;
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

// The tile of a decal or a camouflage pattern: both are bodykits priced for the installed vehicle.
class BodykitOfferItem : public ShopOfferItem {
public:
    engine::Ref<ui::BaseSprite> sprBodykit;

    std::string GetUniqId() const override;
    void UpdateElements() override;

protected:
    void Show(std::shared_ptr<const BodykitData> bodykit);
    const BodykitData* Bodykit() const { return m_bodykit.get(); }

private:
    std::shared_ptr<const BodykitData> m_bodykit;
};

class DecalOfferItem : public BodykitOfferItem {
public:
    // [0]: the `DecalData` (a shared pointer).
    void Initialize(const std::vector<std::any>& parameters) override;

protected:
    void OnTap() override;
};

class PatternOfferItem : public BodykitOfferItem {
public:
    // [0]: the `PatternData` (a shared pointer).
    void Initialize(const std::vector<std::any>& parameters) override;

protected:
    void OnTap() override;
};

class ConsumableKitOfferItem : public ShopOfferItem {
public:
    engine::Ref<ui::BaseSprite> sprKit;

    // [0]: the `ConsumableKitInfo` (a shared pointer).
    void Initialize(const std::vector<std::any>& parameters) override;
    std::string GetUniqId() const override;
    void UpdateElements() override;

protected:
    void OnTap() override;

private:
    std::shared_ptr<ConsumableKitInfo> m_kit;
};
