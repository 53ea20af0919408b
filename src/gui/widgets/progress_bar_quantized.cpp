/*
 * Draws a count out of a total as two tiled runs laid end to end. `Awake` finds the parts and
 * records their unit sizes and the bar's starting place; the setters store a value and call
 * `Repaint`, which puts both numbers in range and lays out the runs. Until both parts are known,
 * `Repaint` does nothing.
 */
#include "src/gui/widgets/progress_bar_quantized.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/data/game_data.h"

KR_COMPONENT(ProgressBarQuantized, KR_FIELD(center));

namespace {

constexpr float kLayoutUnits = 10.0f;

ui::TiledSprite* ChildPart(engine::Transform& bar, std::string_view name) {
    engine::Transform* child = bar.Find(name);
    return child != nullptr ? child->gameObject()->GetComponent<ui::TiledSprite>() : nullptr;
}

// The size of one unit before trimming; a part with no current sprite counts as zero.
engine::Vector3 UnitSize(const ui::TiledSprite& part) {
    const ui::SpriteDefinition* frame = part.CurrentSprite();
    return frame != nullptr ? frame->untrimmedSize : engine::Vector3::zero();
}

}  // namespace

void ProgressBarQuantized::Awake() {
    filledPart = ChildPart(*transform(), "Filled");
    emptyPart = ChildPart(*transform(), "Empty");
    if (!filledPart || !emptyPart) {
        gameObject()->SetActive(false);
        return;
    }
    filledSpriteSize = UnitSize(*filledPart);
    emptySpriteSize = UnitSize(*emptyPart);
    // Kept as the fixed origin for `SetSize`, so repeated size changes do not add up.
    startPos = transform()->localPosition();
    Repaint();
}

void ProgressBarQuantized::SetPosition(std::int32_t value) {
    position = value;
    Repaint();
}

void ProgressBarQuantized::SetSize(std::int32_t value) {
    size = value;
    if (!GameData::IsGame(Game::Zundrak)) {
        // Half of the missing units' width: with a unit 20 wide and size 6, the bar moves right by
        // 20 * 4 / 2 = 40; at size 10 it stays at `startPos`.
        transform()->SetLocalPosition({startPos.x + filledSpriteSize.x * (kLayoutUnits - static_cast<float>(size)) / 2.0f,
                                       startPos.y, startPos.z});
    }
    Repaint();
}

void ProgressBarQuantized::Repaint() {
    if (!filledPart || !emptyPart) return;
    // The size is put in range first because it is the upper bound for the position, and
    // `std::clamp` needs a bound not below 0.
    size = std::max(size, 0);
    position = std::clamp(position, 0, size);
    const float filledWidth = filledSpriteSize.x * static_cast<float>(position);
    const float emptyWidth = emptySpriteSize.x * static_cast<float>(size - position);
    filledPart->SetDimensions({filledWidth, filledSpriteSize.y});
    // The empty run begins where the filled one ends. With units 20 wide, size 10 and position 4,
    // the filled run is 80 wide, the empty one starts 80 further on and is 120 wide.
    emptyPart->transform()->SetLocalPosition(filledPart->transform()->localPosition() +
                                             engine::Vector3{filledWidth, 0.0f, 0.0f});
    emptyPart->SetDimensions({emptyWidth, emptySpriteSize.y});
    if (center) {
        const engine::Vector3 at = center->position();
        // Half the joint width from the filled part's origin, 100 in that example; only x is
        // moved.
        center->SetPosition({filledPart->transform()->position().x + (filledWidth + emptyWidth) / 2.0f, at.y, at.z});
    }
}
