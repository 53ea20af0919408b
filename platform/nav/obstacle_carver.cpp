/*
 * Turns changes of obstacles into rebuilds of Detour tiles. Add and Remove edit the slots and
 * queue the tiles under the obstacle's bounds; Apply walks that queue and calls Rebuild, which has
 * TileCarving cut the standing obstacles out and swaps the result into the mesh. m_carved
 * remembers which tiles were changed from the bake. m_tileData owns the bytes of the tiles rebuilt
 * here and the mesh points into them, so a tile has to leave the mesh before its bytes are
 * rewritten.
 */
#include "platform/nav/obstacle_carver.h"

#include <algorithm>
#include <tuple>

#include "platform/nav/detour_adapters.h"

namespace nav {
namespace {

// Room for a mesh tile of a few hundred polygons; the block grows when one needs more.
constexpr size_t kStagingBytes = 64 * 1024;

// y fills the high half and x the low one. The cast to uint32_t keeps a negative x from spreading
// its sign bits over y.
int64_t CellKey(int x, int y) { return (static_cast<int64_t>(y) << 32) | static_cast<uint32_t>(x); }

}  // namespace

ObstacleCarver::ObstacleCarver(dtNavMesh& mesh, float cellSize, float cellHeight, int maxObstacles) : m_mesh(mesh) {
    m_slots.resize(static_cast<size_t>(maxObstacles));
    m_free.reserve(m_slots.size());
    m_standing.reserve(m_slots.size());
    m_touching.reserve(m_slots.size());
    // Filled from the top down, so that pop_back hands out slot 0 first.
    for (size_t i = m_slots.size(); i-- > 0;) m_free.push_back(static_cast<uint16_t>(i));

    // The const reference picks the public getTile; on a non-const mesh the overload chosen would
    // be a private one.
    const dtNavMesh& tiles = mesh;
    for (int i = 0; i < tiles.getMaxTiles(); ++i) {
        const dtMeshTile* tile = tiles.getTile(i);
        if (!tile->header || !tile->data) continue;
        BakedTile baked;
        // A tile off the bake's grid is not ours to carve; it stays as it is.
        if (!baked.Read(*tile, cellSize, cellHeight)) continue;
        m_cells.push_back({CellKey(baked.x, baked.y), static_cast<uint32_t>(m_baked.size())});
        m_baked.push_back(std::move(baked));
    }
    std::sort(m_cells.begin(), m_cells.end());
    m_isDirty.assign(m_baked.size(), 0);
    m_carved.assign(m_baked.size(), 0);
    m_dirty.reserve(m_baked.size());
    m_tileData.resize(m_baked.size());
    m_staging.resize(kStagingBytes);
}

uint32_t ObstacleCarver::Add(const CarveFootprint& footprint) {
    if (m_free.empty()) return 0;
    const uint16_t index = m_free.back();
    m_free.pop_back();
    Slot& slot = m_slots[index];
    slot.footprint = footprint;
    slot.used = true;
    slot.bmin[0] = footprint.MinX();
    slot.bmin[1] = footprint.minY;
    slot.bmin[2] = footprint.MinZ();
    slot.bmax[0] = footprint.MaxX();
    slot.bmax[1] = footprint.maxY;
    slot.bmax[2] = footprint.MaxZ();
    m_standing.push_back(index);
    MarkTilesUnder(slot);
    // Slot 4 with salt 1 gives 0x00010005: the salt above, the index plus one below.
    return (static_cast<uint32_t>(slot.salt) << 16) | (index + 1u);
}

void ObstacleCarver::Remove(uint32_t handle) {
    // Handle 0 wraps to 0xFFFFFFFF here and fails the bounds test on the next line.
    const uint32_t index = (handle & 0xFFFFu) - 1u;
    if (index >= m_slots.size()) return;
    Slot& slot = m_slots[index];
    if (!slot.used || slot.salt != (handle >> 16)) return;
    MarkTilesUnder(slot);
    slot.used = false;
    // A handle is never 0: the salt skips it.
    slot.salt = static_cast<uint16_t>(slot.salt == 0xFFFF ? 1 : slot.salt + 1);
    m_free.push_back(static_cast<uint16_t>(index));
    // A used slot stands in m_standing once, so the search finds it. Filling the gap with the last
    // entry changes the order, which does not matter because Rebuild sorts what it collects.
    const auto standing = std::find(m_standing.begin(), m_standing.end(), static_cast<uint16_t>(index));
    *standing = m_standing.back();
    m_standing.pop_back();
}

void ObstacleCarver::MarkTilesUnder(const Slot& slot) {
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    m_mesh.calcTileLoc(slot.bmin, &minX, &minY);
    m_mesh.calcTileLoc(slot.bmax, &maxX, &maxY);
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            // Cells compare by key alone, so lower_bound lands on the first of several layers that
            // share a grid cell and the loop visits the rest.
            const Cell key{CellKey(x, y), 0};
            for (auto it = std::lower_bound(m_cells.begin(), m_cells.end(), key);
                 it != m_cells.end() && it->key == key.key; ++it) {
                const BakedTile& tile = m_baked[it->tile];
                if (slot.bmax[1] < tile.bmin[1] || slot.bmin[1] > tile.bmax[1]) continue;
                uint8_t& dirty = m_isDirty[it->tile];
                if (dirty) continue;
                dirty = 1;
                m_dirty.push_back(it->tile);
            }
        }
    }
}

