/*
 * `Store` splits the turn since its previous call into angle and axis, and `AngularVelocity`
 * scales it to a rate: 9 degrees over 0.02 s give about 7.85 rad/s.
 */
#include "src/vehicles/parts/clone_rotation.h"

#include "platform/engine/mathf.h"

void CloneRotation::Store(engine::Quaternion current) {
    (current * engine::Quaternion::Inverse(lastRotation)).ToAngleAxis(deltaRotationMagnitude, deltaRotationAxis);
    lastRotation = current;
}

engine::Vector3 CloneRotation::AngularVelocity(float dt) const {
    if (dt <= 0.0f) return {};
    return deltaRotationAxis * (deltaRotationMagnitude / dt * engine::Mathf::Deg2Rad);
}
