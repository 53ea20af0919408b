/*
 * Draws two values on one scale. Changing a maximum repaints at once, while the value setters just
 * store, so a caller that changes a value must call Repaint itself. Repaint sizes the fill by the
 * larger maximum, decides whether the values differ and, if so, picks the rising or falling
 * segment, has DrawSegment place it and writes the difference label. PlaceDeltaLabel runs last
 * because it measures the value text written earlier in the same pass.
 */
#include "src/hangar/delta_progress_bar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/gui/containers/horizontal_layout.h"

KR_COMPONENT(DeltaProgressBar, KR_FIELD(bg), KR_FIELD(fillerSliced), KR_FIELD(fillerTiled), KR_FIELD(fillerClipped),
             KR_FIELD(minFillerLength), KR_FIELD(fullSize), KR_FIELD(leftGradientBorder), KR_FIELD(rightGradientBorder),
             KR_FIELD(rightBorder), KR_FIELD(isVertical), KR_FIELD(deltaSpritePos), KR_FIELD(deltaSpriteNeg),
             KR_FIELD(minDeltaSpriteLength), KR_FIELD(deltaSpriteLeftBorder), KR_FIELD(moveDeltaLabelForTheValueLabel),
             KR_FIELD(spaceBetweenValueAndDeltaLabels), KR_FIELD(showDeltaSign), KR_FIELD(addArrowSymbolToDeltaLabel),
             KR_FIELD(valueHorizontalLayout), KR_FIELD(arrowSpritePos), KR_FIELD(arrowSpriteNeg), KR_FIELD(titleLabel),
             KR_FIELD(valueLabel), KR_FIELD(deltaLabel), KR_FIELD(decimalDigits), KR_FIELD(deltaDelimiter),
             KR_FIELD(positiveColor), KR_FIELD(negativeColor), KR_FIELD(valueSuffix));

