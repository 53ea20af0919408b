/*
 * Moves the object's scale along two straight interpolations, out and back. The start scale and
 * the half duration are taken once at initialisation, so later changes to either source do not
 * reach the animation.
 */
#include "src/gui/widgets/tween_scale.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

KR_DERIVED_COMPONENT(TweenScale, TweenBase, KR_FIELD(animationType), KR_FIELD(tweenScale), KR_FIELD(tweenDuration));

void TweenScale::OnInit() {
    startScale = transform()->localScale();
    tweenHalfDuration = tweenDuration * 0.5f;
}

void TweenScale::OnSetToInitialState() { transform()->SetLocalScale(startScale); }

engine::Routine TweenScale::Animate() {
    tweenTimeElapsed = 0.0f;
    tweenInProgress = true;
    if (animationType == AnimationType::Wow) {
        while (tweenInProgress && tweenTimeElapsed < tweenHalfDuration) {
            transform()->SetLocalScale(engine::Vector3::Lerp(startScale, tweenScale, tweenTimeElapsed / tweenHalfDuration));
            co_yield engine::NextFrame{};
            // Added after the yield, so each half opens at fraction 0: a half of 0.25 s with
            // frames of 0.1 s applies 0, 0.4 and 0.8.
            tweenTimeElapsed += engine::Time::deltaTime();
        }
        tweenTimeElapsed = 0.0f;
        while (tweenInProgress && tweenTimeElapsed < tweenHalfDuration) {
            transform()->SetLocalScale(engine::Vector3::Lerp(tweenScale, startScale, tweenTimeElapsed / tweenHalfDuration));
            co_yield engine::NextFrame{};
            tweenTimeElapsed += engine::Time::deltaTime();
        }
    }
    // The loops end before applying fraction 1, so the exact start scale is set here.
    if (setToInitialStateAtStop) transform()->SetLocalScale(startScale);
    tweenInProgress = false;
}
