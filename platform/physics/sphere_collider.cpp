/*
 * Supplies Bullet with a sphere built from a local centre and a radius. The setters refuse bad
 * input and then call Refresh, while BuildShape checks the scaled radius again because the
 * registered fields and the object's scale do not pass through a setter.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/physics/bullet_adapter.h"

namespace physics {

const bool SphereCollider::s_registered = engine::ComponentRegistry::RegisterClass<SphereCollider, void>(
    engine::ComponentRegistry::Kind::Component, "SphereCollider",
    FieldsOf<SphereCollider>({engine::MakeField("center", &SphereCollider::m_center),
                              engine::MakeField("radius", &SphereCollider::m_radius)}));

void SphereCollider::SetCenter(engine::Vector3 value) {
    if (!std::isfinite(value.x + value.y + value.z)) {
        engine::Debug::LogError(fmt::format("SphereCollider '{0}': centre must be finite; refused", name()));
        return;
    }
    m_center = value;
    Refresh();
}

void SphereCollider::SetRadius(float value) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        engine::Debug::LogError(fmt::format("SphereCollider '{0}': radius must be above 0, not {1}; refused", name(), value));
        return;
    }
    m_radius = value;
    Refresh();
}

float SphereCollider::worldRadius() const {
    // A Bullet sphere has one radius, so the largest axis decides: 0.5 under a scale of (1, -3, 2)
    // gives 1.5.
    const engine::Vector3 scale = transform()->lossyScale();
    return m_radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(engine::Vector3 scale) {
    const float radius = m_radius * std::max({scale.x, scale.y, scale.z});
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        engine::Debug::LogError(fmt::format("SphereCollider '{0}': radius must be above 0, not {1}; left out of the world", name(), m_radius));
        return nullptr;
    }
    return std::make_unique<btSphereShape>(radius);
}

// Takes the point relative to the sphere's centre. An inside point comes back unchanged, which
// also keeps the zero vector away from normalized().
engine::Vector3 SphereCollider::LocalClosestPoint(engine::Vector3 local) const {
    const float radius = worldRadius();
    return local.sqrMagnitude() <= radius * radius ? local : local.normalized() * radius;
}

}  // namespace physics
