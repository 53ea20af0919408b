/*
 * Writes a badge's text and switches its object on or off to match; the animated kind adds a
 * repeating tween on top.
 */
#include "src/gui/widgets/indicator.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "src/gui/widgets/tween_base.h"

KR_COMPONENT(Indicator, KR_FIELD(lblValue));
KR_DERIVED_COMPONENT(AnimatedIndicator, Indicator, KR_FIELD(tweenBase));

void Indicator::Awake() {
    // A value may be set before Awake runs, and the flag keeps such a badge from being hidden
    // again.
    if (!valueWasSet) gameObject()->SetActive(false);
}

void Indicator::SetValue(const std::string& text) {
    if (lblValue && lblValue->text() == text) return;
    if (lblValue) lblValue->SetText(text);
    valueWasSet = true;
    gameObject()->SetActive(!text.empty());
}

void AnimatedIndicator::SetValue(const std::string& text) {
    Indicator::SetValue(text);
    // Cancelled on every call, even for an unchanged text, so schedules never pile up and an empty
    // text leaves none.
    CancelInvoke(&AnimatedIndicator::Animate);
    if (lblValue && !lblValue->text().empty()) InvokeRepeating(&AnimatedIndicator::Animate, 0.0f, kPulsePeriod);
}

void AnimatedIndicator::Animate() {
    if (tweenBase) tweenBase->Play();
}
