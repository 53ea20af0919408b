#include "platform/nav/obstacle_carver.h"

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/quaternion.h"
#include "platform/nav/detour_adapters.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/nav_mesh_builder.h"
#include "platform/nav/tiled_nav_mesh.h"
#include "tests/nav/test_scene.h"

namespace {

constexpr int kRandomRounds = 200;

using engine::Vector3;
using nav::ObstacleShape;

// A mesh tile's parts as its bytes hold them.
struct TileView {
    const dtMeshHeader* header;
    const float* verts;
    const dtPoly* polys;
};

TileView ViewOf(const std::vector<uint8_t>& data) {
    const auto* header = reinterpret_cast<const dtMeshHeader*>(data.data());
    const size_t headerSize = (sizeof(dtMeshHeader) + 3) & ~size_t{3};
    const size_t vertsSize = (sizeof(float) * 3 * static_cast<size_t>(header->vertCount) + 3) & ~size_t{3};
    return {header, reinterpret_cast<const float*>(data.data() + headerSize),
            reinterpret_cast<const dtPoly*>(data.data() + headerSize + vertsSize)};
}

// A tile's polygons as queries see them: vertices, and per polygon its corners, neighbours, flags
// and area (links depend on the order tiles were added in, so they are left out).
struct TileShape {
    std::vector<float> vertices;
    std::vector<unsigned short> polys;
    bool operator==(const TileShape&) const = default;
};
using MeshShape = std::map<std::tuple<int, int, int>, TileShape>;

MeshShape ShapeOf(const nav::TiledNavMesh& mesh) {
    MeshShape shape;
    for (const auto& data : mesh.MeshTiles()) {
        const TileView tile = ViewOf(data);
        TileShape& out = shape[{tile.header->x, tile.header->y, tile.header->layer}];
        out.vertices.assign(tile.verts, tile.verts + tile.header->vertCount * 3);
        for (int i = 0; i < tile.header->polyCount; ++i) {
            const dtPoly& poly = tile.polys[i];
            out.polys.insert(out.polys.end(), poly.verts, poly.verts + poly.vertCount);
            out.polys.insert(out.polys.end(), poly.neis, poly.neis + poly.vertCount);
            out.polys.push_back(poly.flags);
            out.polys.push_back(poly.getArea());
        }
    }
    return shape;
}

float Cross2(const float* a, const float* b, float px, float pz) {
    return (b[0] - a[0]) * (pz - a[2]) - (b[2] - a[2]) * (px - a[0]);
}

bool PolyHolds(const TileView& tile, const dtPoly& poly, float x, float z) {
    float area = 0.0f;
    for (int k = 0; k < poly.vertCount; ++k) {
        const float* a = &tile.verts[poly.verts[k] * 3];
        const float* b = &tile.verts[poly.verts[(k + 1) % poly.vertCount] * 3];
        area += a[0] * b[2] - b[0] * a[2];
    }
    for (int k = 0; k < poly.vertCount; ++k) {
        const float* a = &tile.verts[poly.verts[k] * 3];
        const float* b = &tile.verts[poly.verts[(k + 1) % poly.vertCount] * 3];
        if (Cross2(a, b, x, z) * (area > 0.0f ? 1.0f : -1.0f) < 0.0f) return false;
    }
    return true;
}

int PolyAt(const TileView& tile, float x, float z) {
    for (int i = 0; i < tile.header->polyCount; ++i) {
        if (PolyHolds(tile, tile.polys[i], x, z)) return i;
    }
    return -1;
}

bool Linked(const TileView& tile, int a, int b) {
    const dtPoly& poly = tile.polys[a];
    for (int k = 0; k < poly.vertCount; ++k) {
        if (poly.neis[k] == b + 1) return true;
    }
    return false;
}

// Every neighbour a polygon names names it back across the same two vertices, and every wall
// borders ground of no other polygon of its tile, unless the baked tile had a wall there too (a
// cut that lost its neighbour would).
void ExpectWellFormed(const nav::TiledNavMesh& mesh, const nav::TiledNavMesh& baked) {
    const std::vector<std::vector<uint8_t>> bakedTiles = baked.MeshTiles();
    std::map<std::tuple<int, int, int>, TileView> bakedAt;
    for (const auto& data : bakedTiles) {
        const TileView view = ViewOf(data);
        bakedAt.emplace(std::make_tuple(view.header->x, view.header->y, view.header->layer), view);
    }
    for (const auto& data : mesh.MeshTiles()) {
        const TileView tile = ViewOf(data);
        const TileView& before = bakedAt.at({tile.header->x, tile.header->y, tile.header->layer});
        for (int i = 0; i < tile.header->polyCount; ++i) {
            const dtPoly& poly = tile.polys[i];
            float area = 0.0f;
            for (int k = 0; k < poly.vertCount; ++k) {
                const float* a = &tile.verts[poly.verts[k] * 3];
                const float* b = &tile.verts[poly.verts[(k + 1) % poly.vertCount] * 3];
                area += a[0] * b[2] - b[0] * a[2];
            }
            const float outward = area > 0.0f ? 1.0f : -1.0f;
            for (int k = 0; k < poly.vertCount; ++k) {
                const unsigned short a = poly.verts[k], b = poly.verts[(k + 1) % poly.vertCount];
                const unsigned short nei = poly.neis[k];
                if (nei & DT_EXT_LINK) continue;
                if (nei != 0) {
                    const dtPoly& other = tile.polys[nei - 1];
                    bool back = false;
                    for (int j = 0; j < other.vertCount; ++j) {
                        back |= other.verts[j] == b && other.verts[(j + 1) % other.vertCount] == a &&
                                other.neis[j] == i + 1;
                    }
                    EXPECT_TRUE(back) << "tile " << tile.header->x << "," << tile.header->y << " polygon " << i;
                    continue;
                }
                const float* va = &tile.verts[a * 3];
                const float* vb = &tile.verts[b * 3];
                const float ex = vb[0] - va[0], ez = vb[2] - va[2], length = std::hypot(ex, ez);
                if (length < 0.1f) continue;
                const float nx = outward * ez / length, nz = -outward * ex / length;
                const float mx = (va[0] + vb[0]) * 0.5f, mz = (va[2] + vb[2]) * 0.5f;
                const float px = mx + nx * 0.03f, pz = mz + nz * 0.03f;
                const int inner = PolyAt(before, mx - nx * 0.03f, mz - nz * 0.03f), outer = PolyAt(before, px, pz);
                if (inner != outer && (inner < 0 || outer < 0 || !Linked(before, inner, outer))) continue;
                for (int j = 0; j < tile.header->polyCount; ++j) {
                    if (j == i) continue;
                    EXPECT_FALSE(PolyHolds(tile, tile.polys[j], px, pz))
                        << "tile " << tile.header->x << "," << tile.header->y << ": the wall of polygon " << i
                        << " at " << px << "," << pz << " borders polygon " << j;
                }
            }
        }
    }
}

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

// How far (x, z) lies inside the shape widened by the agent's radius (negative: outside). A box is
// turned as the engine turns an object by that yaw. A cylinder's outline may reach up to the
// polygon round its circle, so points inside the circle count as inside and points outside the
// polygon as outside.
float Depth(const ObstacleShape& shape, float agentRadius, float x, float z, bool outer) {
    const float dx = x - shape.center.x, dz = z - shape.center.z;
    if (shape.kind == ObstacleShape::Kind::Cylinder) {
        const float reach = (shape.radius + agentRadius) / (outer ? std::cos(3.14159265f / 8.0f) : 1.0f);
        return reach - std::hypot(dx, dz);
    }
    const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, shape.yawRadians * 57.2957795f, 0.0f);
    const Vector3 local = engine::Quaternion::Inverse(turn) * Vector3{dx, 0.0f, dz};
    return std::min(shape.halfExtents.x + agentRadius - std::fabs(local.x),
                    shape.halfExtents.z + agentRadius - std::fabs(local.z));
}

