// `AxleInfo`: one axle of a wheel-collider vehicle: its left and right wheels and how the
// controller drives, steers and sets them up. A record on the vehicle's template; main thread only.
#pragma once

#include "platform/engine/ref.h"

class WheelUG;

struct AxleInfo {
    engine::Ref<WheelUG> leftWheel;
    engine::Ref<WheelUG> rightWheel;
    bool motor = false;
    bool steering = false;
    float steerQualifier = 1.0f;
    bool limitVisualAngle = false;
    float maxVisualAngle = 90.0f;
    float suspensionHeight = 0.3f;
    float forwardGrip = 2.0f;
    float sideGrip = 1.5f;
};
