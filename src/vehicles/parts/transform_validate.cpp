#include "src/vehicles/parts/transform_validate.h"

#include <fmt/format.h>

#include "platform/engine/bounds.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ray.h"
#include "platform/physics/rigidbody.h"
#include "src/core/vector3_extensions.h"

namespace {

std::string Text(engine::Vector3 v) { return fmt::format("({0:.2f}, {1:.2f}, {2:.2f})", v.x, v.y, v.z); }

}  // namespace

bool TransformValidate::IsNaNinRigidbody(const engine::GameObject& object, const physics::Rigidbody& rigidbody) {
    const engine::Vector3 velocity = rigidbody.velocity();
    const engine::Vector3 angular = rigidbody.angularVelocity();
    if (!Vector3Extensions::IsNaNAny(velocity) && !Vector3Extensions::IsNaNAny(angular)) return false;
    engine::Debug::LogWarning(
        fmt::format("<color=orange>[TransformValidate][CheckNaNinRigidbody] GameObject={0}; Error rigidbody! ",
                    object.name()) +
        fmt::format("rigidbody.velocity={0}; ", Text(velocity)) +
        fmt::format("rigidbody.angularVelocity={0}; ", Text(angular)) + "</color>");
    return true;
}

bool TransformValidate::IsNaNinBounds(const engine::GameObject& object, const engine::Bounds& bounds) {
    const bool invalid = Vector3Extensions::IsNaNAny(bounds.center) || Vector3Extensions::IsNaNAny(bounds.extents) ||
                         Vector3Extensions::IsNaNAny(bounds.size()) || Vector3Extensions::IsNaNAny(bounds.max()) ||
                         Vector3Extensions::IsNaNAny(bounds.min());
    if (!invalid) return false;
    engine::Debug::LogWarning(
        fmt::format("<color=orange>[TransformValidate][IsNaNinBounds] GameObject={0}; Error bounds! ", object.name()) +
        fmt::format("bounds.center={0}; ", Text(bounds.center)) +
        fmt::format("bounds.extents={0}; ", Text(bounds.extents)) +
        fmt::format("bounds.size={0}; ", Text(bounds.size())) + fmt::format("bounds.max={0}; ", Text(bounds.max())) +
        fmt::format("bounds.min={0}; ", Text(bounds.min())) + "</color>");
    return true;
}

bool TransformValidate::IsNaNinRay(const engine::GameObject& object, const engine::Ray& ray) {
    if (!Vector3Extensions::IsNaNAny(ray.direction()) && !Vector3Extensions::IsNaNAny(ray.origin())) return false;
    engine::Debug::LogWarning(
        fmt::format("<color=orange>[TransformValidate][IsNaNinRay] GameObject={0}; Error ray! ", object.name()) +
        fmt::format("ray.direction={0}; ", Text(ray.direction())) + fmt::format("ray.origin={0}; ", Text(ray.origin())) +
        "</color>");
    return true;
}
