/*
 * Puts an object back when its position has become not-a-number, and tests other physics values
 * for the same. The frame callbacks share CehckValidatePosition, which either remembers a valid
 * position in lastStablePos or restores the remembered one, so a repair builds on an earlier valid
 * call. GOStructureValidation is a separate path that runs when called, not from Awake, and starts
 * a routine that may destroy the object. The static checks change nothing: they log a warning and
 * return true for invalid values, leaving the reaction to the caller.
 */
#include "src/vehicles/parts/transform_validate.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/engine/bounds.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ray.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait_instructions.h"
#include "platform/nav/nav_mesh_obstacle.h"
#include "platform/physics/rigidbody.h"
#include "src/core/transform_extensions.h"
#include "src/core/vector3_extensions.h"
#include "src/data/game_data.h"
#include "src/services/base/analytics_wrapper.h"

namespace {

std::string Text(engine::Vector3 v) { return fmt::format("({0:.2f}, {1:.2f}, {2:.2f})", v.x, v.y, v.z); }

void ReportError(AnalyticsErrorType type, std::string_view method, const engine::GameObject& object,
                 std::string_view message) {
    AnalyticsWrapper::LogError(AnalyticsErrorParameters()
                                   .SetType(type)
                                   .SetScript("TransformValidate")
                                   .SetMethod(method)
                                   .SetObject(&object)
                                   .SetMessage(message));
}

// Tests each axis by itself, so the limit is a box and not a sphere: (14, 14, 14) passes although
// it is about 24 units away, while (0, -16, 0) counts as far. A not-a-number component compares
// false and does not count as far.
bool FarFromParent(engine::Vector3 local) {
    constexpr float limit = TransformValidate::kMaxChildDistance;
    return std::fabs(local.x) > limit || std::fabs(local.y) > limit || std::fabs(local.z) > limit;
}

}  // namespace

// Either component may be absent; the repair tests both references before it uses them.
void TransformValidate::Awake() {
    rb = gameObject()->GetComponent<physics::Rigidbody>();
    nmo = gameObject()->GetComponent<nav::NavMeshObstacle>();
}

void TransformValidate::CehckValidatePosition(std::string_view methodName) {
    // None switches the check off altogether, so lastStablePos is not updated either.
    if (typeObjectValidate == TypeObjectValidate::None) return;
    const engine::Vector3 position = transform()->position();
    if (!Vector3Extensions::IsNaNAny(position)) {
        // Stored on each valid call, so a repair loses at most the movement since the previous
        // check.
        lastStablePos = position;
        return;
    }
    transform()->SetPosition(lastStablePos);
    if (physics::Rigidbody* body = rb.Get()) {
        // Velocities that are themselves not-a-number would spoil the restored position again at
        // the next physics step, so the body restarts from rest.
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->ResetInertiaTensor();
    }
    if (nav::NavMeshObstacle* obstacle = nmo.Get()) obstacle->velocity = {};
    // This is the last write of the repair, so the stable position stands whatever the resets
    // above did to the transform.
    transform()->SetPosition(lastStablePos);
    // methodName tells which callback caught the bad position, which helps to tell a physics cause
    // from a script cause.
    LogFixed(methodName, "Error transform position; Name Object=" + gameObject()->name());
    ReportError(AnalyticsErrorType::AABB, methodName, *gameObject(),
                fmt::format("Error transform position; (Type object={0})", EnumNames::Name(typeObjectValidate)));
}

void TransformValidate::LogFixed(std::string_view methodName, std::string_view text) const {
    engine::Debug::LogWarning(fmt::format("<color=orange>[Effects of errors are fixed][TransformValidate][{0}]({1}) {2}</color>",
                                          methodName, EnumNames::Name(typeObjectValidate), text));
}

void TransformValidate::GOStructureValidation() {
    if (GameData::IsGame(Game::Ugrastan)) StartRoutine(StructureValidationAsync());
}

engine::Routine TransformValidate::StructureValidationAsync() {
    co_yield engine::WaitSeconds{3.0f};
    // The list is taken after the wait, so parts attached during those three seconds are checked
    // as well.
    const auto all = TransformExtensions::GetAllChildrenRecursively(*transform());
    // Starts at 1, so the first entry of the list is not judged.
    for (std::size_t i = 1; i < all.size(); ++i) {
        const engine::Vector3 local = all[i]->localPosition();
        if (!FarFromParent(local)) continue;
        const std::string& child = all[i]->gameObject()->name();
        LogFixed("GOStructureValidation",
                 fmt::format("Error of gameobject structure; Name Object={0}; Child name={1}; Child local position={2}",
                             gameObject()->name(), child, Text(local)));
        ReportError(AnalyticsErrorType::Instantiate, "GOStructureValidation", *gameObject(),
                    fmt::format("Error of gameobject structure; (Type object={0}); Child name={1}; Child local position={2}",
                                EnumNames::Name(typeObjectValidate), child, Text(local)));
        // The whole object goes, not just the stray child, and the routine ends at the first one
        // found, so a single run reports one child at most.
        engine::Object::Destroy(gameObject());
        co_return;
    }
}

bool TransformValidate::IsNaNinRigidbody(const engine::GameObject& object, const physics::Rigidbody& rigidbody) {
    const engine::Vector3 velocity = rigidbody.velocity();
    const engine::Vector3 angular = rigidbody.angularVelocity();
    // One bad component in either vector is enough for a warning and a true result.
    if (!Vector3Extensions::IsNaNAny(velocity) && !Vector3Extensions::IsNaNAny(angular)) return false;
    engine::Debug::LogWarning(
        fmt::format("<color=orange>[TransformValidate][CheckNaNinRigidbody] GameObject={0}; Error rigidbody! ",
                    object.name()) +
        fmt::format("rigidbody.velocity={0}; ", Text(velocity)) +
        fmt::format("rigidbody.angularVelocity={0}; ", Text(angular)) + "</color>");
    return true;
}

bool TransformValidate::IsNaNinBounds(const engine::GameObject& object, const engine::Bounds& bounds) {
    // The derived values are tested as well as the stored ones, because infinite parts can pass
    // the first two tests and still give not-a-number when combined, as infinity minus infinity
    // does.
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
    // A true result means the ray should not be cast as it is; nothing is repaired here and
    // nothing goes to analytics.
    if (!Vector3Extensions::IsNaNAny(ray.direction()) && !Vector3Extensions::IsNaNAny(ray.origin())) return false;
    engine::Debug::LogWarning(
        fmt::format("<color=orange>[TransformValidate][IsNaNinRay] GameObject={0}; Error ray! ", object.name()) +
        fmt::format("ray.direction={0}; ", Text(ray.direction())) + fmt::format("ray.origin={0}; ", Text(ray.origin())) +
        "</color>");
    return true;
}

KR_COMPONENT(TransformValidate, KR_FIELD(typeObjectValidate));
