// `WiggleCycle`: one out-and-back swing of a value (a position or Euler angles) from its start to a
// target and back along a response curve, a new target each cycle. Held by value by the wiggle
// components; main thread only.
#pragma once

#include <optional>

#include "platform/engine/animation_curve.h"
#include "platform/engine/vector3.h"

struct WiggleCycle {
    engine::Vector3 start;
    engine::Vector3 target;
    float cycleStart = 0.0f;

    // The value at `now` for a cycle of `duration` seconds; nothing when the cycle is over, and
    // the caller chooses a new target.
    std::optional<engine::Vector3> ValueAt(float now, float duration, const engine::AnimationCurve& curve) const;
    void NewTarget(float now, engine::Vector3 offset);
};

// A random value in -1..1 times `scale` on each axis, from the engine's shared random source.
engine::Vector3 RandomOffset(engine::Vector3 scale);
