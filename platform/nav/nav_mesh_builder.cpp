/*
 * Bakes a triangle source into tile layers and the mesh tiles made from them. BakeNavMesh checks
 * the settings, measures the grid in voxels, gives each triangle its area and sorts the triangles
 * into the tiles they reach; BakeTile then voxelises one tile at a time and appends its layers.
 * The grid must be complete before the sorting, as both later steps read it. Triangle numbers in
 * the tile lists index the source and the computed areas alike. A failure puts a message in the
 * error string and returns no data.
 */
#include "platform/nav/nav_mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include <Recast.h>
#include <fmt/format.h>

#include "platform/nav/detour_adapters.h"
#include "platform/nav/tiled_nav_mesh.h"

namespace nav {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// One deleter serves the three Recast types, so every early return in BakeTile frees what was
// built so far.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// The bake's grid in voxels and cells of height, with the agent measured in them.
struct Grid {
    float bmin[3];
    float bmax[3];
    float cs = 0.0f;
    float ch = 0.0f;
    int tileSize = 0;
    int tilesX = 0;
    int tilesZ = 0;
    int border = 0;
    int walkableHeight = 0;
    int walkableClimb = 0;
    int walkableRadius = 0;
};

std::string CheckSettings(const NavMeshBuildSettings& s) {
    const auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    const auto nonNegative = [](float v) { return std::isfinite(v) && v >= 0.0f; };
    if (!nonNegative(s.agentRadius)) return "agentRadius must be 0 or more";
    if (!positive(s.agentHeight)) return "agentHeight must be above 0";
    if (!nonNegative(s.agentClimb)) return "agentClimb must be 0 or more";
    // Written as a negated range so that NaN, which fails both comparisons, is refused; the voxel
    // size below is tested the same way.
    if (!(s.agentSlope >= 0.0f && s.agentSlope < 90.0f)) return "agentSlope must be from 0 up to 90";
    if (!(s.voxelSize >= 0.01f && s.voxelSize <= 1000.0f)) return "voxelSize must be from 0.01 to 1000";
    // A layer's width and height go into one byte each of its header, hence 255.
    if (s.tileSize < 8 || s.tileSize > 255) return "tileSize must be from 8 to 255";
    if (s.maxObstacles < 0 || s.maxObstacles > 0xFFFF) return "maxObstacles must be from 0 to 65535";
    return {};
}

// Each triangle's area, or no ground where it is steeper than the agent climbs (either winding).
std::vector<uint8_t> TriangleAreas(const NavMeshSource& source, float slopeDegrees) {
    const float minUp = std::cos(slopeDegrees * kDegreesToRadians);
    const auto& v = source.vertices();
    const auto& t = source.triangles();
    std::vector<uint8_t> areas(source.areas().size());
    for (size_t i = 0; i < areas.size(); ++i) {
        const float* a = &v[static_cast<size_t>(t[i * 3]) * 3];
        const float* b = &v[static_cast<size_t>(t[i * 3 + 1]) * 3];
        const float* c = &v[static_cast<size_t>(t[i * 3 + 2]) * 3];
        float e0[3], e1[3], n[3];
        rcVsub(e0, b, a);
        rcVsub(e1, c, a);
        rcVcross(n, e0, e1);
        const float length = std::sqrt(rcVdot(n, n));
        // The normal's upward part is compared with the cosine times its length, which saves a
        // division: at 45 degrees it must be at least 0.707 of the length. A triangle without
        // surface has length 0 and is no ground. Steep triangles are marked, not dropped, so they
        // are still voxelised and block the space they fill.
        const bool walkable = length > 0.0f && std::fabs(n[1]) >= minUp * length;
        areas[i] = walkable ? LibraryAreaOf(source.areas()[i]) : RC_NULL_AREA;
    }
    return areas;
}

// The triangles that reach into each tile (with its border), tile by tile.
struct TileBuckets {
    std::vector<int32_t> start;  // tilesX * tilesZ + 1 offsets into `triangles`
    std::vector<int32_t> triangles;
};

TileBuckets BucketTriangles(const NavMeshSource& source, const Grid& grid) {
    const auto& v = source.vertices();
    const auto& t = source.triangles();
    const float tileWidth = static_cast<float>(grid.tileSize) * grid.cs;
    const float margin = static_cast<float>(grid.border) * grid.cs;
    const auto tileOf = [&](float value, float origin, int count) {
        // The border reaches past the grid at the outer tiles, and a point on the far edge may
        // fall just beyond the last one; clamping puts both in the edge tile.
        return std::clamp(static_cast<int>(std::floor((value - origin) / tileWidth)), 0, count - 1);
    };
    // Calls visit(tile index) for every tile the triangle's footprint (with the border) reaches.
    const auto forEachTile = [&](size_t tri, auto&& visit) {
        float lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
        for (int k = 0; k < 3; ++k) {
            const float* p = &v[static_cast<size_t>(t[tri * 3 + static_cast<size_t>(k)]) * 3];
            lo[0] = std::min(lo[0], p[0]);
            hi[0] = std::max(hi[0], p[0]);
            lo[1] = std::min(lo[1], p[2]);
            hi[1] = std::max(hi[1], p[2]);
        }
        // Widening the triangle by the border finds the tiles whose border it touches. With tiles
        // 10 wide and a border of 1, a triangle from 9.5 to 9.8 spans 8.5 to 10.8 and goes to
        // tiles 0 and 1.
        const int x0 = tileOf(lo[0] - margin, grid.bmin[0], grid.tilesX),
                  x1 = tileOf(hi[0] + margin, grid.bmin[0], grid.tilesX);
        const int z0 = tileOf(lo[1] - margin, grid.bmin[2], grid.tilesZ),
                  z1 = tileOf(hi[1] + margin, grid.bmin[2], grid.tilesZ);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) visit(static_cast<size_t>(z * grid.tilesX + x));
        }
    };
    TileBuckets buckets;
    buckets.start.assign(static_cast<size_t>(grid.tilesX * grid.tilesZ) + 1, 0);
    const size_t count = source.areas().size();
    // Counts go one place further on, so the running sum turns them into offsets: counts of 2, 0
    // and 3 give 0, 2, 2, 5.
    for (size_t i = 0; i < count; ++i) forEachTile(i, [&](size_t tile) { ++buckets.start[tile + 1]; });
    for (size_t i = 1; i < buckets.start.size(); ++i) buckets.start[i] += buckets.start[i - 1];
    buckets.triangles.resize(static_cast<size_t>(buckets.start.back()));
    // The next free place of each tile. It is a copy because the offsets themselves must survive
    // the second pass.
    std::vector<int32_t> fill(buckets.start.begin(), buckets.start.end() - 1);
    for (size_t i = 0; i < count; ++i) {
        forEachTile(
            i, [&](size_t tile) { buckets.triangles[static_cast<size_t>(fill[tile]++)] = static_cast<int32_t>(i); });
    }
    return buckets;
}

