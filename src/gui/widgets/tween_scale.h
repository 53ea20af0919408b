// `TweenScale`: one "wow" pulse of its object's local scale: from the scale at initialisation up
// to `tweenScale` (an absolute scale) in half of `tweenDuration`, and back in the other half.
// A component; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/vector3.h"
#include "src/gui/widgets/tween_base.h"

class TweenScale : public TweenBase {
public:
    enum class AnimationType : std::int32_t { Wow = 0 };

    AnimationType animationType = AnimationType::Wow;
    engine::Vector3 tweenScale{1.2f, 1.2f, 1.0f};
    float tweenDuration = 0.5f;

    void OnInit() override;
    void OnSetToInitialState() override;

protected:
    engine::Routine Animate() override;
    bool IsParametersValid() override { return tweenDuration > 0.0f; }

private:
    engine::Vector3 startScale;
    float tweenTimeElapsed = 0.0f;
    float tweenHalfDuration = 0.0f;
};
