/*
 * Copies a mesh tile into integer form. Vertices are snapped to whole cells, multiplied up to the
 * fine grid and hashed by (x, z); polygons come last, because their bounds use the scaled
 * vertices. VertexAt searches that hash, so it needs a Read that returned true.
 */
#include "platform/nav/baked_tile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/nav/detour_adapters.h"

namespace nav {
namespace {

static_assert(BakedTile::kMaxPolyVerts == DT_VERTS_PER_POLYGON);

// The finest grid whose vertex numbers still fit the library's 16 bits.
constexpr int kFinest = 32;
constexpr int32_t kMaxFine = 0xFFFE;

// The library numbers neighbours from 1 and keeps 0 for none, so 5 means polygon 4. With the
// external bit set, the low byte is the side: 2 (z+) becomes kPortal | 1.
uint16_t EdgeOf(uint16_t nei) {
    if (nei == 0) return BakedTile::kWall;
    if ((nei & DT_EXT_LINK) == 0) return static_cast<uint16_t>(nei - 1);
    switch (nei & 0xFF) {
        case 4: return BakedTile::kPortal | 0;
        case 2: return BakedTile::kPortal | 1;
        case 0: return BakedTile::kPortal | 2;
        case 6: return BakedTile::kPortal | 3;
        default: return BakedTile::kWall;
    }
}

}  // namespace

// A false from the vertex check leaves the fields partly filled, so the result must then not be
// used.
bool BakedTile::Read(const dtMeshTile& tile, float cellSize, float cellHeight) {
    const dtMeshHeader& h = *tile.header;
    // Polygon indexes share an edge's 16 bits with the portal and wall marks.
    if (h.polyCount >= kPortal) return false;
    bytes.assign(tile.data, tile.data + tile.dataSize);
    x = h.x;
    y = h.y;
    layer = h.layer;
    std::copy(h.bmin, h.bmin + 3, bmin);
    std::copy(h.bmax, h.bmax + 3, bmax);
    walkableHeight = h.walkableHeight;
    walkableRadius = h.walkableRadius;
    walkableClimb = h.walkableClimb;

    // The cells of each vertex from the tile's corner.
    vertices.resize(static_cast<size_t>(h.vertCount));
    int32_t most = 1;
    for (int i = 0; i < h.vertCount; ++i) {
        const float* v = &tile.verts[i * 3];
        const float cells[3] = {(v[0] - bmin[0]) / cellSize, (v[1] - bmin[1]) / cellHeight, (v[2] - bmin[2]) / cellSize};
        int32_t at[3];
        for (int k = 0; k < 3; ++k) {
            const float whole = std::round(cells[k]);
            // Written as a negated test so that a NaN fails too. A vertex at 12.004 cells counts
            // as 12; one at 12.3 refuses the tile.
            if (!(whole >= 0.0f && whole <= kMaxFine && std::fabs(cells[k] - whole) < 1e-2f)) return false;
            at[k] = static_cast<int32_t>(whole);
            most = std::max(most, at[k]);
        }
        vertices[static_cast<size_t>(i)] = {at[0], at[1], at[2]};
    }
    // Halved until the largest coordinate fits: with 3000 cells, 32 gives 96000, too large, and 16
    // gives 48000, which fits.
    scale = kFinest;
    while (scale > 1 && most * scale > kMaxFine) scale /= 2;
    for (Vertex& v : vertices) {
        v.x *= scale;
        v.y *= scale;
        v.z *= scale;
    }
    buckets.assign(kBuckets, -1);
    chain.resize(vertices.size());
    // Each vertex becomes the head of its bucket and points to the former head; -1 ends the chain.
    // This has to follow the scaling, as buckets come from fine coordinates.
    for (size_t i = 0; i < vertices.size(); ++i) {
        int32_t& head = buckets[BucketOf(vertices[i].x, vertices[i].z)];
        chain[i] = head;
        head = static_cast<int32_t>(i);
    }
    fineSize = cellSize / static_cast<float>(scale);
    fineHeight = cellHeight / static_cast<float>(scale);

    polygons.resize(static_cast<size_t>(h.polyCount));
    for (int i = 0; i < h.polyCount; ++i) {
        const dtPoly& src = tile.polys[i];
        Polygon& p = polygons[static_cast<size_t>(i)];
        p.count = src.vertCount;
        p.area = src.getArea();
        p.flags = src.flags;
        const Vertex& first = vertices[src.verts[0]];
        p.minX = p.maxX = first.x;
        p.minY = p.maxY = first.y;
        p.minZ = p.maxZ = first.z;
        for (int k = 0; k < src.vertCount; ++k) {
            p.verts[static_cast<size_t>(k)] = src.verts[k];
            const uint16_t edge = EdgeOf(src.neis[k]);
            // An index past the tile's polygons becomes a wall; the test against kPortal keeps the
            // portal marks, which are larger numbers, out of this.
            p.edges[static_cast<size_t>(k)] = edge < kPortal && edge >= h.polyCount ? kWall : edge;
            const Vertex& v = vertices[src.verts[k]];
            p.minX = std::min(p.minX, v.x);
            p.maxX = std::max(p.maxX, v.x);
            p.minY = std::min(p.minY, v.y);
            p.maxY = std::max(p.maxY, v.y);
            p.minZ = std::min(p.minZ, v.z);
            p.maxZ = std::max(p.maxZ, v.z);
        }
    }
    return true;
}

// The arguments are in fine steps, climb included. Where several vertices at (x, z) lie within
// climb, the one added last is returned, not the nearest in height.
int32_t BakedTile::VertexAt(int32_t x, int32_t y, int32_t z, int32_t climb) const {
    for (int32_t i = buckets[BucketOf(x, z)]; i >= 0; i = chain[static_cast<size_t>(i)]) {
        const Vertex& v = vertices[static_cast<size_t>(i)];
        if (v.x == x && v.z == z && std::abs(v.y - y) <= climb) return i;
    }
    return -1;
}

}  // namespace nav
