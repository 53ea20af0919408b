// `Rotor`: a helicopter's rotor. A driven step spins it between 576 and 1008 degrees per second by
// the speed share (clamped to 0..1); an idle one turns by itself every frame at a quarter of the
// slowest speed. A component of the vehicle template; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/vector3.h"
#include "src/core/enum_names.h"

enum class TurnAxis : std::int32_t { X = 0, Y = 1, Z = 2 };
KR_ENUM_NAMES(TurnAxis, X, Y, Z)

class Rotor : public engine::Behaviour {
public:
    // Degrees per second.
    static constexpr float MIN_SPIN_SPEED = 576.0f;
    static constexpr float MAX_SPIN_SPEED = 1008.00006f;
    static constexpr float IDLE_SPIN_RATIO = 0.25f;

    bool inverseSpinning = false;
    bool idleSpinning = false;
    TurnAxis turnOver = TurnAxis::X;
    float spinRatio = 1.0f;

    // One idle step of this frame.
    void Rotate();
    // One driven step of this frame at the speed share `value`.
    void Rotate(float value);
    engine::Vector3 GetAxisVector(TurnAxis axis) const;

protected:
    void Update() override;

private:
    void Spin(float degrees);
};
