/*
 * Resolves a hit's body and transform through its collider, looked up afresh on each call and null
 * when no collider is held.
 */
#include "platform/physics/raycast_hit.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace physics {

Rigidbody* RaycastHit::rigidbody() const { return collider != nullptr ? collider->attachedRigidbody() : nullptr; }

engine::Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody()) return body->transform();
    return collider != nullptr ? collider->transform() : nullptr;
}

}  // namespace physics
