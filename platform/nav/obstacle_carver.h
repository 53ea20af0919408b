// The obstacles carved into a live mesh and the rebuild of the tiles they change. Adding or
// removing an obstacle marks the tile layers its bounds reach; applying the changes rebuilds each
// marked layer once, however many obstacles touched it, and only when the cells the obstacles
// cover in it differ from those of its last build; its regions are swept again from the first row
// that changed (LayerRegions). The layers stay in the tile cache; the carver keeps the obstacles,
// the cells and region labels each layer was last built with and the buffers a rebuild reuses, so
// carving a warm mesh does not go to the heap. Owned by the live mesh; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/nav/detour_adapters.h"
#include "platform/nav/layer_regions.h"

namespace nav {

class ObstacleCarver {
public:
    // `layers` holds every tile layer already; `maxObstacles` is at least 1 and at most 65535.
    ObstacleCarver(dtTileCache& layers, dtNavMesh& mesh, dtTileCacheAlloc& scratch, dtTileCacheCompressor& codec,
                   dtTileCacheMeshProcess& areaFlags, int maxObstacles);
    ObstacleCarver(const ObstacleCarver&) = delete;
    ObstacleCarver& operator=(const ObstacleCarver&) = delete;

    // A handle above 0, or 0 when all `maxObstacles` are in use. `shape` is already widened by
    // the agent.
    uint32_t Add(const dtTileCacheObstacle& shape);
    // A handle that is not (or no longer) in use is ignored.
    void Remove(uint32_t handle);
    bool HasChanges() const { return !m_dirty.empty(); }
    // Rebuilds the layers the changes since the last call reach.
    void Apply();

private:
    struct Slot {
        dtTileCacheObstacle shape{};
        float bmin[3] = {};
        float bmax[3] = {};
        uint16_t salt = 1;
        bool used = false;
    };

    void MarkLayersUnder(const Slot& slot);
    void Rebuild(dtCompressedTileRef ref);
    // Builds the mesh tile of a carved layer (`index` its tile index) whose cells outside `rows`
    // are those of its last build; false when the library fails.
    bool BuildTile(const dtCompressedTile& tile, size_t index, dtTileCacheLayer& layer, ChangedRows rows);
    SweptLayer SweptAt(size_t index, const dtTileCacheLayerHeader& header);

    dtTileCache& m_layers;
    dtNavMesh& m_mesh;
    dtTileCacheAlloc& m_scratch;
    dtTileCacheCompressor& m_codec;
    dtTileCacheMeshProcess& m_areaFlags;
    std::vector<Slot> m_slots;
    std::vector<uint16_t> m_free;
    // Layers to rebuild, each once (m_isDirty by tile index).
    std::vector<dtCompressedTileRef> m_dirty;
    std::vector<uint8_t> m_isDirty;
    std::vector<dtCompressedTileRef> m_found;
    // Each layer's cells as its mesh tile was last built (area per cell), by tile index; a layer
    // is known from its first rebuild on.
    std::vector<size_t> m_builtAt;
    std::vector<uint8_t> m_builtAreas;
    std::vector<uint8_t> m_known;
    // The region pass's labels of each layer's last build, valid once a build has succeeded.
    LayerRegions m_regions;
    std::vector<uint8_t> m_labels;
    std::vector<size_t> m_rowStartsAt;
    std::vector<uint8_t> m_rowStarts;
    std::vector<uint8_t> m_labelled;
    // The mesh tiles built here, by tile index (the mesh frees only the ones it was made with),
    // and the block the library makes each one in.
    std::vector<std::vector<uint8_t>> m_tileData;
    std::vector<uint8_t> m_staging;
};

}  // namespace nav
