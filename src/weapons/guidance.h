// `Guidance`: the steering step that the guided weapons share (torpedo, command-guided and
// anti-tank missiles): turn toward the aim point at a turn rate, fly straight out of a long launch
// first, face the point at once after a short one, and optionally cut a step that would overshoot
// the point. Each weapon picks its own speed, turn rate and options. Stateless; main thread only.
#pragma once

#include "platform/engine/vector3.h"

namespace engine {
class Transform;
}

namespace Guidance {

// A launch at most this far from its aim point faces the point every frame.
inline constexpr float MIN_DISTANCE_TO_TARGET = 30.0f;

// Flight distance over the distance still to go, in 0..1.
float Progress(float flightDistance, float distanceToAim);

struct Step {
    engine::Vector3 aim;
    // From the launch point to the aim point at launch.
    float launchDistance = 0.0f;
    // Degrees per second.
    float turnRate = 0.0f;
    // Units per second.
    float speed = 0.0f;
    bool targetAvailable = false;
    // Flown straight after a long launch before the weapon steers.
    float accelerationDistance = 2.5f;
    // A step that would end farther from the point than it is now becomes the step onto it.
    bool correctOvershoot = false;
    // The weapon keeps no pitch (it runs level).
    bool level = false;
};

// Turns and moves `self` for one frame of `deltaTime`; returns the length moved.
float Move(engine::Transform& self, const Step& step, float flightDistance, float deltaTime);

}  // namespace Guidance
