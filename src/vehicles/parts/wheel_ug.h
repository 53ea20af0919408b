// `WheelUG`: a wheel of the configured title's ground vehicles. On the client that drives the
// vehicle its physics wheel collider carries the vehicle; elsewhere the collider is off. Owned by
// its object; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace physics {
class WheelCollider;
}

class WheelUG : public engine::Behaviour {
public:
    engine::Ref<physics::WheelCollider> col;
    engine::Ref<engine::Transform> wheel;
    float maxVisualAngle = 50.0f;
    bool limitVisualAngle = false;
    bool isSteering = false;
};
