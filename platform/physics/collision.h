// A collision report as a behaviour receives it: the other side, the relative velocity of the two
// at the contact and the contact points. Valid only during the call that hands it over; the
// points live in the world's per-step buffer. Main thread only.
#pragma once

#include <span>

#include "platform/engine/vector3.h"

namespace engine {
class GameObject;
class Transform;
}

namespace physics {

class Collider;
class Rigidbody;

struct ContactPoint {
    engine::Vector3 point;
    // From the other collider towards this one.
    engine::Vector3 normal;
    // Penetration below zero.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    // Velocity of the other side minus this side's, at the first contact point.
    engine::Vector3 relativeVelocity;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::span<const ContactPoint> contacts;

    engine::GameObject* gameObject() const;
    engine::Transform* transform() const;
};

}  // namespace physics
