/*
 * Picks or replaces one component by axis, reduces a vector to its horizontal or vertical unit
 * direction with y as the vertical, and turns points about a pivot. Vectors arrive by value, so
 * the caller's own stays unchanged.
 */
#include "src/core/vector3_extensions.h"

#include <cmath>

#include "platform/engine/quaternion.h"

namespace {

// At or below this length a direction counts as none, which also keeps `GetHorizontalIdentity`
// from dividing by zero.
constexpr float kSmallLength = 0.00001f;

}  // namespace

engine::Vector3 Vector3Extensions::SetAxes(engine::Vector3 v, Axes axis, float value) {
    switch (axis) {
        case Axes::X:
            return SetX(v, value);
        case Axes::Y:
            return SetY(v, value);
        case Axes::Z:
            return SetZ(v, value);
    }
    // Reached only when `axis` holds a number outside the three enumerators.
    return v;
}

float Vector3Extensions::GetAxes(engine::Vector3 v, Axes axis) {
    switch (axis) {
        case Axes::X:
            return v.x;
        case Axes::Y:
            return v.y;
        case Axes::Z:
            return v.z;
    }
    return 0.0f;
}

engine::Vector3 Vector3Extensions::GetHorizontalIdentity(engine::Vector3 v) {
    const float length = std::sqrt(v.x * v.x + v.z * v.z);
    if (length <= kSmallLength) return engine::Vector3::zero();
    // (3, 5, 4) has horizontal length 5 and gives (0.6, 0, 0.8).
    return {v.x / length, 0.0f, v.z / length};
}

engine::Vector3 Vector3Extensions::GetVerticalIdentity(engine::Vector3 v) {
    if (std::abs(v.y) <= kSmallLength) return engine::Vector3::zero();
    return {0.0f, v.y > 0.0f ? 1.0f : -1.0f, 0.0f};
}

engine::Vector3 Vector3Extensions::RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                          engine::Vector3 angles) {
    return pivot + engine::Quaternion::Euler(angles) * (point - pivot);
}

bool Vector3Extensions::IsNaNAny(engine::Vector3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
