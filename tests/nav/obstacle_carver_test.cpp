#include "platform/nav/obstacle_carver.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/quaternion.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh_builder.h"
#include "platform/nav/tiled_nav_mesh.h"
#include "tests/nav/test_scene.h"

namespace {

using engine::Vector3;
using nav::ObstacleShape;

// A tile's polygons as queries see them: vertices, and per polygon its corners, neighbours, flags
// and area (links depend on the order tiles were added in, so they are left out).
struct TileShape {
    std::vector<float> vertices;
    std::vector<unsigned short> polys;
    bool operator==(const TileShape&) const = default;
};
using MeshShape = std::map<std::tuple<int, int, int>, TileShape>;

void AddTileShape(const dtMeshHeader& header, const float* verts, const dtPoly* polys, MeshShape& out) {
    TileShape& tile = out[{header.x, header.y, header.layer}];
    tile.vertices.assign(verts, verts + header.vertCount * 3);
    for (int i = 0; i < header.polyCount; ++i) {
        const dtPoly& poly = polys[i];
        tile.polys.insert(tile.polys.end(), poly.verts, poly.verts + poly.vertCount);
        tile.polys.insert(tile.polys.end(), poly.neis, poly.neis + poly.vertCount);
        tile.polys.push_back(poly.flags);
        tile.polys.push_back(poly.getArea());
    }
}

MeshShape ShapeOf(const std::vector<std::vector<uint8_t>>& tiles) {
    MeshShape shape;
    for (const auto& data : tiles) {
        const auto* header = reinterpret_cast<const dtMeshHeader*>(data.data());
        const size_t headerSize = (sizeof(dtMeshHeader) + 3) & ~size_t{3};
        const size_t vertsSize = (sizeof(float) * 3 * static_cast<size_t>(header->vertCount) + 3) & ~size_t{3};
        const auto* verts = reinterpret_cast<const float*>(data.data() + headerSize);
        const auto* polys = reinterpret_cast<const dtPoly*>(data.data() + headerSize + vertsSize);
        AddTileShape(*header, verts, polys, shape);
    }
    return shape;
}

// The library's own tile cache over the same layers, carving the same obstacles: what the carver
// must build.
class ReferenceCache {
public:
    explicit ReferenceCache(const nav::NavMeshData& data) : m_data(data), m_scratch(1 << 22) {
        dtNavMeshParams meshParams{};
        dtVcopy(meshParams.orig, &data.origin.x);
        meshParams.tileWidth = meshParams.tileHeight = static_cast<float>(data.tileSize) * data.cellSize;
        meshParams.maxTiles = 256;
        meshParams.maxPolys = 1 << 14;
        m_mesh.reset(dtAllocNavMesh());
        EXPECT_TRUE(dtStatusSucceed(m_mesh->init(&meshParams)));
        dtTileCacheParams params{};
        dtVcopy(params.orig, &data.origin.x);
        params.cs = data.cellSize;
        params.ch = data.cellHeight;
        params.width = params.height = data.tileSize;
        params.walkableHeight = data.agentHeight;
        params.walkableRadius = data.agentRadius;
        params.walkableClimb = data.agentClimb;
        params.maxSimplificationError = 1.3f;
        params.maxTiles = 256;
        params.maxObstacles = 64;
        m_cache.reset(dtAllocTileCache());
        EXPECT_TRUE(dtStatusSucceed(m_cache->init(&params, &m_scratch, &m_codec, &m_flags)));
        for (const auto& layer : data.layers) {
            auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(layer.size()), DT_ALLOC_PERM));
            std::copy(layer.begin(), layer.end(), copy);
            dtCompressedTileRef ref = 0;
            EXPECT_TRUE(dtStatusSucceed(
                m_cache->addTile(copy, static_cast<int>(layer.size()), DT_COMPRESSEDTILE_FREE_DATA, &ref)));
            EXPECT_TRUE(dtStatusSucceed(m_cache->buildNavMeshTile(ref, m_mesh.get())));
        }
    }

    dtObstacleRef Add(const ObstacleShape& shape) {
        dtObstacleRef ref = 0;
        const float height = m_data.agentHeight, radius = m_data.agentRadius;
        if (shape.kind == ObstacleShape::Kind::Cylinder) {
            const Vector3 base = shape.center - Vector3{0.0f, height, 0.0f};
            m_cache->addObstacle(&base.x, shape.radius + radius, shape.height + height, &ref);
        } else {
            const Vector3 center = shape.center - Vector3{0.0f, height * 0.5f, 0.0f};
            const Vector3 half = shape.halfExtents + Vector3{radius, height * 0.5f, radius};
            m_cache->addBoxObstacle(&center.x, &half.x, shape.yawRadians, &ref);
        }
        return ref;
    }
    void Remove(dtObstacleRef ref) { m_cache->removeObstacle(ref); }
    MeshShape Apply() {
        bool upToDate = false;
        while (!upToDate) m_cache->update(0.0f, m_mesh.get(), &upToDate);
        MeshShape shape;
        const dtNavMesh* mesh = m_mesh.get();
        for (int i = 0; i < mesh->getMaxTiles(); ++i) {
            const dtMeshTile* tile = mesh->getTile(i);
            if (tile->header) AddTileShape(*tile->header, tile->verts, tile->polys, shape);
        }
        return shape;
    }

