/*
 * Two animators that write shader properties on a renderer's material, fetched once in Start;
 * without a material they keep counting but write nothing. The shield animator runs one counter up
 * while active and down while not, and reads a different pair of curves for each direction.
 */
#include "src/fx/effects/shield_test_effects.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/time.h"
#include "platform/render/renderer.h"

KR_COMPONENT(testOpacityShield);
KR_COMPONENT(test_DL_Shield_Animator, KR_FIELD(ShieldObj), KR_FIELD(DurationAnimation), KR_FIELD(HexSize),
             KR_FIELD(MultiplyHexSize), KR_FIELD(StartSizeCurve), KR_FIELD(EndSizeCurve), KR_FIELD(LineHexOpacity),
             KR_FIELD(MultiplyLineHexOpacity), KR_FIELD(StartOpacityCurve), KR_FIELD(EndOpacityCurve),
             KR_FIELD(ShieldActivate));

void testOpacityShield::Start() {
    if (auto* renderer = GetComponent<render::Renderer>()) mat = renderer->material();
}

void testOpacityShield::Update() {
    lerpedColor = engine::Color::Lerp(engine::Color::white(), engine::Color::black(),
                                      engine::Mathf::PingPong(engine::Time::time(), 1.0f));
    if (mat != nullptr) mat->SetColor("_TintColor", lerpedColor);
}

void test_DL_Shield_Animator::Start() {
    auto* renderer = ShieldObj ? ShieldObj->GetComponent<render::Renderer>() : nullptr;
    if (renderer != nullptr) mat = renderer->material();
    // Names are taken once here, so changing HexSize or LineHexOpacity later has no effect.
    HexSizeId = HexSize;
    LineHexOpacityId = LineHexOpacity;
}

void test_DL_Shield_Animator::Update() {
    const float dt = engine::Time::deltaTime();
    if (ShieldActivate && counter <= DurationAnimation) {
        counter += dt;
        // Tested again because the step may pass the end: with a duration of 1, 0.98 plus 0.05
        // gives 1.03, which is not written. The counter then rests just outside the range and the
        // material is left alone.
        if (counter <= DurationAnimation) SetProperties(StartSizeCurve, StartOpacityCurve);
    }
    // The counter falls, so the end curves are read from right to left.
    if (!ShieldActivate && counter >= 0.0f) {
        counter -= dt;
        if (counter >= 0.0f) SetProperties(EndSizeCurve, EndOpacityCurve);
    }
}

void test_DL_Shield_Animator::SetProperties(const engine::AnimationCurve& size, const engine::AnimationCurve& opacity) {
    // The duration is the divisor below, so zero must not get through.
    if (mat == nullptr || DurationAnimation <= 0.0f) return;
    const float at = counter / DurationAnimation;
    // With the counter at 0.5 and a duration of 2 the curves are read at 0.25; a size of 0.4
    // there, multiplied by 3, is written as 1.2.
    mat->SetFloat(HexSizeId, size.Evaluate(at) * MultiplyHexSize);
    mat->SetFloat(LineHexOpacityId, opacity.Evaluate(at) * MultiplyLineHexOpacity);
}
