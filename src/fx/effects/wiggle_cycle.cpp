/*
 * Computes a swing from the time alone, so the caller can sample it at any moment and starts the
 * next cycle with `NewTarget`.
 */
#include "src/fx/effects/wiggle_cycle.h"

#include "platform/engine/random.h"

std::optional<engine::Vector3> WiggleCycle::ValueAt(float now, float duration, const engine::AnimationCurve& curve) const {
    const float u = (now - cycleStart) / duration;
    if (u > 1.0f) return std::nullopt;
    const float a = curve.Evaluate(u);
    // With a linear curve, u = 0.25 and u = 0.75 both give the midpoint. A curve that is not 0.5
    // at half time makes the value jump there.
    return u < 0.5f ? engine::Vector3::Lerp(start, target, 2.0f * a)
                    : engine::Vector3::Lerp(target, start, 2.0f * (a - 0.5f));
}

void WiggleCycle::NewTarget(float now, engine::Vector3 offset) {
    cycleStart = now;
    // Measured from `start`, not the old target, so repeated cycles do not drift.
    target = start + offset;
}

engine::Vector3 RandomOffset(engine::Vector3 scale) {
    return {engine::Random::Range(-1.0f, 1.0f) * scale.x, engine::Random::Range(-1.0f, 1.0f) * scale.y,
            engine::Random::Range(-1.0f, 1.0f) * scale.z};
}
