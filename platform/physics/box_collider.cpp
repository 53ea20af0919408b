/*
 * Checks box data, builds the Bullet box and answers geometry queries about it. The setters refuse
 * bad values before storing, then call `Refresh`, which drops the old shape and puts the collider
 * back through the world if it is enabled. `BuildShape` works from the scale it is handed, while
 * the queries read the transform afresh through `worldSize`, so they can run ahead of the shape
 * the world holds.
 */
#include "platform/physics/box_collider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/physics/bullet_adapter.h"

namespace physics {

// `FieldsOf` puts the base's isTrigger and material ahead of these two, which are bound straight
// to the members and not to the setters.
const bool BoxCollider::s_registered = engine::ComponentRegistry::RegisterClass<BoxCollider, void>(
    engine::ComponentRegistry::Kind::Component, "BoxCollider",
    FieldsOf<BoxCollider>({engine::MakeField("center", &BoxCollider::m_center), engine::MakeField("size", &BoxCollider::m_size)}));

void BoxCollider::SetCenter(engine::Vector3 value) {
    // One infinite or NaN part makes the sum non-finite, so a single test covers all three.
    if (!std::isfinite(value.x + value.y + value.z)) {
        engine::Debug::LogError(fmt::format("BoxCollider '{0}': centre must be finite; refused", name()));
        return;
    }
    m_center = value;
    Refresh();
}

void BoxCollider::SetSize(engine::Vector3 value) {
    if (!std::isfinite(value.x + value.y + value.z) || value.x < 0.0f || value.y < 0.0f || value.z < 0.0f) {
        engine::Debug::LogError(fmt::format("BoxCollider '{0}': size must be finite and not negative; refused", name()));
        return;
    }
    m_size = value;
    Refresh();
}

engine::Vector3 BoxCollider::worldSize() const {
    const engine::Vector3 scale = transform()->lossyScale();
    // A mirrored scale must not give a negative side: `LocalClosestPoint` passes half of it to
    // std::clamp, which needs low <= high.
    return {std::fabs(m_size.x * scale.x), std::fabs(m_size.y * scale.y), std::fabs(m_size.z * scale.z)};
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(engine::Vector3 scale) {
    // The setter's checks are repeated on the scaled half sides, since the stored field can fill
    // m_size without `SetSize`.
    const engine::Vector3 half = engine::Vector3::Scale(m_size, scale) * 0.5f;
    if (!std::isfinite(half.x + half.y + half.z) || half.x < 0.0f || half.y < 0.0f || half.z < 0.0f) {
        engine::Debug::LogError(fmt::format("BoxCollider '{0}': size must be finite and not negative; left out of the world", name()));
        return nullptr;
    }
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    // Thin boxes keep their true size: the margin may not exceed the smallest half side.
    shape->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z})));
    return shape;
}

engine::Vector3 BoxCollider::LocalClosestPoint(engine::Vector3 local) const {
    const engine::Vector3 half = worldSize() * 0.5f;
    return {std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y), std::clamp(local.z, -half.z, half.z)};
}

bool BoxCollider::AppendWorldTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const {
    const engine::Vector3 half = worldSize() * 0.5f;
    const engine::Vector3 origin = shapePosition();
    const engine::Quaternion turn = shapeRotation();
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the sign on x, y and z, so corner 5 is +x, -y, +z. `kFaces`
        // relies on this numbering.
        const engine::Vector3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
        vertices.push_back(origin + turn * corner);
    }
    // Two triangles per face, wound clockwise seen from outside in the engine's left-handed space.
    static constexpr int kFaces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 4, 6}, {0, 6, 2},
                                          {1, 3, 7}, {1, 7, 5}, {0, 1, 5}, {0, 5, 4}, {2, 6, 7}, {2, 7, 3}};
    for (const auto& face : kFaces) {
        // `base` skips vertices already in the list: with 8 there, face 0, 2, 3 becomes 8, 10, 11.
        for (int corner : face) indices.push_back(base + corner);
    }
    return true;
}

}  // namespace physics
