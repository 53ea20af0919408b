// `ParticleBreaker`: makes its object's particle system emit in bursts, alternating work and
// silence, each wait its base time times a factor drawn between `randomizeRatio` and 1. Runs from
// waking until its object is deactivated or destroyed. A component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"

class ParticleBreaker : public engine::Behaviour {
public:
    void Awake() override;

    float workTime = 0.0f;
    float silenceTime = 0.0f;
    float randomizeRatio = 1.0f;

private:
    engine::Routine Breaking();
    float Randomized(float seconds) const;
};
