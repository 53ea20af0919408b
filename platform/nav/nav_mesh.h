// The queries of the navigation mesh that the scene has loaded: paths between two points over a
// set of areas, the nearest point on the mesh, rays along its surface and the area at a point.
// Without a mesh, or for points that are not numbers or lie off it, a query finds nothing. The
// scene's surface sets the mesh; carving obstacles register here and are carved by the mesh's
// fixed step. Process-wide; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/vector3.h"
#include "platform/nav/nav_mesh_path.h"

namespace nav {

class NavMeshObstacle;
class TiledNavMesh;

class NavMesh {
public:
    // Fills `path` (status and corners); true when a path was found, complete or partial. A point
    // counts as on the mesh within twice the agent's radius across and its height up or down.
    static bool CalculatePath(engine::Vector3 from, engine::Vector3 to, int32_t areaMask, NavMeshPath& path);
    // The point of the mesh nearest to `point` within `maxDistance`; false when there is none.
    static bool SamplePosition(engine::Vector3 point, NavMeshHit& hit, float maxDistance, int32_t areaMask);
    // Walks from `from` (taken onto the mesh) towards `to` along the surface; true when an edge of
    // the areas stops it first, `hit` then holding where. A start off the mesh stops at once.
    static bool Raycast(engine::Vector3 from, engine::Vector3 to, NavMeshHit& hit, int32_t areaMask);
    // The area index of the mesh at the point (as on-mesh for a path's ends); -1 off the mesh.
    static int AreaAt(engine::Vector3 point);

    // The mesh queries use; null for none. Setting another one forgets what was carved in the old.
    static TiledNavMesh* Active();
    static void SetActive(TiledNavMesh* mesh);

    // Once per fixed step: carves obstacles that appeared, moved past their threshold or became
    // stationary, uncarves those that started moving, in one batch.
    static void StepObstacles(float deltaTime);
    // Rebuilds the tiles of changes queued since the last step (obstacles switched off and on).
    static void ApplyObstacleChanges();

private:
    friend class NavMeshObstacle;
    static void Register(NavMeshObstacle& obstacle);
    static void Unregister(NavMeshObstacle& obstacle);
};

}  // namespace nav