// Whether the shape blocks a floor at height y: from the agent's height below its foot to its top.
bool Reaches(const ObstacleShape& shape, float agentHeight, float y) {
    const float bottom = shape.kind == ObstacleShape::Kind::Cylinder ? shape.center.y : shape.center.y - shape.halfExtents.y;
    const float top = shape.kind == ObstacleShape::Kind::Cylinder ? shape.center.y + shape.height
                                                                 : shape.center.y + shape.halfExtents.y;
    return y >= bottom - agentHeight && y <= top;
}

// Around each shape, on the ground and the deck: a floor point well inside a shape that reaches
// it is off the carved mesh; one of the baked mesh well outside every shape that reaches it is
// still on it.
void ExpectCarvedRound(nav::TiledNavMesh& carved, nav::TiledNavMesh& baked, const nav::NavMeshData& data,
                       const std::vector<ObstacleShape>& shapes) {
    constexpr float kMargin = 0.15f;
    for (const ObstacleShape& around : shapes) {
        const float reach = std::max({around.halfExtents.x, around.halfExtents.z, around.radius}) * 1.5f + 1.5f;
        for (float x = around.center.x - reach; x <= around.center.x + reach; x += 0.25f) {
            for (float z = around.center.z - reach; z <= around.center.z + reach; z += 0.25f) {
                for (const float level : {0.0f, 3.0f}) {
                    nav::NavMeshHit floor;
                    if (!baked.SamplePosition({x, level, z}, 0.6f, nav::NavArea::kAllAreas, floor) ||
                        std::hypot(floor.position.x - x, floor.position.z - z) > 1e-3f) {
                        continue;
                    }
                    bool inside = false, near = false;
                    for (const ObstacleShape& shape : shapes) {
                        if (!Reaches(shape, data.agentHeight, floor.position.y)) continue;
                        inside |= Depth(shape, data.agentRadius, x, z, false) > kMargin;
                        near |= Depth(shape, data.agentRadius, x, z, true) > -kMargin;
                    }
                    nav::NavMeshHit hit;
                    const bool on = carved.SamplePosition(floor.position, 0.1f, nav::NavArea::kAllAreas, hit);
                    if (inside) {
                        EXPECT_FALSE(on) << "carved point " << x << "," << floor.position.y << "," << z;
                    }
                    if (!near) {
                        EXPECT_TRUE(on && hit.distance < 0.02f)
                            << "lost point " << x << "," << floor.position.y << "," << z;
                    }
                }
            }
        }
    }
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

std::unique_ptr<nav::TiledNavMesh> MeshOf(const nav::NavMeshData& data) {
    std::string error;
    auto mesh = nav::TiledNavMesh::Create(data, error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

// Obstacles driving and turning across tile edges, onto the deck and along its edge (so one floor
// under a shape is cut and the other not), carving again every step: each step's tiles are those a
// fresh mesh carves with the same obstacles, they hold together, and the floor is cut round the
// shapes; once all are gone the baked tiles are back.
TEST(ObstacleCarverTest, DrivingObstaclesCarveAsAFreshMeshWithTheSameObstaclesAndLeaveTheBakedMeshBehind) {
    const nav::NavMeshData data = Baked();
    ASSERT_FALSE(data.tiles.empty());
    auto mesh = MeshOf(data);
    auto baked = MeshOf(data);
    ASSERT_TRUE(mesh && baked);
    const MeshShape bakedShape = ShapeOf(*baked);
    std::vector<uint32_t> handles;
    for (int step = 0; step < 30; ++step) {
        const float t = static_cast<float>(step) * 0.2f;
        const std::vector<ObstacleShape> shapes = {
            Box({-9.0f + t * 2.0f, 1.0f, -3.0f + t}, {1.0f, 1.0f, 2.0f}, t * 0.4f),
            Cylinder({6.0f - t, t > 3.0f ? 3.0f : 0.0f, 5.0f - t * 1.5f}, 0.8f, 2.0f),
            // On the ground along the deck's west edge, moving round its corner.
            Box({-2.0f, 1.0f, -4.0f + t}, {0.6f, 1.0f, 1.5f}, 0.2f),
            // The same crate twice, standing still.
            Box({-8.0f, 1.0f, 8.0f}, {1.0f, 1.0f, 1.0f}, 0.0f),
            Box({-8.0f, 1.0f, 8.0f}, {1.0f, 1.0f, 1.0f}, 0.0f),
        };
        for (const uint32_t handle : handles) mesh->RemoveObstacle(handle);
        handles.clear();
        auto fresh = MeshOf(data);
        for (const ObstacleShape& shape : shapes) {
            handles.push_back(mesh->AddObstacle(shape));
            EXPECT_NE(handles.back(), 0u);
            fresh->AddObstacle(shape);
        }
        mesh->ApplyChanges();
        fresh->ApplyChanges();
        EXPECT_FALSE(mesh->HasPendingChanges());
        ASSERT_EQ(ShapeOf(*mesh), ShapeOf(*fresh)) << "step " << step;
        ASSERT_NE(ShapeOf(*mesh), bakedShape);
        ExpectWellFormed(*mesh, *baked);
        if (step % 3 == 0) ExpectCarvedRound(*mesh, *baked, data, shapes);
        if (HasFailure()) FAIL() << "step " << step;
    }
    for (const uint32_t handle : handles) mesh->RemoveObstacle(handle);
    mesh->ApplyChanges();
    EXPECT_EQ(ShapeOf(*mesh), bakedShape);
}

// Crowds of overlapping boxes and drums of every turn and size, on the ground and the deck: the
// tiles hold together and are cut round every shape.
TEST(ObstacleCarverTest, OverlappingObstaclesCarveTilesThatHoldTogether) {
    const nav::NavMeshData data = Baked();
    auto baked = MeshOf(data);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> where(-10.0f, 10.0f), size(0.2f, 2.5f), turn(0.0f, 6.3f);
    std::uniform_int_distribution<int> count(1, 6), kind(0, 2);
    for (int round = 0; round < kRandomRounds; ++round) {
        std::vector<ObstacleShape> shapes;
        const int n = count(random);
        for (int i = 0; i < n; ++i) {
            const Vector3 at{where(random), kind(random) == 0 ? 3.0f : 0.0f, where(random)};
            if (kind(random) == 0) {
                shapes.push_back(Cylinder(at, size(random), 2.0f));
            } else {
                shapes.push_back(Box(at + Vector3{0.0f, 1.0f, 0.0f}, {size(random), 1.0f, size(random)}, turn(random)));
            }
        }
        auto mesh = MeshOf(data);
        for (const ObstacleShape& shape : shapes) mesh->AddObstacle(shape);
        mesh->ApplyChanges();
        ExpectWellFormed(*mesh, *baked);
        ExpectCarvedRound(*mesh, *baked, data, shapes);
        if (HasFailure()) FAIL() << "round " << round;
    }
}

// A path between two points on either side of an obstacle goes round it and stays complete.
TEST(ObstacleCarverTest, APathAcrossAnObstacleGoesRoundItAndStaysComplete) {
    const nav::NavMeshData data = Baked();
    const struct {
        const char* name;
        ObstacleShape shape;
    } cases[] = {
        // A turned wall across the tile edge at x = -4.
        {"wall", Box({-4.0f, 1.0f, -7.0f}, {0.4f, 1.0f, 3.0f}, 0.3f)},
        {"drum", Cylinder({-6.0f, 0.0f, -7.0f}, 1.5f, 2.0f)},
    };
    const Vector3 from{-10.0f, 0.0f, -7.2f}, to{1.0f, 0.0f, -6.8f};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = MeshOf(data);
        ASSERT_NE(mesh->AddObstacle(c.shape), 0u);
        mesh->ApplyChanges();
        std::vector<Vector3> corners;
        ASSERT_EQ(mesh->FindPath(from, to, nav::NavArea::kAllAreas, corners), nav::NavMeshPathStatus::PathComplete);
        ASSERT_GE(corners.size(), 3u);
        float length = 0.0f;
        for (size_t i = 0; i + 1 < corners.size(); ++i) {
            const float part = Vector3::Distance(corners[i], corners[i + 1]);
            length += part;
            for (float s = 0.0f; s <= part; s += 0.05f) {
                const Vector3 at = Vector3::Lerp(corners[i], corners[i + 1], s / part);
                EXPECT_LT(Depth(c.shape, data.agentRadius, at.x, at.z, false), 0.05f) << at.x << "," << at.z;
            }
        }
        EXPECT_GT(length, Vector3::Distance(from, to) + 0.1f);
    }
}

TEST(ObstacleCarverTest, HandlesAreRefusedWhenFullAndNeverReusedStale) {
    nav::NavMeshData data = Baked();
    data.maxObstacles = 2;
    auto mesh = MeshOf(data);
    ASSERT_TRUE(mesh);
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