private:
    struct Free {
        void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
        void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
    };
    const nav::NavMeshData& m_data;
    nav::TileScratch m_scratch;
    nav::PlainLayerCodec m_codec;
    nav::AreaFlags m_flags;
    std::unique_ptr<dtNavMesh, Free> m_mesh;
    std::unique_ptr<dtTileCache, Free> m_cache;
};

ObstacleShape Box(Vector3 center, Vector3 half, float yaw) {
    ObstacleShape shape;
    shape.center = center;
    shape.halfExtents = half;
    shape.yawRadians = yaw;
    return shape;
}

ObstacleShape Cylinder(Vector3 base, float radius, float height) {
    ObstacleShape shape;
    shape.kind = ObstacleShape::Kind::Cylinder;
    shape.center = base;
    shape.radius = radius;
    shape.height = height;
    return shape;
}

// Ground over 3 x 3 tiles with a raised deck on it, so some tiles hold two layers.
nav::NavMeshData Baked() {
    nav::NavMeshSource source;
    source.AddBox({0.0f, -0.5f, 0.0f}, engine::Quaternion::identity(), {24.0f, 1.0f, 24.0f}, nav::NavArea::kWalkable);
    source.AddBox({2.0f, 2.5f, 2.0f}, engine::Quaternion::identity(), {8.0f, 1.0f, 8.0f}, nav::NavArea::kWalkable);
    std::string error;
    auto data = nav::BakeNavMesh(source, nav_test::TestSettings(), error);
    EXPECT_TRUE(data) << error;
    return data ? *data : nav::NavMeshData{};
}

TEST(ObstacleCarverTest, CarvesTheTilesTheLibrarysOwnTileCacheBuilds) {
    const nav::NavMeshData data = Baked();
    ASSERT_FALSE(data.layers.empty());
    std::string error;
    auto mesh = nav::TiledNavMesh::Create(data, error);
    ASSERT_TRUE(mesh) << error;
    ReferenceCache reference(data);
    ASSERT_EQ(ShapeOf(mesh->MeshTiles()), reference.Apply());

    // Each step: the obstacles that stand then, carved anew where they moved.
    const std::vector<std::vector<ObstacleShape>> steps = {
        {Box({-4.0f, 1.0f, -4.0f}, {1.5f, 1.0f, 3.0f}, 0.3f), Cylinder({4.0f, 0.0f, -6.0f}, 1.0f, 2.0f)},
        // moved across a tile edge, and turned
        {Box({-0.2f, 1.0f, -4.0f}, {1.5f, 1.0f, 3.0f}, 0.9f), Cylinder({4.0f, 0.0f, -6.0f}, 1.0f, 2.0f)},
        // moved by less than a cell: the same cells
        {Box({-0.19f, 1.0f, -4.0f}, {1.5f, 1.0f, 3.0f}, 0.9f), Cylinder({4.01f, 0.0f, -6.0f}, 1.0f, 2.0f)},
        // onto the deck, and a third across four tiles
        {Box({2.0f, 4.0f, 2.0f}, {1.0f, 1.0f, 1.0f}, 0.0f), Cylinder({4.0f, 0.0f, -6.0f}, 1.0f, 2.0f),
         Box({-4.0f, 1.0f, 4.0f}, {2.0f, 1.0f, 2.0f}, 0.7f)},
        {},
    };
    std::vector<uint32_t> handles;
    std::vector<dtObstacleRef> refs;
    for (size_t step = 0; step < steps.size(); ++step) {
        for (const uint32_t handle : handles) mesh->RemoveObstacle(handle);
        for (const dtObstacleRef ref : refs) reference.Remove(ref);
        handles.clear();
        refs.clear();
        for (const ObstacleShape& shape : steps[step]) {
            handles.push_back(mesh->AddObstacle(shape));
            refs.push_back(reference.Add(shape));
            EXPECT_NE(handles.back(), 0u);
        }
        mesh->ApplyChanges();
        EXPECT_FALSE(mesh->HasPendingChanges());
        EXPECT_EQ(ShapeOf(mesh->MeshTiles()), reference.Apply()) << "step " << step;
    }
}

