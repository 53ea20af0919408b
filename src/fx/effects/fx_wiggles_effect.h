// `FX_WigglesEffect`: swings its object's local position and, independently, its rotation out and
// back along their curves, each cycle to a random point within the multipliers (`useRandom`) or to
// the multipliers themselves. A component; main thread only.
#pragma once

#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "src/fx/effects/wiggle_cycle.h"

class FX_WigglesEffect : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    bool useRandom = false;
    engine::AnimationCurve curveDistance;
    engine::Vector3 distanceMultiplier;
    engine::AnimationCurve curveRotation;
    engine::Vector3 rotationMultiplier;
    float speedDistance = 1.0f;
    float speedRotation = 1.0f;

private:
    engine::Vector3 Offset(engine::Vector3 multiplier) const;

    WiggleCycle position;
    WiggleCycle rotation;
};
