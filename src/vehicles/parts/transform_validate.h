// `TransformValidate`: guards moving objects against invalid numbers and broken structures. As a
// component on a vehicle or a falling object it checks the position every frame, after every
// frame and every physics step: a position holding a not-a-number component goes back to the last
// valid one, the motion is cleared, and the repair is logged and reported to analytics. For the
// configured title it can check, three seconds after a spawn, that no part lies far from its
// parent, and destroys the vehicle when one does. Its static checks tell other code whether a
// rigid body, bounds or a ray hold invalid numbers. Owned by its object; main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "src/core/enum_names.h"

namespace engine {
struct Bounds;
class Ray;
}
namespace physics {
class Rigidbody;
}
namespace nav {
class NavMeshObstacle;
}

enum class TypeObjectValidate : std::int32_t { None = 0, Vehicle = 1, FallingObject = 2 };
KR_ENUM_NAMES(TypeObjectValidate, None, Vehicle, FallingObject)

class TransformValidate : public engine::Behaviour {
public:
    static constexpr float kMaxChildDistance = 15.0f;

    static bool IsNaNinRigidbody(const engine::GameObject& object, const physics::Rigidbody& rigidbody);
    static bool IsNaNinBounds(const engine::GameObject& object, const engine::Bounds& bounds);
    static bool IsNaNinRay(const engine::GameObject& object, const engine::Ray& ray);

    void CehckValidatePosition(std::string_view methodName);
    void LogFixed(std::string_view methodName, std::string_view text) const;
    // The configured title only: the structure check three seconds from now.
    void GOStructureValidation();

    TypeObjectValidate typeObjectValidate = TypeObjectValidate::None;
    engine::Vector3 lastStablePos;
    engine::Ref<physics::Rigidbody> rb;
    engine::Ref<nav::NavMeshObstacle> nmo;

protected:
    void Awake() override;
    void Update() override { CehckValidatePosition("Update"); }
    void LateUpdate() override { CehckValidatePosition("LateUpdate"); }
    void FixedUpdate() override { CehckValidatePosition("FixedUpdate"); }

private:
    engine::Routine StructureValidationAsync();
};
