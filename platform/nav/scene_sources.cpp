/*
 * Hands the shapes of scene components to a NavMeshSource in world space, passing on its result
 * and error as they come.
 */
#include "platform/nav/scene_sources.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_mesh_source.h"

namespace nav {

bool NavMeshSourceMesh::AddTo(NavMeshSource& source, std::string* error) const {
    std::vector<engine::Vector3> world;
    world.reserve(vertices.size());
    for (const engine::Vector3& v : vertices) world.push_back(transform()->TransformPoint(v));
    return source.AddTriangles(world, triangles, area, error);
}

bool NavMeshSourceBox::AddTo(NavMeshSource& source, std::string* error) const {
    const engine::Transform* t = transform();
    // A size of (2, 1, 1) under a scale of (3, 1, 1) goes over as (6, 1, 1), with the rotation
    // given apart.
    return source.AddBox(t->TransformPoint(center), t->rotation(), engine::Vector3::Scale(size, t->lossyScale()), area,
                         error);
}

KR_COMPONENT(NavMeshSourceMesh, KR_FIELD(vertices), KR_FIELD(triangles), KR_FIELD(area));
KR_COMPONENT(NavMeshSourceBox, KR_FIELD(center), KR_FIELD(size), KR_FIELD(area));

}  // namespace nav