void ObstacleCarver::Apply() {
    for (const uint32_t index : m_dirty) {
        m_isDirty[index] = 0;
        Rebuild(index);
    }
    m_dirty.clear();
}

void ObstacleCarver::Rebuild(uint32_t index) {
    const BakedTile& tile = m_baked[index];
    m_touching.clear();
    for (const uint16_t s : m_standing) {
        const Slot& slot = m_slots[s];
        if (slot.bmax[0] < tile.bmin[0] || slot.bmin[0] > tile.bmax[0] || slot.bmax[1] < tile.bmin[1] ||
            slot.bmin[1] > tile.bmax[1] || slot.bmax[2] < tile.bmin[2] || slot.bmin[2] > tile.bmax[2]) {
            continue;
        }
        m_touching.push_back(&slot.footprint);
    }
    // Cut in an order of their own, so the same obstacles give the same tile however they came.
    std::sort(m_touching.begin(), m_touching.end(), [](const CarveFootprint* a, const CarveFootprint* b) {
        return std::tie(a->corners, a->minY, a->maxY) < std::tie(b->corners, b->minY, b->maxY);
    });
    std::vector<uint8_t>& own = m_tileData[index];
    if (m_touching.empty() || !m_carving.Build(tile, m_touching)) {
        if (!m_carved[index]) return;
        RemoveLive(tile);
        // The mesh gets a copy, since addTile writes links into the bytes it is given and the
        // baked ones must stay as they were. Flags of 0 leave the ownership here.
        own.assign(tile.bytes.begin(), tile.bytes.end());
        m_mesh.addTile(own.data(), static_cast<int>(own.size()), 0, 0, nullptr);
        m_carved[index] = 0;
        return;
    }
    m_carved[index] = 1;
    // The library refuses to make a tile without polygons, so a wholly covered tile is just taken
    // out. m_carved stays set, which lets a later rebuild put the baked tile back.
    if (m_carving.polygonCount() == 0) {
        RemoveLive(tile);
        return;
    }
    // With no detail mesh given, the library makes one by fanning each polygon into triangles.
    dtNavMeshCreateParams params{};
    params.verts = m_carving.vertices().data();
    params.vertCount = m_carving.vertexCount();
    params.polys = m_carving.polygons().data();
    params.polyAreas = m_carving.areas().data();
    params.polyFlags = m_carving.flags().data();
    params.polyCount = m_carving.polygonCount();
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = tile.walkableHeight;
    params.walkableRadius = tile.walkableRadius;
    params.walkableClimb = tile.walkableClimb;
    params.tileX = tile.x;
    params.tileY = tile.y;
    params.tileLayer = tile.layer;
    params.cs = tile.fineSize;
    params.ch = tile.fineHeight;
    params.buildBvTree = false;
    std::copy(tile.bmin, tile.bmin + 3, params.bmin);
    std::copy(tile.bmax, tile.bmax + 3, params.bmax);
    size_t missing = 0;
    {
        StagedLibraryAllocations staged(m_staging);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (!dtCreateNavMeshData(&params, &data, &dataSize)) return;
        // The old tile may live in `own`: it leaves the mesh first.
        RemoveLive(tile);
        own.assign(data, data + dataSize);
        staged.Release(data);
        missing = staged.missing();
    }
    // Grown after the scope has closed, since `staged` was given this very block to work in.
    if (missing > 0) m_staging.resize(m_staging.size() + missing);
    m_mesh.addTile(own.data(), static_cast<int>(own.size()), 0, 0, nullptr);
}

void ObstacleCarver::RemoveLive(const BakedTile& tile) {
    const dtTileRef old = m_mesh.getTileRefAt(tile.x, tile.y, tile.layer);
    if (old) m_mesh.removeTile(old, nullptr, nullptr);
}

}  // namespace nav
