/*
 * Finds the other side's object and transform by one rule: the body's if there is one, else the
 * collider's, else null. A hit on a child collider thus reports its body's object.
 */
#include "platform/physics/collision.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace physics {

engine::GameObject* Collision::gameObject() const {
    if (rigidbody != nullptr) return rigidbody->gameObject();
    return collider != nullptr ? collider->gameObject() : nullptr;
}

engine::Transform* Collision::transform() const {
    if (rigidbody != nullptr) return rigidbody->transform();
    return collider != nullptr ? collider->transform() : nullptr;
}

}  // namespace physics
