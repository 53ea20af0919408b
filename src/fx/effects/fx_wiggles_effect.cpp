/*
 * Drives one transform with two separate cycles, one for position and one for rotation, that share
 * only the clock. Start must run first, because it records the resting pose the cycles begin from
 * and gives each its first target. After that, each frame either applies the value a cycle yields
 * or, when it yields none, only picks the next target and leaves the transform as it was.
 */
#include "src/fx/effects/fx_wiggles_effect.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

KR_COMPONENT(FX_WigglesEffect, KR_FIELD(useRandom), KR_FIELD(curveDistance), KR_FIELD(distanceMultiplier),
             KR_FIELD(curveRotation), KR_FIELD(rotationMultiplier), KR_FIELD(speedDistance), KR_FIELD(speedRotation));

namespace {

// Keeps a zero speed from dividing by zero: such a cycle lasts a thousandth of a second.
constexpr float kShortestCycle = 0.001f;

}  // namespace

engine::Vector3 FX_WigglesEffect::Offset(engine::Vector3 multiplier) const {
    return useRandom ? RandomOffset(multiplier) : multiplier;
}

void FX_WigglesEffect::Start() {
    const float now = engine::Time::time();
    position.start = transform()->localPosition();
    position.NewTarget(now, Offset(distanceMultiplier));
    rotation.start = transform()->localEulerAngles();
    rotation.NewTarget(now, Offset(rotationMultiplier));
}

void FX_WigglesEffect::Update() {
    const float now = engine::Time::time();
    // The speed is passed as the length of the cycle, so a larger number swings more slowly, and
    // its sign is dropped: 2 and -2 both give 2.001.
    if (const auto value = position.ValueAt(now, engine::Mathf::Abs(speedDistance) + kShortestCycle, curveDistance)) {
        transform()->SetLocalPosition(*value);
    } else {
        position.NewTarget(now, Offset(distanceMultiplier));
    }
    if (const auto value = rotation.ValueAt(now, engine::Mathf::Abs(speedRotation) + kShortestCycle, curveRotation)) {
        transform()->SetEulerAngles(*value);
    } else {
        rotation.NewTarget(now, Offset(rotationMultiplier));
    }
}