// Vehicles carving again at every step as they drive and turn across tile edges and onto the
// deck: each rebuild starts from the rows its layer changed in, and must still give the tiles
// of the library's rebuild.
TEST(ObstacleCarverTest, DrivingObstaclesCarveStepByStepAsTheLibrarysTileCache) {
    const nav::NavMeshData data = Baked();
    std::string error;
    auto mesh = nav::TiledNavMesh::Create(data, error);
    ASSERT_TRUE(mesh) << error;
    ReferenceCache reference(data);
    uint32_t handles[2] = {};
    dtObstacleRef refs[2] = {};
    for (int step = 0; step < 40; ++step) {
        const float t = static_cast<float>(step) * 0.15f;
        const ObstacleShape shapes[2] = {
            Box({-9.0f + t * 2.0f, 1.0f, -3.0f + t}, {1.0f, 1.0f, 2.0f}, t * 0.4f),
            Cylinder({6.0f - t, t > 3.0f ? 3.0f : 0.0f, 5.0f - t * 1.5f}, 0.8f, 2.0f),
        };
        for (int i = 0; i < 2; ++i) {
            if (handles[i] != 0) mesh->RemoveObstacle(handles[i]);
            if (refs[i] != 0) reference.Remove(refs[i]);
            handles[i] = mesh->AddObstacle(shapes[i]);
            refs[i] = reference.Add(shapes[i]);
        }
        mesh->ApplyChanges();
        ASSERT_EQ(ShapeOf(mesh->MeshTiles()), reference.Apply()) << "step " << step;
    }
}

TEST(ObstacleCarverTest, HandlesAreRefusedWhenFullAndNeverReusedStale) {
    nav::NavMeshData data = Baked();
    data.maxObstacles = 2;
    std::string error;
    auto mesh = nav::TiledNavMesh::Create(data, error);
    ASSERT_TRUE(mesh) << error;
    const ObstacleShape crate = Box({-4.0f, 1.0f, -4.0f}, {1.0f, 1.0f, 1.0f}, 0.0f);
    const uint32_t first = mesh->AddObstacle(crate);
    const uint32_t second = mesh->AddObstacle(crate);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_EQ(mesh->AddObstacle(crate), 0u);
    mesh->RemoveObstacle(first);
    const uint32_t third = mesh->AddObstacle(crate);
    EXPECT_NE(third, 0u);
    EXPECT_NE(third, first);
    // The stale handle of the slot's last holder leaves the new one carved.
    mesh->RemoveObstacle(first);
    EXPECT_EQ(mesh->AddObstacle(crate), 0u);
    mesh->ApplyChanges();
    nav::NavMeshHit hit;
    EXPECT_FALSE(mesh->SamplePosition({-4.0f, 0.0f, -4.0f}, 0.3f, nav::NavArea::kAllAreas, hit));
}

}  // namespace
