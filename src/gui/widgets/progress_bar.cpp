/*
 * Sizes one chosen filler sprite to a fraction. `Init` picks the filler and scales the
 * measurements, `SetPercentage` normalises the input and calls `Redraw` on a change, and the
 * remaining methods measure or restyle the chosen filler. Without a filler the measurements return
 * 0 and the setters for it do nothing.
 */
#include "src/gui/widgets/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

KR_COMPONENT(ProgressBar, KR_FIELD(bg), KR_FIELD(fillerSliced), KR_FIELD(fillerTiled), KR_FIELD(fillerClipped),
             KR_FIELD(minFillerLength), KR_FIELD(fullSize), KR_FIELD(leftGradientBorder), KR_FIELD(rightGradientBorder),
             KR_FIELD(rightBorder), KR_FIELD(isVertical));

namespace {

constexpr float kHiddenBelow = 1e-6f;

}  // namespace

void ProgressBar::Init() {
    // `fullSize` is multiplied in place below, so a second pass would scale it twice.
    if (isInited) return;
    if (fillerTiled) {
        usedFillerSprite = fillerTiled.Get();
    } else if (fillerClipped) {
        usedFillerSprite = fillerClipped.Get();
    } else if (fillerSliced) {
        usedFillerSprite = fillerSliced.Get();
    }
    const float scaleX = usedFillerSprite ? usedFillerSprite->scale().x : 1.0f;
    fullSize *= scaleX;
    // The length left for the fraction once both gradient borders are taken off. With `fullSize`
    // 200, x scale 2 and borders of 5 each, `fullSize` becomes 400 and `clearSize` 400 - 2 * 10 =
    // 380.
    clearSize = fullSize - scaleX * (leftGradientBorder + rightGradientBorder);
    fullSizeMinusRightBorder = fullSize - scaleX * rightGradientBorder;
    isInited = true;
}

void ProgressBar::SetPercentage(float value) {
    Init();
    // NaN is replaced first because `std::clamp` would pass it through.
    const float fraction = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (cachedBarPercentage.SetAndCheckValueUpdated(fraction)) Redraw();
}

void ProgressBar::Redraw() {
    ui::BaseSprite* filler = usedFillerSprite.Get();
    if (filler == nullptr) return;
    engine::GameObject* fillerObject = filler->gameObject();
    const float p = cachedBarPercentage;
    if (std::abs(p) < kHiddenBelow) {
        if (fillerObject->activeSelf()) fillerObject->SetActive(false);
        return;
    }
    // Reactivates a filler that an earlier zero hid, before it is resized.
    if (!fillerObject->activeSelf()) fillerObject->SetActive(true);
    if (auto* clipped = dynamic_cast<ui::ClippedSprite*>(filler)) {
        engine::Rect clip = clipped->ClipRect();
        if (isVertical) {
            // A clipped filler keeps its dimensions and shows a part of itself; the other sides of
            // the clip rectangle stay as they were.
            clip.height = p;
        } else {
            clip.width = p;
        }
        clipped->SetClipRect(clip);
        return;
    }
    auto* sized = dynamic_cast<ui::SizedSprite*>(filler);
    if (sized == nullptr) return;
    // Dividing by the scale returns to the sprite's unscaled units, where the borders are added
    // back. Continuing the example, 0.5 gives 380 * 0.5 / 2 + 10 = 105 and 1 gives 200, the
    // unscaled full size. Small fractions are held at `minFillerLength`.
    const float length = std::max(clearSize * p / sized->scale().x + leftGradientBorder + rightGradientBorder,
                                  minFillerLength);
    const engine::Vector2 current = sized->dimensions;
    sized->SetDimensions(isVertical ? engine::Vector2{current.x, length} : engine::Vector2{length, current.y});
}

float ProgressBar::FillerWidth() const {
    return usedFillerSprite ? usedFillerSprite->GetBounds().size().x : 0.0f;
}

float ProgressBar::FillerEdge() const {
    return usedFillerSprite ? usedFillerSprite->transform()->localPosition().x + FillerWidth() : 0.0f;
}

float ProgressBar::FillerEdgeCorrected() const {
    // Steps back from the edge by the right gradient, scaled because the border is stored in
    // unscaled units.
    return usedFillerSprite ? FillerEdge() - usedFillerSprite->scale().x * rightGradientBorder : 0.0f;
}

void ProgressBar::SetBarColor(engine::Color color) {
    if (usedFillerSprite) usedFillerSprite->SetColor(color);
}

void ProgressBar::SetBarSprite(const std::string& name) {
    if (usedFillerSprite && !name.empty()) usedFillerSprite->SetSprite(name);
}

void ProgressBar::SetBGColor(engine::Color color) {
    if (bg) bg->SetColor(color);
}