// Voxelises one tile and appends its walkable layers; false when the library runs out of memory.
bool BakeTile(rcContext& ctx, const Grid& grid, int tx, int tz, const NavMeshSource& source,
              const std::vector<uint8_t>& areas, std::span<const int32_t> triangles, PlainLayerCodec& codec,
              std::vector<std::vector<uint8_t>>& layers) {
    const float tileWidth = static_cast<float>(grid.tileSize) * grid.cs;
    const float margin = static_cast<float>(grid.border) * grid.cs;
    float bmin[3] = {grid.bmin[0] + tx * tileWidth - margin, grid.bmin[1], grid.bmin[2] + tz * tileWidth - margin};
    float bmax[3] = {grid.bmin[0] + (tx + 1) * tileWidth + margin, grid.bmax[1],
                     grid.bmin[2] + (tz + 1) * tileWidth + margin};
    // The border lies on both sides, so the bounds above and this size must grow by the same
    // amount.
    const int size = grid.tileSize + grid.border * 2;

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, size, size, bmin, bmax, grid.cs, grid.ch)) return false;
    const auto& v = source.vertices();
    const auto& t = source.triangles();
    for (const int32_t tri : triangles) {
        const auto i = static_cast<size_t>(tri);
        // Where the tops of two merging spans lie within the climb of each other, the higher area
        // id wins, so ground beats no ground there.
        if (!rcRasterizeTriangle(&ctx, &v[static_cast<size_t>(t[i * 3]) * 3], &v[static_cast<size_t>(t[i * 3 + 1]) * 3],
                                 &v[static_cast<size_t>(t[i * 3 + 2]) * 3], areas[i], *solid, grid.walkableClimb)) {
            return false;
        }
    }
    // This filter must come first: it turns low obstacles that can be stepped onto back into
    // ground, while the next two only take ground away. Run later, it could bring back spans they
    // had removed.
    rcFilterLowHangingWalkableObstacles(&ctx, grid.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, grid.walkableHeight, grid.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, grid.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, HeightfieldDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&ctx, grid.walkableHeight, grid.walkableClimb, *solid, *compact))
        return false;
    solid.reset();
    // Ground within the agent's radius of an edge is taken away here, so paths can treat the agent
    // as a point.
    if (!rcErodeWalkableArea(&ctx, grid.walkableRadius, *compact)) return false;
    std::unique_ptr<rcHeightfieldLayerSet, HeightfieldDeleter> set(rcAllocHeightfieldLayerSet());
    // The border is cut off again here, so a layer is tileSize cells wide. Floors above one
    // another come out as separate layers.
    if (!set || !rcBuildHeightfieldLayers(&ctx, *compact, grid.border, grid.walkableHeight, *set)) return false;

    for (int i = 0; i < set->nlayers; ++i) {
        const rcHeightfieldLayer& layer = set->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // The tile cache calls its second ground axis y; here that is z.
        header.ty = tz;
        header.tlayer = i;
        std::memcpy(header.bmin, layer.bmin, sizeof(header.bmin));
        std::memcpy(header.bmax, layer.bmax, sizeof(header.bmax));
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&codec, &header, layer.heights, layer.areas, layer.cons, &data, &dataSize))) {
            return false;
        }
        // The library allocated this buffer, so the bytes are copied out and it goes back through
        // dtFree.
        layers.emplace_back(data, data + dataSize);
        dtFree(data);
    }
    return true;
}

}  // namespace

