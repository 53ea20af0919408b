// Infinite plane as a unit normal and a distance: points p with Dot(normal, p) + distance = 0.
// The normal is kept unit length by every constructor. A plain value; any thread.
#pragma once

#include "platform/engine/ray.h"
#include "platform/engine/vector3.h"

namespace engine {

class Plane {
public:
    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float d);
    // Through three points; the normal follows the left-hand rule from a to b to c.
    Plane(Vector3 a, Vector3 b, Vector3 c);

    constexpr Vector3 normal() const { return normal_; }
    constexpr float distance() const { return distance_; }
    constexpr Plane flipped() const { return Plane(-normal_, -distance_, 0); }
    constexpr void Flip() { *this = flipped(); }

    // Signed: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal_, p) + distance_; }
    constexpr bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    constexpr bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    constexpr Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal_ * GetDistanceToPoint(p); }
    // True when the ray meets the plane ahead of its origin; enter is the distance along the ray,
    // negative when the plane is behind, 0 when the ray runs parallel to it.
    bool Raycast(const Ray& ray, float& enter) const;

private:
    // Already unit normal; the tag keeps it apart from the public (normal, d) constructor.
    constexpr Plane(Vector3 unitNormal, float d, int) : normal_(unitNormal), distance_(d) {}

    Vector3 normal_ = Vector3::up();
    float distance_ = 0.0f;
};

}  // namespace engine
