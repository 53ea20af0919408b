// `ScaleTween`: the press feedback of a button: on `ButtonDown` (and on activation) the object
// shrinks to `onDownScale` in `tweenDuration` and grows back to its resting scale, then legs keep
// holding it there while the component is active. It runs on the interface's unscaled frame time,
// so a press animates also while the game is paused. A component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"

class ScaleTween : public engine::Behaviour {
public:
    // The resting scale, taken from the object when the component is created.
    engine::Vector3 onUpScale;
    engine::Vector3 onDownScale{0.9f, 0.9f, 0.9f};
    float tweenDuration = 0.1f;
    float startDelay = 0.0f;

    // Bound to a control's press in the scene.
    void ButtonDown();
    // Starts one leg; called after the start delay.
    void StartAnimation();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Legs();

    bool internalTweenInProgress = false;
    engine::Vector3 tweenTargetScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 tweenStartingScale{1.0f, 1.0f, 1.0f};
    float tweenTimeElapsed = 0.0f;
};
