// `SmartWheelZK`: a `Wheel` whose suspension ray shortens or lengthens with the time the vehicle
// has spent off the ground, through a curve of factors between 0 and 1. Owned by its object; main
// thread only.
#pragma once

#include <span>

#include "platform/engine/animation_curve.h"
#include "platform/engine/ref.h"
#include "src/vehicles/parts/wheel.h"

class SmartWheelZK : public Wheel {
public:
    void CalculateMutationLevel(float secondsWithoutGround);
    // The base length times the factor; the base length, with an error line, for a factor outside 0..1.
    float CalulateRayCastLenght() const override;

    engine::AnimationCurve mutationOverTimeWithoutGroun;
    float mutationLevel = 0.0f;
};

namespace SmartWheelZKExtensions {

void ReloadMutationLevel(std::span<const engine::Ref<SmartWheelZK>> wheels, float secondsWithoutGround);

}  // namespace SmartWheelZKExtensions
