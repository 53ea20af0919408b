// `FallingObject`: an object held still (a kinematic body of mass 300) until something hits it
// faster than 5 units per second, when it starts to fall under physics. A component on an object
// with a rigid body; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"

class FallingObject : public engine::Behaviour {
public:
    static constexpr std::int32_t RELATIVE_VELOCITY_THRESHOLD = 5;
    static constexpr float DEFAULT_MASS = 300.0f;

    void Start() override;
    void OnCollisionEnter(const physics::Collision& collision) override;
};
