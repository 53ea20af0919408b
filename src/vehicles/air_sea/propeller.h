// `Propeller`: an aircraft's propeller. The plane's animation step turns it by its speed; an idle
// one spins by itself every frame. A component of the vehicle template; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"

class Propeller : public engine::Behaviour {
public:
    // Degrees per unit of input.
    static constexpr float SPIN_RATIO = 0.8f;

    bool inverseSpinning = false;
    bool idleSpinning = false;
    // Idle input per second.
    float idleSpeed = 800.0f;
    // In the propeller's own frame.
    engine::Vector3 axis{0.0f, 0.0f, 1.0f};

    // Turns by `value` × 0.8 degrees about its axis through its own position.
    void Rotate(float value);

protected:
    void Update() override;
};
