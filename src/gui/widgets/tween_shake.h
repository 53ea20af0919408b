// `TweenShake`: a damped shake of its object's local position in x and y (depth untouched) for
// `duration` seconds: Perlin noise at full strength for the first half, fading over the second;
// random or periodic offsets fading over the last quarter. A component; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/vector3.h"
#include "src/gui/widgets/tween_base.h"

class TweenShake : public TweenBase {
public:
    enum class AnimationType : std::int32_t { Perlin = 0, Random = 1, Periodic = 2 };

    AnimationType animationType = AnimationType::Perlin;
    float duration = 0.5f;
    float speed = 5.0f;
    // Position units.
    float magnitude = 10.0f;

    void OnInit() override;
    void OnSetToInitialState() override;

protected:
    engine::Routine Animate() override;
    bool IsParametersValid() override { return duration > 0.0f; }

private:
    engine::Vector3 startPosition;
    float elapsed = 0.0f;
};
