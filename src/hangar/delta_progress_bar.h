// `DeltaProgressBar`: a progress bar of one vehicle parameter that also draws the change the shop's
// selection would make: the current value as the fill against the larger of two scale maxima, a
// coloured segment for the difference beyond (or within) the fill, the new value and the signed
// difference with an arrow. A component of the hangar's bars; main thread only.
#pragma once

#include <string>

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "src/gui/widgets/progress_bar.h"

class HorizontalLayout;

namespace engine {
class GameObject;
}
namespace ui {
class SlicedSprite;
class TextMesh;
}  // namespace ui

class DeltaProgressBar : public ProgressBar {
public:
    static constexpr int ARROW_UP_CODE = 9650;
    static constexpr int ARROW_DOWN_CODE = 9660;

    // Scene data.
    engine::Ref<ui::SlicedSprite> deltaSpritePos;
    engine::Ref<ui::SlicedSprite> deltaSpriteNeg;
    float minDeltaSpriteLength = 0.0f;
    float deltaSpriteLeftBorder = 0.0f;
    bool moveDeltaLabelForTheValueLabel = true;
    float spaceBetweenValueAndDeltaLabels = 15.0f;
    bool showDeltaSign = false;
    bool addArrowSymbolToDeltaLabel = true;
    engine::Ref<HorizontalLayout> valueHorizontalLayout;
    engine::Ref<engine::GameObject> arrowSpritePos;
    engine::Ref<engine::GameObject> arrowSpriteNeg;
    engine::Ref<ui::TextMesh> titleLabel;
    engine::Ref<ui::TextMesh> valueLabel;
    engine::Ref<ui::TextMesh> deltaLabel;
    int decimalDigits = 0;
    engine::Ref<engine::GameObject> deltaDelimiter;
    engine::Color positiveColor = engine::Color::green();
    engine::Color negativeColor = engine::Color::red();
    std::string valueSuffix;

    float PrimaryMax() const { return primaryMax; }
    void SetPrimaryMax(float value);
    float SecondaryMax() const { return secondaryMax; }
    void SetSecondaryMax(float value);
    float PrimaryValue() const { return primaryValue; }
    void SetPrimaryValue(float value) { primaryValue = value; }
    float SecondaryValue() const { return secondaryValue; }
    void SetSecondaryValue(float value) { secondaryValue = value; }
    std::string Title() const;
    void SetTitle(const std::string& text);
    // Set by drawing: the two values differ.
    bool IsRealDelta() const { return isRealDelta; }

    void Repaint();

private:
    // Places the shown segment for the difference `d` at `share` of the scale.
    void DrawSegment(ui::SlicedSprite& segment, float d, float share);
    void PlaceDeltaLabel();

    float primaryMax = 0.0f;
    float secondaryMax = 0.0f;
    float primaryValue = 0.0f;
    float secondaryValue = 0.0f;
    bool isRealDelta = false;
};
