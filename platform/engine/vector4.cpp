/*
 * Computes the Vector4 results that need a square root, with w counted as a full fourth component
 * of the length.
 */
#include "platform/engine/vector4.h"

namespace engine {

Vector4 Vector4::normalized() const {
    const float mag = magnitude();
    return mag > kEpsilon ? *this / mag : zero();
}

float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 delta = target - current;
    const float sqrDist = delta.sqrMagnitude();
    // Arriving returns target itself, so repeated steps end exactly there instead of hovering
    // around it.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / Mathf::Sqrt(sqrDist) * maxDistanceDelta;
}

}  // namespace engine
