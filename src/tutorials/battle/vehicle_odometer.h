// `tutorials::VehicleOdometer`: the measure of the lessons' goals: every frame it samples the
// vehicle's transform and adds the distance from the last sample, until the sum reaches the goal.
// A routine run nested in a lesson's check; main thread only.
#pragma once

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"

namespace tutorials {

// `reached` is set once the sum reaches `goal`; it stays false when the vehicle goes first.
template <class Sample, class Distance>
engine::Routine VehicleOdometer(engine::Ref<engine::Transform> vehicle, float goal, Sample sample, Distance distance,
                                bool& reached) {
    if (!vehicle) co_return;
    auto last = sample(*vehicle);
    float sum = 0.0f;
    while (sum < goal) {
        co_yield engine::NextFrame{};
        if (!vehicle) co_return;
        const auto now = sample(*vehicle);
        sum += distance(last, now);
        last = now;
    }
    reached = true;
}

}  // namespace tutorials
