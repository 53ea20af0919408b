// A live navigation mesh: the mesh tiles that queries walk and obstacles carve, and the query
// state. Made from baked data (its stored mesh tiles, or tiles built from its layers when it has
// none); owned by whoever loaded it (the scene's surface) and reached by queries through NavMesh.
// Obstacle changes are queued and take effect when ApplyChanges rebuilds the tiles they touch
// (ObstacleCarver). Queries write into buffers the mesh holds, so they do not allocate. Main
// thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/vector3.h"
#include "platform/nav/nav_mesh_data.h"
#include "platform/nav/nav_mesh_path.h"
#include "platform/nav/obstacle_shape.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace nav {

class NearestPolyQuery;
class ObstacleCarver;

class TiledNavMesh {
public:
    // Null with `error` set when the data does not make a mesh.
    static std::unique_ptr<TiledNavMesh> Create(const NavMeshData& data, std::string& error);
    ~TiledNavMesh();
    TiledNavMesh(const TiledNavMesh&) = delete;
    TiledNavMesh& operator=(const TiledNavMesh&) = delete;

    // The corners (at most NavMeshPath::kMaxCorners) into `corners`, which is cleared first.
    NavMeshPathStatus FindPath(engine::Vector3 from, engine::Vector3 to, int32_t areaMask,
                               std::vector<engine::Vector3>& corners);
    bool SamplePosition(engine::Vector3 point, float maxDistance, int32_t areaMask, NavMeshHit& hit);
    // The area bit of the mesh at the point (on the mesh as for a path's ends); 0 off it.
    int32_t AreaMaskAt(engine::Vector3 point);
    // True when the way along the surface is blocked before `to`; `hit` is where.
    bool Raycast(engine::Vector3 from, engine::Vector3 to, int32_t areaMask, NavMeshHit& hit);

    // A handle above 0, or 0 when the mesh holds as many obstacles as it can.
    uint32_t AddObstacle(const ObstacleShape& shape);
    void RemoveObstacle(uint32_t handle);
    bool HasPendingChanges() const;
    // Rebuilds every tile that queued obstacle changes touch, each once.
    void ApplyChanges();

    // The finished mesh tiles, for storing with the layers.
    std::vector<std::vector<uint8_t>> MeshTiles() const;
    const engine::Bounds& bounds() const { return m_bounds; }

private:
    TiledNavMesh();
    bool Init(const NavMeshData& data, std::string& error);
    // The mesh tiles made from the tile layers, as the bake does, or the ones stored with them.
    bool BuildTilesFromLayers(const NavMeshData& data, int tileBits, std::string& error);
    bool AddStoredTiles(const NavMeshData& data, std::string& error);
    void PrepareFilter(int32_t areaMask);
    int32_t AreaMaskOf(uint32_t polyRef) const;
    // The polygon nearest to `point` within the box, or 0; never looks far outside the mesh.
    uint32_t NearestPoly(engine::Vector3 point, engine::Vector3 halfExtents, engine::Vector3& nearest);

    static constexpr int kMaxPathPolys = 1024;

    dtNavMesh* m_mesh = nullptr;
    dtNavMeshQuery* m_query = nullptr;
    std::unique_ptr<dtQueryFilter> m_filter;
    std::unique_ptr<NearestPolyQuery> m_nearest;
    std::unique_ptr<ObstacleCarver> m_carver;
    engine::Bounds m_bounds;
    engine::Vector3 m_queryExtents;
    float m_agentRadius = 0.0f;
    float m_agentHeight = 0.0f;
    std::array<uint32_t, kMaxPathPolys> m_polys{};
    std::array<float, NavMeshPath::kMaxCorners * 3> m_straight{};
};

}  // namespace nav
