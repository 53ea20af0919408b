// `ConsumableKitInfoItem`: one piece of a kit on the kit page: its caption and its picture from the
// atlas of its kind, fitted to the sprite's size, on the background of its colour. Redraws on the
// language. A component of the item template the kit page's grid makes; main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/core/event_id.h"
#include "src/data/records/entity.h"
#include "src/gui/containers/i_item.h"
#include "src/gui/containers/item_size.h"

class EventInfo;

namespace Kroval {
class BgChanger;
}
namespace ui {
class SlicedSprite;
class TextMesh;
}

class ConsumableKitInfoItem : public engine::Behaviour, public IItem {
public:
    // Set in the template; `bgChanger` may be absent.
    engine::Ref<ui::SlicedSprite> sizeBg;
    engine::Ref<ui::TextMesh> lblText;
    engine::Ref<ui::SlicedSprite> sprite;
    bool useConsumableSpriteWithFrame = false;
    engine::Ref<Kroval::BgChanger> bgChanger;

    const std::optional<Kroval::Entity>& GetEntity() const { return entity; }

    // [entity, index].
    void Initialize(const std::vector<std::any>& parameters) override;
    bool IsDestroyed() const override { return gameObject() == nullptr; }
    engine::Vector2 GetSize() const override { return ItemSizeOf(sizeBg.Get()); }
    std::string GetUniqId() const override { return std::to_string(index); }
    engine::Transform* MainTransform() override { return transform(); }
    void UpdateElements() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChange(EventId, EventInfo*) { UpdateElements(); }

    std::optional<Kroval::Entity> entity;
    std::int32_t index = 0;
};
