/*
 * Places one sector on the wheel from its RoulettItemInfo: Initialize stores the data and
 * UpdateElements derives the angle and visuals from it, while LateUpdate keeps the listed children
 * upright as the wheel turns.
 */
#include "src/hangar/pages/roulett_item.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/gui/containers/bg_changer.h"
#include "src/gui/containers/item_size.h"
#include "src/hangar/pages/entity_sprite.h"
#include "src/hangar/pages/roulett_item_info.h"

KR_COMPONENT(RoulettItem, KR_FIELD(sizeBg), KR_FIELD(sprite), KR_FIELD(useConsumableSpriteWithFrame), KR_FIELD(lblCount),
             KR_FIELD(objectsToRotateWhenRoulettRotates), KR_FIELD(bgChanger));

engine::Vector2 RoulettItem::GetSize() const { return ItemSizeOf(sizeBg.Get()); }

void RoulettItem::Initialize(const std::vector<std::any>& parameters) {
    if (parameters.empty()) return;
    // The pointer form of any_cast yields null for another type, even a shared_ptr to const, and
    // then the earlier data stays.
    if (const auto* info = std::any_cast<std::shared_ptr<RoulettItemInfo>>(&parameters[0])) data = *info;
    if (!data) return;
    gameObject()->SetName(fmt::format("Item_{0:02}", data->sector));
    // Taken only while still zero, so a repeated Initialize keeps the first size.
    if (sprite && m_spriteSize == engine::Vector2{}) m_spriteSize = sprite->dimensions;
    UpdateElements();
}

std::string RoulettItem::GetUniqId() const { return data ? fmt::format("{0}", data->sector) : std::string(); }

void RoulettItem::UpdateElements() {
    if (!data) return;
    // Sector index 2 gives an offset of 120, a local z of -120 and a CirclePos of 240.
    angleOffset = static_cast<float>(data->SectorIndex()) * 60.0f;
    const engine::Vector3 angles = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles({angles.x, angles.y, -angleOffset});
    if (Kroval::BgChanger* background = bgChanger.Get()) background->SetBg(data->bgType);
    if (ui::TextMesh* label = lblCount.Get()) label->SetText(data->entity.Text());
    if (ui::SlicedSprite* picture = sprite.Get()) {
        ShowEntitySprite(*picture, data->entity, useConsumableSpriteWithFrame, m_spriteSize, false);
    }
}

void RoulettItem::LateUpdate() {
    const engine::Vector3 local = transform()->localEulerAngles();
    const float worldZ = transform()->eulerAngles().z;
    for (const engine::Ref<engine::Transform>& upright : objectsToRotateWhenRoulettRotates) {
        // Cancels the item's world turn: at a world z of 300 a direct child gets -300 and ends at
        // 0.
        if (upright) upright->SetLocalEulerAngles({local.x, local.y, -worldZ});
    }
}
