// A mesh tile as the bake made it, kept so carving can start from its polygons every time: the
// tile's own bytes (put back as they are once no obstacle stands on it) and its vertices and
// polygons on a grid `scale` times finer than the bake's cells, so the baked vertices sit on it
// exactly and the points carving adds fall close to where they belong. Made once per tile by the
// carver; main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct dtMeshTile;

namespace nav {

struct BakedTile {
    static constexpr int kMaxPolyVerts = 6;
    // An edge's far side: a polygon of the tile (its index), a portal to the neighbouring tile
    // (kPortal | side: 0 x-, 1 z+, 2 x+, 3 z-) or nothing (kWall).
    static constexpr uint16_t kPortal = 0x8000;
    static constexpr uint16_t kWall = 0xFFFF;

    struct Vertex {
        int32_t x, y, z;
    };
    struct Polygon {
        std::array<uint16_t, kMaxPolyVerts> verts{};
        std::array<uint16_t, kMaxPolyVerts> edges{};
        uint8_t count = 0;
        uint8_t area = 0;
        uint16_t flags = 0;
        int32_t minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    };

    // False when the tile's vertices do not lie on the bake's grid of `cellSize` x `cellHeight`, or
    // it has more polygons than an edge can name.
    bool Read(const dtMeshTile& tile, float cellSize, float cellHeight);
    // The vertex at (x, z) within `climb` of height y, or -1.
    int32_t VertexAt(int32_t x, int32_t y, int32_t z, int32_t climb) const;
    static size_t BucketOf(int32_t x, int32_t z) {
        return (static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u) & (kBuckets - 1);
    }
    static constexpr size_t kBuckets = 4096;

    std::vector<uint8_t> bytes;
    std::vector<Vertex> vertices;
    std::vector<Polygon> polygons;
    int x = 0, y = 0, layer = 0;
    float bmin[3] = {};
    float bmax[3] = {};
    // Fine steps per baked cell, and a step of the fine grid across and up.
    int scale = 1;
    float fineSize = 0.0f;
    float fineHeight = 0.0f;
    float walkableHeight = 0.0f;
    float walkableRadius = 0.0f;
    float walkableClimb = 0.0f;
    // The first vertex in each bucket of (x, z) and, per vertex, the next in its bucket.
    std::vector<int32_t> buckets;
    std::vector<int32_t> chain;
};

}  // namespace nav
