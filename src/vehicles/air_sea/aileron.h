// `Aileron`: a control surface of an aircraft that deflects with the turn or the pitch input, about
// its right axis (or its up axis) from the rest pose it had at start. A component of the vehicle
// template; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "src/core/enum_names.h"

enum class Steering : std::int32_t { Horizontal = 0, Vertical = 1 };
KR_ENUM_NAMES(Steering, Horizontal, Vertical)

class Aileron : public engine::Behaviour {
public:
    // Degrees of deflection per degree of the input's arc sine: full input deflects 35 degrees.
    static constexpr float STEERING_RATIO = 7.0f / 18.0f;
    // Input changes below this leave the part as it is.
    static constexpr float TURN_EPSILON = 0.01f;

    bool reverseTurning = false;
    bool turnOverY = false;
    Steering steering = Steering::Horizontal;

    // Deflects for an input of its own steering; inputs beyond ±1 count as ±1.
    void Turn(Steering input, float value);

    float storedTurningValue = 0.0f;
    engine::Quaternion defaultLocalRotation;

protected:
    void Start() override;
};
