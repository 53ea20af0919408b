/*
 * Alternates the objects between on and off by counting frame time against the current phase's
 * limit. The state flag picks both the counter and the limit, so a switch also starts the other
 * phase.
 */
#include "src/gui/widgets/tween_blink.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/time.h"

KR_DERIVED_COMPONENT(TweenBlink, TweenBase, KR_FIELD(showingTime), KR_FIELD(pauseTime), KR_FIELD(objectsToAnimate),
                     KR_FIELD(stateOnAwake));

void TweenBlink::SetState(bool value) {
    state = value;
    m_activity.Set(objectsToAnimate, value);
}

bool TweenBlink::IsParametersValid() { return showingTime > 0.0f && pauseTime > 0.0f && !objectsToAnimate.empty(); }

engine::Routine TweenBlink::Animate() {
    tweenInProgress = true;
    showingTimeCounter = 0.0f;
    pauseTimeCounter = 0.0f;
    SetState(true);
    while (tweenInProgress) {
        float& counter = state ? showingTimeCounter : pauseTimeCounter;
        const float limit = state ? showingTime : pauseTime;
        // The switching frame adds no time: with a limit of 0.5 and frames of 0.25 s, two frames
        // count and the third switches.
        if (counter >= limit) {
            counter = 0.0f;
            SetState(!state);
        } else {
            counter += engine::Time::deltaTime();
        }
        co_yield engine::NextFrame{};
    }
    if (setToInitialStateAtStop) OnSetToInitialState();
}
