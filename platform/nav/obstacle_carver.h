// The obstacles carved into a live mesh and the rebuild of the tiles they change. Adding or
// removing an obstacle marks the tiles its bounds reach; applying the changes rebuilds each marked
// tile once, however many obstacles touched it, from the polygons it was baked with: those the
// obstacles standing on it reach are cut round their footprints (TileCarving) and the tile is made
// again from the result; a tile no obstacle cuts gets its baked bytes back. The carver keeps the
// obstacles, each tile as baked and the buffers a rebuild reuses, so carving a warm mesh does not
// go to the heap. Owned by the live mesh; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/nav/baked_tile.h"
#include "platform/nav/carve_footprint.h"
#include "platform/nav/tile_carving.h"

class dtNavMesh;

namespace nav {

class ObstacleCarver {
public:
    // Keeps every tile `mesh` holds now as its baked tile; `maxObstacles` is at least 1 and at
    // most 65535. `cellSize` and `cellHeight` are the bake's grid.
    ObstacleCarver(dtNavMesh& mesh, float cellSize, float cellHeight, int maxObstacles);
    ObstacleCarver(const ObstacleCarver&) = delete;
    ObstacleCarver& operator=(const ObstacleCarver&) = delete;

    // A handle above 0, or 0 when all `maxObstacles` are in use.
    uint32_t Add(const CarveFootprint& footprint);
    // A handle that is not (or no longer) in use is ignored.
    void Remove(uint32_t handle);
    bool HasChanges() const { return !m_dirty.empty(); }
    // Rebuilds the tiles the changes since the last call reach.
    void Apply();

private:
    struct Slot {
        CarveFootprint footprint;
        float bmin[3] = {};
        float bmax[3] = {};
        uint16_t salt = 1;
        bool used = false;
    };
    // A baked tile's place in the grid, for finding the tiles under an obstacle.
    struct Cell {
        int64_t key;
        uint32_t tile;
        bool operator<(const Cell& other) const { return key < other.key; }
    };

    void MarkTilesUnder(const Slot& slot);
    void Rebuild(uint32_t index);
    // Takes the tile's current one out of the mesh, if it has one.
    void RemoveLive(const BakedTile& tile);

    dtNavMesh& m_mesh;
    std::vector<BakedTile> m_baked;
    std::vector<Cell> m_cells;
    std::vector<Slot> m_slots;
    std::vector<uint16_t> m_free;
    // The slots in use, so a rebuild looks only at obstacles that stand.
    std::vector<uint16_t> m_standing;
    // Tiles to rebuild, each once (m_isDirty by baked tile).
    std::vector<uint32_t> m_dirty;
    std::vector<uint8_t> m_isDirty;
    std::vector<uint8_t> m_carved;
    std::vector<const CarveFootprint*> m_touching;
    TileCarving m_carving;
    // The mesh tiles built here, by baked tile (the mesh frees only the ones it was made with),
    // and the block the library makes each one in.
    std::vector<std::vector<uint8_t>> m_tileData;
    std::vector<uint8_t> m_staging;
};

}  // namespace nav
