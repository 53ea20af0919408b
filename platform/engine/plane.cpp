/*
 * Builds planes from a normal or three points and intersects them with rays.
 */
#include "platform/engine/plane.h"

namespace engine {

Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal_(inNormal.normalized()), distance_(-Vector3::Dot(normal_, inPoint)) {}

Plane::Plane(Vector3 inNormal, float d) : normal_(inNormal.normalized()), distance_(d) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c)
    : normal_(Vector3::Cross(b - a, c - a).normalized()), distance_(-Vector3::Dot(normal_, a)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction(), normal_);
    // Origin (0, 5, 0) looking down at the plane y = 0 gives along -1 and toPlane -5, so enter is
    // 5: ahead, hence true.
    const float toPlane = -Vector3::Dot(ray.origin(), normal_) - distance_;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
