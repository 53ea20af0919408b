// `ConsumableKitItem`: a cell of the consumables page's kits grid: the kit's title, picture, VIP
// marks and a sale sticker with its discount while one is on. Its button "btnConsumableKitInfo"
// opens the kit page. Redraws on the kit's discount change and on the language (priority 3). A
// component of the cell template; main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/gui/containers/i_item.h"
#include "src/gui/containers/item_size.h"

class ConsumableKitInfo;
class EventInfo;
class SaleSticker;

namespace engine {
class GameObject;
}
namespace ui {
class BaseSprite;
class SlicedSprite;
class TextMesh;
class UIItem;
}

class ConsumableKitItem : public engine::Behaviour, public IItem {
public:
    static constexpr const char* kInfoButton = "btnConsumableKitInfo";

    // Set in the template.
    engine::Ref<ui::SlicedSprite> sizeBg;
    engine::Ref<ui::TextMesh> lblDescription;
    engine::Ref<ui::BaseSprite> sprite;
    engine::Ref<SaleSticker> saleSticker;
    std::vector<engine::Ref<engine::GameObject>> vipObjects;

    std::int32_t ConsumableKitId = 0;

    // The catalogue kit of `ConsumableKitId`, or none.
    std::shared_ptr<ConsumableKitInfo> Data() const;

    // [kit id].
    void Initialize(const std::vector<std::any>& parameters) override;
    bool IsDestroyed() const override { return gameObject() == nullptr; }
    engine::Vector2 GetSize() const override { return ItemSizeOf(sizeBg.Get()); }
    std::string GetUniqId() const override { return std::to_string(ConsumableKitId); }
    engine::Transform* MainTransform() override { return transform(); }
    void UpdateElements() override;

    void OnClick(ui::UIItem* item);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnDiscountStateChanged(EventId id, EventInfo* info);
    void OnLanguageChange(EventId, EventInfo*) { UpdateElements(); }

    engine::Ref<ui::UIItem> m_infoButton;
};
