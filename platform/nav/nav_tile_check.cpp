/*
 * Decides whether raw bytes may be handed to Detour as a tile-cache layer or a mesh tile. Both
 * checks test the header first, then work out the size its fields imply and require the blob to
 * have exactly that size. Indexes inside the sections are read after that, because the size test
 * is what keeps those reads within the blob. The first failed test returns false, and nothing is
 * changed or kept.
 */
#include "platform/nav/nav_tile_check.h"

#include <cmath>
#include <cstring>
#include <optional>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourTileCacheBuilder.h>

namespace nav {
namespace {

// Copies the value out, because a byte blob promises no alignment for T. There is no bounds check
// here: the caller must know that offset + sizeof(T) fits in the blob.
template <class T>
T ReadAt(std::span<const uint8_t> blob, size_t offset) {
    T value;
    std::memcpy(&value, blob.data() + offset, sizeof(T));
    return value;
}

// A NaN compares false, so it is refused together with infinities and far values.
bool InRange(float value) { return std::fabs(value) <= kMaxNavCoordinate; }

bool AreInRange(const float* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (!InRange(values[i])) return false;
    }
    return true;
}

// Allows a slack of 1% of the tile width. With origin 0 and tiles 10 wide, tile x = 3 must keep
// its bounds within 29.9 and 40.1.
bool InItsCell(const TileGrid& grid, int x, int z, const float* bmin, const float* bmax) {
    if (x < 0 || z < 0 || x > 0xFFFF || z > 0xFFFF) return false;
    const float slack = grid.tileWidth * 0.01f;
    const float left = grid.originX + static_cast<float>(x) * grid.tileWidth;
    const float near = grid.originZ + static_cast<float>(z) * grid.tileWidth;
    return bmin[0] >= left - slack && bmax[0] <= left + grid.tileWidth + slack && bmin[0] <= bmax[0] &&
           bmin[2] >= near - slack && bmax[2] <= near + grid.tileWidth + slack && bmin[2] <= bmax[2];
}

// Sections of a mesh tile in the order the library lays them out, each padded to four bytes.
struct MeshSections {
    size_t verts, polys, links, detailMeshes, detailVerts, detailTris, bvTree, offMesh;
};

std::optional<size_t> SectionsSize(const dtMeshHeader& h, MeshSections& at) {
    const int counts[] = {h.vertCount,       h.polyCount,      h.maxLinkCount, h.detailMeshCount,
                          h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    for (const int count : counts) {
        // The cap keeps elem * count inside the int that dtAlign4 takes: 2^24 polygons of 32 bytes
        // come to 2^29 bytes.
        if (count < 0 || count > (1 << 24)) return std::nullopt;
    }
    auto size = [](size_t elem, int count) { return static_cast<size_t>(dtAlign4(static_cast<int>(elem * count))); };
    size_t offset = static_cast<size_t>(dtAlign4(sizeof(dtMeshHeader)));
    // Returns where a section starts and moves on past it, so the order of the calls below is the
    // layout itself.
    auto take = [&](size_t bytes) {
        const size_t start = offset;
        offset += bytes;
        return start;
    };
    at.verts = take(size(sizeof(float) * 3, h.vertCount));
    at.polys = take(size(sizeof(dtPoly), h.polyCount));
    at.links = take(size(sizeof(dtLink), h.maxLinkCount));
    at.detailMeshes = take(size(sizeof(dtPolyDetail), h.detailMeshCount));
    at.detailVerts = take(size(sizeof(float) * 3, h.detailVertCount));
    at.detailTris = take(size(4, h.detailTriCount));
    at.bvTree = take(size(sizeof(dtBVNode), h.bvNodeCount));
    at.offMesh = take(size(sizeof(dtOffMeshConnection), h.offMeshConCount));
    return offset;
}

}  // namespace

bool IsSoundLayer(std::span<const uint8_t> blob, const TileGrid& grid) {
    if (blob.size() < sizeof(dtTileCacheLayerHeader)) return false;
    const auto h = ReadAt<dtTileCacheLayerHeader>(blob, 0);
    if (h.magic != DT_TILECACHE_MAGIC || h.version != DT_TILECACHE_VERSION) return false;
    if (h.width != grid.tileSize || h.height != grid.tileSize) return false;
    if (h.minx > h.maxx || h.maxx >= h.width || h.miny > h.maxy || h.maxy >= h.height || h.hmin > h.hmax) return false;
    if (!AreInRange(h.bmin, 3) || !AreInRange(h.bmax, 3) || !InItsCell(grid, h.tx, h.ty, h.bmin, h.bmax)) return false;
    const size_t cells = static_cast<size_t>(h.width) * h.height;
    if (blob.size() != sizeof(dtTileCacheLayerHeader) + cells * 3) return false;
    // Heights, areas, then the links: four neighbour bits (-x, +z, +x, -z) and four portal bits.
    const uint8_t* cons = blob.data() + sizeof(dtTileCacheLayerHeader) + cells * 2;
    for (int y = 0; y < h.height; ++y) {
        for (int x = 0; x < h.width; ++x) {
            const uint8_t c = cons[x + y * h.width];
            // On a grid 48 cells wide, the cell at x = 47 may not have bit 4 set, as its neighbour
            // would be x = 48. The portal bits are not tested, since a portal leads into the next
            // tile.
            if ((x == 0 && (c & 1)) || (y == h.height - 1 && (c & 2)) || (x == h.width - 1 && (c & 4)) ||
                (y == 0 && (c & 8))) {
                return false;
            }
        }
    }
    return true;
}

bool IsSoundMeshTile(std::span<const uint8_t> blob, const TileGrid& grid) {
    if (blob.size() < sizeof(dtMeshHeader)) return false;
    const auto h = ReadAt<dtMeshHeader>(blob, 0);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return false;
    if (!AreInRange(h.bmin, 3) || !AreInRange(h.bmax, 3) || !std::isfinite(h.bvQuantFactor) ||
        !InItsCell(grid, h.x, h.y, h.bmin, h.bmax)) {
        return false;
    }
    // Our tiles have no off-mesh links, and every polygon has its detail mesh.
    if (h.offMeshConCount != 0 || h.offMeshBase != h.polyCount || h.detailMeshCount != h.polyCount) return false;
    MeshSections at{};
    const auto total = SectionsSize(h, at);
    // From here on the sections are known to lie within the blob, so the loops below have to check
    // just the indexes they find.
    if (!total || *total != blob.size()) return false;

    for (int p = 0; p < h.polyCount; ++p) {
        const auto poly = ReadAt<dtPoly>(blob, at.polys + sizeof(dtPoly) * p);
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON || poly.getType() != DT_POLYTYPE_GROUND) {
            return false;
        }
        for (int j = 0; j < poly.vertCount; ++j) {
            if (poly.verts[j] >= h.vertCount) return false;
            // A neighbour is stored as its index plus one, with 0 for none, so polygon 4 names
            // polygon 7 as 8 and would name itself as 5. With DT_EXT_LINK set the value describes
            // a tile border and is no index.
            const unsigned short nei = poly.neis[j];
            // A polygon next to itself would walk a ray round in a circle.
            if (!(nei & DT_EXT_LINK) && (nei > h.polyCount || nei == p + 1)) return false;
        }
        // Every polygon needs a triangle: the queries take its height and edges from them.
        const auto detail = ReadAt<dtPolyDetail>(blob, at.detailMeshes + sizeof(dtPolyDetail) * p);
        // The sums are 64 bits wide, since a 32-bit vertBase or triBase near its top would wrap
        // round to a small number and pass.
        if (detail.triCount == 0 || static_cast<int64_t>(detail.vertBase) + detail.vertCount > h.detailVertCount ||
            static_cast<int64_t>(detail.triBase) + detail.triCount > h.detailTriCount) {
            return false;
        }
        for (int t = 0; t < detail.triCount; ++t) {
            const uint8_t* tri = blob.data() + at.detailTris + 4 * (static_cast<size_t>(detail.triBase) + t);
            for (int k = 0; k < 3; ++k) {
                // Corner indexes count the polygon's own vertices first and its detail vertices
                // after them: with 5 and 2 of them, 0 to 6 pass and 7 fails.
                if (tri[k] >= poly.vertCount + detail.vertCount) return false;
            }
            // Three corners: the library's nearest-edge search skips edges of a flat-folded one.
            if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2]) return false;
        }
    }
    for (int n = 0; n < h.bvNodeCount; ++n) {
        const auto node = ReadAt<dtBVNode>(blob, at.bvTree + sizeof(dtBVNode) * n);
        if (node.i >= h.polyCount) return false;
    }
    const auto finiteFloats = [&](size_t offset, int count) {
        for (int i = 0; i < count; ++i) {
            if (!InRange(ReadAt<float>(blob, offset + sizeof(float) * static_cast<size_t>(i)))) return false;
        }
        return true;
    };
    return finiteFloats(at.verts, h.vertCount * 3) && finiteFloats(at.detailVerts, h.detailVertCount * 3);
}

}  // namespace nav
