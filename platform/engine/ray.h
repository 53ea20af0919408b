// Half-line from an origin along a unit direction (aiming, picking, casts). The direction is kept
// normalised, so it is set through the constructor or SetDirection. A plain value; any thread.
#pragma once

#include "platform/engine/vector3.h"

namespace engine {

class Ray {
public:
    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.normalized()) {}

    constexpr Vector3 origin() const { return origin_; }
    constexpr Vector3 direction() const { return direction_; }
    constexpr void SetOrigin(Vector3 origin) { origin_ = origin; }
    void SetDirection(Vector3 direction) { direction_ = direction.normalized(); }

    constexpr Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_ = Vector3::forward();
};

}  // namespace engine
