/*
 * Plays an endless chain of scale legs. ButtonDown sets the ends of the leg, StartAnimation
 * launches the routine after the delay, and Legs moves the scale and chooses the next ends.
 */
#include "src/gui/widgets/scale_tween.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

KR_COMPONENT(ScaleTween, KR_FIELD(onDownScale), KR_FIELD(tweenDuration), KR_FIELD(startDelay));

// Has to be read before OnEnable, which writes this value back to the object.
void ScaleTween::Awake() { onUpScale = transform()->localScale(); }

void ScaleTween::OnEnable() {
    tweenTimeElapsed = 0.0f;
    internalTweenInProgress = false;
    transform()->SetLocalScale(onUpScale);
    ButtonDown();
}

void ScaleTween::ButtonDown() {
    if (tweenDuration <= 0.0f) {
        transform()->SetLocalScale(onDownScale);
        return;
    }
    transform()->SetLocalScale(onUpScale);
    tweenTargetScale = onDownScale;
    tweenStartingScale = transform()->localScale();
    // While a routine runs, a press starts no second one; the running routine picks up the new
    // ends at its next step.
    if (!internalTweenInProgress) Invoke(&ScaleTween::StartAnimation, startDelay);
}

void ScaleTween::StartAnimation() {
    // A start that comes due after the object was switched off waits for the next activation.
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(Legs());
    internalTweenInProgress = true;
}

engine::Routine ScaleTween::Legs() {
    while (true) {
        tweenTimeElapsed = 0.0f;
        // From scale 1 to 0.9 in 0.1 s, 0.05 s elapsed gives the fraction 0.5 and scale 0.95.
        while (tweenTimeElapsed < tweenDuration) {
            transform()->SetLocalScale(
                engine::Vector3::Lerp(tweenStartingScale, tweenTargetScale, tweenTimeElapsed / tweenDuration));
            co_yield engine::NextFrame{};
            tweenTimeElapsed += engine::Time::unscaledDeltaTime();
        }
        transform()->SetLocalScale(tweenTargetScale);
        internalTweenInProgress = false;
        // If the duration drops to zero meanwhile, the inner loop would no longer yield and the
        // outer one would spin forever.
        if (tweenDuration <= 0.0f) {
            transform()->SetLocalScale(onUpScale);
            co_return;
        }
        tweenTargetScale = onUpScale;
        tweenStartingScale = transform()->localScale();
        internalTweenInProgress = true;
    }
}
