// `Throttle`: the three-state throttle of the layouts that have one: lower, higher and release
// controls set the static `AccelerationValue` to -1, +1 and 0. A component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class Throttle : public engine::Behaviour {
public:
    inline static float AccelerationValue = 0.0f;

    void OnLowerThrottle() { AccelerationValue = -1.0f; }
    void OnHigherThrottle() { AccelerationValue = 1.0f; }
    void OnThrottleBtnRelease() { AccelerationValue = 0.0f; }
};
