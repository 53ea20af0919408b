// A static triangle-mesh collider from simple mesh data: `vertices` (local space, scaled by the
// object's scale) and `triangles` (three vertex indexes each). It is always static: under a body it
// stays out of the world with an error line. Bad data (indexes out of range, a count not a multiple
// of three, invalid numbers, no triangle with an area) is refused the same way. Owned by its
// GameObject; main thread only.
#pragma once

#include <vector>

#include "platform/physics/collider.h"

class btTriangleMesh;

namespace physics {

class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    const std::vector<engine::Vector3>& vertices() const { return m_vertices; }
    const std::vector<int>& triangles() const { return m_triangles; }
    void SetMesh(std::vector<engine::Vector3> vertices, std::vector<int> triangles);

    bool AppendWorldTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(engine::Vector3 scale) override;
    bool convex() const override { return false; }

private:
    static const bool s_registered;

    std::vector<engine::Vector3> m_vertices;
    std::vector<int> m_triangles;
    std::unique_ptr<btTriangleMesh> m_mesh;
};

}  // namespace physics
