// `BoundsCompensate`: while enabled, the meshes of its object and children get bounds at least one
// unit high and `sizeMultiplier` times their size, so a flat model is not culled while it is seen;
// disabled, they get their plain bounds back. A component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"

class BoundsCompensate : public engine::Behaviour {
public:
    void FixBounds(bool compensate);

    void OnEnable() override { FixBounds(true); }
    void OnDisable() override { FixBounds(false); }

    float sizeMultiplier = 1.1f;
};
