// `RoulettItem`: one sector on the wheel of fortune: turned to its place (60 degrees a sector),
// its background, the reward's caption and picture, which stay upright while the wheel turns. A
// grid item of the wheel's `Factory`; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/gui/containers/i_item.h"

class RoulettItemInfo;
namespace Kroval {
class BgChanger;
}
namespace engine {
class Transform;
}
namespace ui {
class SlicedSprite;
class TextMesh;
}  // namespace ui

class RoulettItem : public engine::Behaviour, public IItem {
public:
    engine::Ref<ui::SlicedSprite> sizeBg;
    engine::Ref<ui::SlicedSprite> sprite;
    bool useConsumableSpriteWithFrame = false;
    engine::Ref<ui::TextMesh> lblCount;
    std::vector<engine::Ref<engine::Transform>> objectsToRotateWhenRoulettRotates;
    engine::Ref<Kroval::BgChanger> bgChanger;

    bool UseConsumableSpriteWithFrame() const { return useConsumableSpriteWithFrame; }
    const std::shared_ptr<const RoulettItemInfo>& Data() const { return data; }
    float AngleOffset() const { return angleOffset; }
    float CirclePos() const { return 360.0f - angleOffset; }

    bool IsDestroyed() const override { return gameObject() == nullptr; }
    engine::Vector2 GetSize() const override;
    // [0]: the `RoulettItemInfo` (a shared pointer).
    void Initialize(const std::vector<std::any>& parameters) override;
    std::string GetUniqId() const override;
    engine::Transform* MainTransform() override { return transform(); }
    void UpdateElements() override;

    void LateUpdate() override;

private:
    std::shared_ptr<const RoulettItemInfo> data;
    float angleOffset = 0.0f;
    engine::Vector2 m_spriteSize;
};
