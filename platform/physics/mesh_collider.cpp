/*
 * Builds a static triangle shape from stored vertices and indexes, and hands the same triangles
 * out in world space. `SetMesh` stores without checking; `BuildShape` does the checking when the
 * shape is made and refuses the whole mesh on a bad index or number. `AppendWorldTriangles` reads
 * the stored lists rather than the Bullet shape, so it also works while the collider is out of the
 * world.
 */
#include "platform/physics/mesh_collider.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/physics/bullet_adapter.h"

namespace physics {

const bool MeshCollider::s_registered = engine::ComponentRegistry::RegisterClass<MeshCollider, void>(
    engine::ComponentRegistry::Kind::Component, "MeshCollider",
    FieldsOf<MeshCollider>({engine::MakeField("vertices", &MeshCollider::m_vertices),
                            engine::MakeField("triangles", &MeshCollider::m_triangles)}));

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<engine::Vector3> vertices, std::vector<int> triangles) {
    m_vertices = std::move(vertices);
    m_triangles = std::move(triangles);
    // Both lists are replaced before the rebuild, so new indexes are never checked against old
    // vertices.
    Refresh();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(engine::Vector3 scale) {
    auto refuse = [&](std::string_view why) {
        engine::Debug::LogError(fmt::format("MeshCollider '{0}': {1}; left out of the world", name(), why));
        return nullptr;
    };
    // No mesh yet: out of the world without complaint until one is given.
    if (m_triangles.empty() && m_vertices.empty()) return nullptr;
    if (m_triangles.empty() || m_triangles.size() % 3 != 0) return refuse("the triangle list must hold a multiple of three indexes");
    for (const engine::Vector3& v : m_vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return refuse("a vertex holds an invalid number");
    }
    const int count = static_cast<int>(m_vertices.size());
    auto mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i < m_triangles.size(); i += 3) {
        const int a = m_triangles[i], b = m_triangles[i + 1], c = m_triangles[i + 2];
        // Must come before the vertex reads below. With 4 vertices, 0 to 3 pass and 4 is refused;
        // the half-built mesh is then freed and m_mesh stays as it was.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            return refuse(fmt::format("triangle {0} names a vertex outside 0..{1}", i / 3, count - 1));
        }
        // Scaled before the area test, so that the final size is judged: a triangle with two
        // perpendicular sides of 1 at scale 0.0001 has a squared cross product of about 1e-16 and
        // is dropped.
        const engine::Vector3 pa = engine::Vector3::Scale(m_vertices[a], scale);
        const engine::Vector3 pb = engine::Vector3::Scale(m_vertices[b], scale);
        const engine::Vector3 pc = engine::Vector3::Scale(m_vertices[c], scale);
        // Triangles without an area have no face to touch.
        if (engine::Vector3::Cross(pb - pa, pc - pa).sqrMagnitude() <= 1e-12f) continue;
        mesh->addTriangle(ToBt(pa), ToBt(pb), ToBt(pc), false);
    }
    // Reached when the area test has skipped each triangle; checked before Bullet builds its tree
    // over the mesh.
    if (mesh->getNumTriangles() == 0) return refuse("no triangle has an area");
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    // Bullet's shape keeps a plain pointer to the mesh, so m_mesh has to own it for as long as the
    // shape lives. Moving the unique_ptr leaves the mesh at the same address.
    m_mesh = std::move(mesh);
    return shape;
}

bool MeshCollider::AppendWorldTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const {
    const int base = static_cast<int>(vertices.size());
    const int count = static_cast<int>(m_vertices.size());
    for (const engine::Vector3& v : m_vertices) vertices.push_back(transform()->TransformPoint(v));
    // Adding 2 on the left avoids the unsigned wrap that size() - 2 would give on an empty list,
    // and ignores one or two leftover indexes.
    for (size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
        const int a = m_triangles[i], b = m_triangles[i + 1], c = m_triangles[i + 2];
        // Bad triangles are skipped singly here, because this path does not depend on `BuildShape`
        // having accepted the mesh.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        // Each vertex was appended, used or not, so a plain offset holds: with 10 already in the
        // list, index 2 becomes 12.
        indices.push_back(base + a);
        indices.push_back(base + b);
        indices.push_back(base + c);
    }
    return true;
}

}  // namespace physics
