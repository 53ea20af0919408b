#include "platform/engine/bounds.h"

namespace engine {

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slabs: the ray is inside the box between the latest entry and the earliest exit over the axes.
    const Vector3 lo = min(), hi = max();
    const Vector3 o = ray.origin(), d = ray.direction();
    float enter = Mathf::NegativeInfinity;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (Mathf::Abs(d[axis]) < 1e-8f) {
            // Parallel to this slab: inside it for all t, or never.
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis];
        float t2 = (hi[axis] - o[axis]) / d[axis];
        if (t1 > t2) {
            const float swap = t1;
            t1 = t2;
            t2 = swap;
        }
        enter = Mathf::Max(enter, t1);
        exit = Mathf::Min(exit, t2);
        if (enter > exit) return false;
    }
    // A ray with no direction never enters, a box wholly behind the origin is missed, and the
    // negated tests also turn away NaN.
    if (!(exit >= 0.0f) || !(enter > Mathf::NegativeInfinity)) return false;
    distance = enter;
    return true;
}

}  // namespace engine
