/*
 * Turns centre, radius, height and direction into a Bullet capsule and answers queries about it in
 * world units. `ScaleParts` is shared by the shape builder and the queries, so both apply the
 * object's scale by the same rule. Sizes are worked out along a y axis, and `localTurn` alone lays
 * that axis onto x or z through `shapeRotation`. The setters refuse bad values before storing,
 * then have `Refresh` rebuild the shape.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/physics/bullet_adapter.h"

namespace physics {

const bool CapsuleCollider::s_registered = engine::ComponentRegistry::RegisterClass<CapsuleCollider, void>(
    engine::ComponentRegistry::Kind::Component, "CapsuleCollider",
    FieldsOf<CapsuleCollider>({engine::MakeField("center", &CapsuleCollider::m_center),
                               engine::MakeField("radius", &CapsuleCollider::m_radius),
                               engine::MakeField("height", &CapsuleCollider::m_height),
                               engine::MakeField("direction", &CapsuleCollider::m_direction)}));

namespace {

// The radius scales with the larger of the two cross axes, the height with the axis itself.
void ScaleParts(engine::Vector3 scale, int direction, float& along, float& across) {
    const float x = std::fabs(scale.x), y = std::fabs(scale.y), z = std::fabs(scale.z);
    // Scale (1, 2, 3) with direction 1 gives along 2 and across 3. A direction outside 0..2 is
    // treated as y here; `BuildShape` turns it away.
    along = direction == 0 ? x : (direction == 2 ? z : y);
    across = direction == 0 ? std::max(y, z) : (direction == 2 ? std::max(x, y) : std::max(x, z));
}

}  // namespace

void CapsuleCollider::SetCenter(engine::Vector3 value) {
    if (!std::isfinite(value.x + value.y + value.z)) {
        engine::Debug::LogError(fmt::format("CapsuleCollider '{0}': centre must be finite; refused", name()));
        return;
    }
    m_center = value;
    Refresh();
}

void CapsuleCollider::SetRadius(float value) {
    // The negated comparison is also true for NaN; infinity passes it and is caught by isfinite.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        engine::Debug::LogError(fmt::format("CapsuleCollider '{0}': radius must be above 0, not {1}; refused", name(), value));
        return;
    }
    m_radius = value;
    Refresh();
}

void CapsuleCollider::SetHeight(float value) {
    // A height below twice the radius is accepted: the segment between the end centres clamps to 0
    // and the capsule becomes a sphere.
    if (!std::isfinite(value) || value < 0.0f) {
        engine::Debug::LogError(fmt::format("CapsuleCollider '{0}': height must be finite and not negative; refused", name()));
        return;
    }
    m_height = value;
    Refresh();
}

void CapsuleCollider::SetDirection(int value) {
    if (value < 0 || value > 2) {
        engine::Debug::LogError(fmt::format("CapsuleCollider '{0}': direction is 0, 1 or 2, not {1}; refused", name(), value));
        return;
    }
    m_direction = value;
    Refresh();
}

engine::Quaternion CapsuleCollider::localTurn() const {
    // Bullet's capsule lies along y; turn it onto x or z.
    if (m_direction == 0) return engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
    // Must agree with `ScaleParts` on which direction means which axis, or the capsule would be
    // scaled along one axis and laid along another.
    if (m_direction == 2) return engine::Quaternion::Euler(90.0f, 0.0f, 0.0f);
    return engine::Quaternion::identity();
}

float CapsuleCollider::worldRadius() const {
    float along = 0.0f, across = 0.0f;
    ScaleParts(transform()->lossyScale(), m_direction, along, across);
    return m_radius * across;
}

float CapsuleCollider::worldHalfSegment() const {
    float along = 0.0f, across = 0.0f;
    ScaleParts(transform()->lossyScale(), m_direction, along, across);
    // Radius 0.5 and height 2 at scale (1, 2, 3), direction 1: 2 * 2 * 0.5 - 0.5 * 3 = 0.5.
    return std::max(0.0f, m_height * along * 0.5f - m_radius * across);
}

void CapsuleCollider::GetWorldEnds(engine::Vector3& point1, engine::Vector3& point2) const {
    // shapeRotation already includes `localTurn`, so up is the capsule's axis for each direction.
    const engine::Vector3 axis = shapeRotation() * engine::Vector3::up();
    const float half = worldHalfSegment();
    point1 = shapePosition() - axis * half;
    point2 = shapePosition() + axis * half;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(engine::Vector3 scale) {
    float along = 0.0f, across = 0.0f;
    ScaleParts(scale, m_direction, along, across);
    const float radius = m_radius * across;
    // Bullet wants the distance between the end centres, not the full height, so both end radii
    // come off.
    const float segment = std::max(0.0f, m_height * along - 2.0f * radius);
    // A zero scale across the axis makes the radius 0 and is refused here too, though the stored
    // radius is valid.
    if (!(radius > 0.0f) || !std::isfinite(radius) || !std::isfinite(segment) || m_direction < 0 || m_direction > 2) {
        engine::Debug::LogError(fmt::format("CapsuleCollider '{0}': radius must be above 0 and height finite; left out of the world", name()));
        return nullptr;
    }
    return std::make_unique<btCapsuleShape>(radius, segment);
}

engine::Vector3 CapsuleCollider::LocalClosestPoint(engine::Vector3 local) const {
    const float half = worldHalfSegment();
    const float radius = worldRadius();
    // The caller has undone the shape's turn, so the axis is y whatever m_direction says.
    const engine::Vector3 onAxis{0.0f, std::clamp(local.y, -half, half), 0.0f};
    const engine::Vector3 away = local - onAxis;
    // Past the radius test `away` cannot be zero, so it has a direction to normalize. With radius
    // 0.5 and half 0.5, (2, 0.2, 0) gives (0.5, 0.2, 0).
    return away.sqrMagnitude() <= radius * radius ? local : onAxis + away.normalized() * radius;
}

}  // namespace physics