namespace {

constexpr float kApproximately = 1e-6f;

// Rounded to `digits` after the point, halves to even.
double RoundToEven(double value, int digits) {
    // Digits below 0 count as 0. Under the default rounding mode, 0 digits turn 2.5 into 2 and 3.5
    // into 4.
    const double scale = std::pow(10.0, std::max(0, digits));
    return std::nearbyint(value * scale) / scale;
}

// At most one digit after the point, none when it is 0; halves away from zero.
std::string OneDecimal(double value) {
    const double rounded = std::round(value * 10.0) / 10.0;
    // A whole result loses its point: 2.04 prints "2", while 2.26 prints "2.3".
    return rounded == std::floor(rounded) ? fmt::format("{0}", static_cast<long long>(rounded)) : fmt::format("{0:.1f}", rounded);
}

// The UTF-8 form of a code point of the basic plane.
std::string Utf8(int code) {
    std::string text;
    // The three-byte form, valid from 0x0800 to 0xFFFF, where both arrow codes lie: 9650 (0x25B2)
    // becomes E2 96 B2.
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
    return text;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void DeltaProgressBar::SetPrimaryMax(float value) {
    primaryMax = value;
    Repaint();
}

void DeltaProgressBar::SetSecondaryMax(float value) {
    secondaryMax = value;
    Repaint();
}

std::string DeltaProgressBar::Title() const { return titleLabel ? titleLabel->text() : std::string(); }

void DeltaProgressBar::SetTitle(const std::string& text) {
    if (ui::TextMesh* label = titleLabel.Get()) label->SetText(text);
}

void DeltaProgressBar::Repaint() {
    Init();
    // Maxima of 100 and 200 with a primary value of 50 fill 0.25 of the bar. A scale near 0 gives
    // an empty fill instead of a division by zero.
    const float m = std::max(primaryMax, secondaryMax);
    const bool noScale = std::fabs(m) < kApproximately;
    SetPercentage(noScale ? 0.0f : primaryValue / m);
    if (ui::TextMesh* label = valueLabel.Get()) {
        label->SetText(fmt::format("{0}{1}", RoundToEven(secondaryValue, decimalDigits), valueSuffix));
    }
    // A difference under 1e-6 counts as none and hides the label, both segments, both arrows and
    // the delimiter.
    isRealDelta = std::fabs(secondaryValue - primaryValue) >= kApproximately;
    if (ui::TextMesh* label = deltaLabel.Get()) label->gameObject()->SetActive(isRealDelta);
    ui::SlicedSprite* increase = deltaSpritePos.Get();
    ui::SlicedSprite* decrease = deltaSpriteNeg.Get();
    if (!isRealDelta) {
        for (ui::SlicedSprite* segment : {increase, decrease}) SetShown(segment != nullptr ? segment->gameObject() : nullptr, false);
        SetShown(arrowSpritePos.Get(), false);
        SetShown(arrowSpriteNeg.Get(), false);
        SetShown(deltaDelimiter.Get(), false);
        return;
    }
    const float d = secondaryValue - primaryValue;
    const bool up = d > 0.0f;
    SetShown(increase != nullptr ? increase->gameObject() : nullptr, up);
    SetShown(decrease != nullptr ? decrease->gameObject() : nullptr, !up);
    SetShown(arrowSpritePos.Get(), up);
    SetShown(arrowSpriteNeg.Get(), !up);
    // Without a scale the segment has no share of the bar.
    const float share = noScale ? 0.0f : std::clamp(std::fabs(d) / m, 0.0f, 1.0f);
    if (ui::SlicedSprite* segment = up ? increase : decrease) DrawSegment(*segment, d, share);

    if (ui::TextMesh* label = deltaLabel.Get()) {
        label->SetColor(up ? positiveColor : negativeColor);
        const std::string arrow = addArrowSymbolToDeltaLabel ? Utf8(up ? ARROW_UP_CODE : ARROW_DOWN_CODE) : std::string();
        // The number is printed from the absolute difference, so a drop gets its minus here and
        // shows none while showDeltaSign is off.
        const std::string sign = showDeltaSign ? (d >= 0.0f ? "+" : "-") : "";
        // Printed order is arrow, two spaces, sign, number: a difference of -12.34 with one
        // decimal digit and both options on gives the down arrow and "-12.3".
        label->SetText(fmt::format("{1}  {2}{0}", OneDecimal(RoundToEven(std::fabs(d), decimalDigits)), arrow, sign));
    }
    PlaceDeltaLabel();
}

void DeltaProgressBar::DrawSegment(ui::SlicedSprite& segment, float d, float share) {
    const float edge = FillerEdge();
    const float fillerX = usedFillerSprite ? usedFillerSprite->transform()->localPosition().x : 0.0f;
    const float sign = d > 0.0f ? 1.0f : -1.0f;
    // std::clamp requires its lower bound not to exceed the upper one; taking the larger value
    // here guarantees that.
    const float highest = std::max(edge, fullSize + fillerX);
    engine::Transform* placed = segment.transform();
    engine::Vector3 position = placed->localPosition();
    // A rise ends beyond the fill: edge 100, clearSize 200 and share 0.15 give 130. A drop would
    // give 70 and is clamped back to 100, so its segment stays at the edge.
    position.x = std::clamp(edge + share * clearSize * sign, edge, highest);
    placed->SetLocalPosition(position);
    const float scaleX = segment.scale().x != 0.0f ? segment.scale().x : 1.0f;
    const float borders = d > 0.0f ? deltaSpriteLeftBorder + rightBorder : rightGradientBorder + leftGradientBorder;
    engine::Vector2 size = segment.dimensions;
    // Dimensions are unscaled, hence the division: a length of 30 at scale 0.5 needs 60, plus the
    // borders.
    size.x = std::max(minDeltaSpriteLength, std::ceil(share * clearSize / scaleX + borders));
    segment.SetDimensions(size);
    if (engine::GameObject* delimiter = deltaDelimiter.Get()) {
        engine::Vector3 mark = delimiter->transform()->localPosition();
        // The mark sits one drawn length left of the segment's position: 130 with size 34 at scale
        // 1 gives 96.
        mark.x = position.x - size.x * scaleX;
        delimiter->transform()->SetLocalPosition(mark);
        delimiter->SetActive(true);
    }
}

void DeltaProgressBar::PlaceDeltaLabel() {
    // A layout, when set, takes over the placing and the label options below are not used.
    if (HorizontalLayout* layout = valueHorizontalLayout.Get()) {
        layout->Align();
        return;
    }
    ui::TextMesh* value = valueLabel.Get();
    ui::TextMesh* delta = deltaLabel.Get();
    if (!moveDeltaLabelForTheValueLabel || value == nullptr || delta == nullptr) return;
    engine::Vector3 position = delta->transform()->localPosition();
    const float width = value->GetEstimatedMeshBoundsForString(value->text()).size().x;
    // A value label at 0 that is 40 wide, with a gap of 15, puts the difference label at -55.
    position.x = value->transform()->localPosition().x - (width + spaceBetweenValueAndDeltaLabels);
    delta->transform()->SetLocalPosition(position);
}
