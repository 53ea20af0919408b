// What a ray, sphere or capsule cast found. The pointers are the live collider and its body at the
// time of the query; hold an engine::Ref to keep one across frames. Main thread only.
#pragma once

#include "platform/engine/vector3.h"

namespace engine {
class Transform;
}

namespace physics {

class Collider;
class Rigidbody;

struct RaycastHit {
    engine::Vector3 point;
    engine::Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    // The body the collider belongs to, null for a static collider.
    Rigidbody* rigidbody() const;
    // The body's transform when there is a body, else the collider's.
    engine::Transform* transform() const;
};

}  // namespace physics
