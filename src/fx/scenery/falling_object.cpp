/*
 * Start freezes the body, if there is one, and a hard enough collision hands it back to physics.
 */
#include "src/fx/scenery/falling_object.h"

#include "platform/engine/component_registry.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

KR_COMPONENT(FallingObject);

void FallingObject::Start() {
    if (auto* body = GetComponent<physics::Rigidbody>()) {
        body->SetIsKinematic(true);
        body->SetMass(DEFAULT_MASS);
    }
}

void FallingObject::OnCollisionEnter(const physics::Collision& collision) {
    // A relative speed of exactly 5 still returns here; 5.1 releases the body.
    if (collision.relativeVelocity.magnitude() <= static_cast<float>(RELATIVE_VELOCITY_THRESHOLD)) return;
    if (auto* body = GetComponent<physics::Rigidbody>()) body->SetIsKinematic(false);
}