std::optional<NavMeshData> BakeNavMesh(const NavMeshSource& source, const NavMeshBuildSettings& settings,
                                       std::string& error) {
    // An empty string means the settings passed, which also clears any earlier message.
    error = CheckSettings(settings);
    if (!error.empty()) return std::nullopt;
    if (source.empty()) {
        error = "there is nothing to bake";
        return std::nullopt;
    }
    Grid grid;
    const auto& v = source.vertices();
    rcCalcBounds(v.data(), static_cast<int>(v.size() / 3), grid.bmin, grid.bmax);
    grid.cs = settings.voxelSize;
    grid.ch = settings.voxelSize * 0.5f;
    // Room above the highest triangle for an agent standing on it.
    grid.bmax[1] += settings.agentHeight;
    grid.tileSize = settings.tileSize;
    int cellsX = 0, cellsZ = 0;
    rcCalcGridSize(grid.bmin, grid.bmax, grid.cs, &cellsX, &cellsZ);
    // A source thinner than a voxel still gets its one tile.
    grid.tilesX = std::max(1, (cellsX + grid.tileSize - 1) / grid.tileSize);
    // Part tiles count as whole ones: 130 cells at 64 per tile give (130 + 63) / 64 = 3.
    grid.tilesZ = std::max(1, (cellsZ + grid.tileSize - 1) / grid.tileSize);
    // The product is taken in 64 bits because it could overflow an int. Once it passes, the plain
    // int products of the tile counts used for indexing are in range.
    if (static_cast<int64_t>(grid.tilesX) * grid.tilesZ > (1 << 16)) {
        error = fmt::format("{0} x {1} tiles are too many: take larger voxels or tiles", grid.tilesX, grid.tilesZ);
        return std::nullopt;
    }
    // Height and radius round up and climb rounds down, so the agent in voxels is no smaller and
    // climbs no higher than the one asked for. The default settings give a height of 24, a climb
    // of 4, a radius of 3 and so a border of 6. The border must exceed the radius, or erosion near
    // a tile's edge would miss walls just outside it.
    grid.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / grid.ch));
    grid.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / grid.ch));
    grid.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / grid.cs));
    grid.border = grid.walkableRadius + 3;

    const std::vector<uint8_t> areas = TriangleAreas(source, settings.agentSlope);
    const TileBuckets buckets = BucketTriangles(source, grid);
    rcContext ctx(false);
    PlainLayerCodec codec;
    NavMeshData data;
    for (int tz = 0; tz < grid.tilesZ; ++tz) {
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            const auto tile = static_cast<size_t>(tz * grid.tilesX + tx);
            const std::span<const int32_t> triangles(
                buckets.triangles.data() + buckets.start[tile],
                static_cast<size_t>(buckets.start[tile + 1] - buckets.start[tile]));
            if (triangles.empty()) continue;
            if (!BakeTile(ctx, grid, tx, tz, source, areas, triangles, codec, data.layers)) {
                error = fmt::format("tile {0}, {1} ran out of memory", tx, tz);
                return std::nullopt;
            }
        }
    }
    // Triangles alone are not enough: all of them may be too steep, or their ground filtered or
    // eroded away.
    if (data.layers.empty()) {
        error = "there is no walkable ground";
        return std::nullopt;
    }
    data.origin = {grid.bmin[0], grid.bmin[1], grid.bmin[2]};
    data.cellSize = grid.cs;
    data.cellHeight = grid.ch;
    data.tileSize = grid.tileSize;
    data.agentRadius = settings.agentRadius;
    data.agentHeight = settings.agentHeight;
    data.agentClimb = settings.agentClimb;
    data.maxObstacles = settings.maxObstacles;
    // The mesh is created from the data filled in so far, so this has to come last; its tiles are
    // then stored beside the layers.
    const auto mesh = TiledNavMesh::Create(data, error);
    if (!mesh) return std::nullopt;
    data.tiles = mesh->MeshTiles();
    return data;
}

}  // namespace nav
