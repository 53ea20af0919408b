// `PV_Splash_Logo_Wiggle`: swings its object's local position out to a random point within
// `distance` and back along `curve`, once every `speed` seconds. A component; main thread only.
#pragma once

#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "src/fx/effects/wiggle_cycle.h"

class PV_Splash_Logo_Wiggle : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::AnimationCurve curve;
    engine::Vector3 distance;
    float speed = 0.0f;

private:
    WiggleCycle cycle;
};
