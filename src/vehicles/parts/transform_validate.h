// `TransformValidate`: guards moving objects against invalid numbers. Its static checks tell other
// code whether a rigid body, bounds or a ray hold a not-a-number component, with a warning listing
// the values. Main thread only.
#pragma once

namespace engine {
class GameObject;
struct Bounds;
class Ray;
}
namespace physics {
class Rigidbody;
}

class TransformValidate {
public:
    static bool IsNaNinRigidbody(const engine::GameObject& object, const physics::Rigidbody& rigidbody);
    static bool IsNaNinBounds(const engine::GameObject& object, const engine::Bounds& bounds);
    static bool IsNaNinRay(const engine::GameObject& object, const engine::Ray& ray);
};
