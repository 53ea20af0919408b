#include "platform/nav/obstacle_carver.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include <DetourCommon.h>

namespace nav {
namespace {

// Room for a mesh tile of a few hundred polygons; the block grows when one needs more.
constexpr size_t kStagingBytes = 64 * 1024;

size_t Cells(const dtTileCacheLayerHeader& header) {
    return static_cast<size_t>(header.width) * static_cast<size_t>(header.height);
}

}  // namespace

ObstacleCarver::ObstacleCarver(dtTileCache& layers, dtNavMesh& mesh, dtTileCacheAlloc& scratch,
                               dtTileCacheCompressor& codec, dtTileCacheMeshProcess& areaFlags, int maxObstacles)
    : m_layers(layers), m_mesh(mesh), m_scratch(scratch), m_codec(codec), m_areaFlags(areaFlags) {
    m_slots.resize(static_cast<size_t>(maxObstacles));
    m_free.reserve(m_slots.size());
    for (size_t i = m_slots.size(); i-- > 0;) m_free.push_back(static_cast<uint16_t>(i));

    const auto tileCount = static_cast<size_t>(m_layers.getTileCount());
    m_isDirty.assign(tileCount, 0);
    m_builtAt.assign(tileCount, 0);
    m_rowStartsAt.assign(tileCount, 0);
    m_tileData.resize(tileCount);
    size_t layerCount = 0, cells = 0, rows = 0;
    for (size_t i = 0; i < tileCount; ++i) {
        const dtCompressedTile* tile = m_layers.getTile(static_cast<int>(i));
        if (!tile->header) continue;
        ++layerCount;
        m_builtAt[i] = cells;
        cells += Cells(*tile->header);
        m_rowStartsAt[i] = rows;
        rows += tile->header->height + 1u;
    }
    m_dirty.reserve(layerCount);
    m_staging.resize(kStagingBytes);
    m_found.resize(layerCount);
    m_builtAreas.resize(cells);
    m_known.assign(tileCount, 0);
    m_labels.resize(cells);
    m_rowStarts.resize(rows);
    m_labelled.assign(tileCount, 0);
}

uint32_t ObstacleCarver::Add(const dtTileCacheObstacle& shape) {
    if (m_free.empty()) return 0;
    const uint16_t index = m_free.back();
    m_free.pop_back();
    Slot& slot = m_slots[index];
    slot.shape = shape;
    slot.used = true;
    m_layers.getObstacleBounds(&slot.shape, slot.bmin, slot.bmax);
    MarkLayersUnder(slot);
    return m_layers.encodeObstacleId(slot.salt, index);
}

void ObstacleCarver::Remove(uint32_t handle) {
    const unsigned index = m_layers.decodeObstacleIdObstacle(handle);
    if (index >= m_slots.size()) return;
    Slot& slot = m_slots[index];
    if (!slot.used || slot.salt != m_layers.decodeObstacleIdSalt(handle)) return;
    MarkLayersUnder(slot);
    slot.used = false;
    // A handle is never 0: the salt skips it.
    slot.salt = static_cast<uint16_t>(slot.salt == 0xFFFF ? 1 : slot.salt + 1);
    m_free.push_back(static_cast<uint16_t>(index));
}

void ObstacleCarver::MarkLayersUnder(const Slot& slot) {
    int found = 0;
    m_layers.queryTiles(slot.bmin, slot.bmax, m_found.data(), &found, static_cast<int>(m_found.size()));
    for (int i = 0; i < found; ++i) {
        const dtCompressedTileRef ref = m_found[static_cast<size_t>(i)];
        uint8_t& dirty = m_isDirty[m_layers.decodeTileIdTile(ref)];
        if (dirty) continue;
        dirty = 1;
        m_dirty.push_back(ref);
    }
}

void ObstacleCarver::Apply() {
    for (const dtCompressedTileRef ref : m_dirty) {
        m_isDirty[m_layers.decodeTileIdTile(ref)] = 0;
        Rebuild(ref);
    }
    m_dirty.clear();
}

void ObstacleCarver::Rebuild(dtCompressedTileRef ref) {
    const dtCompressedTile* tile = m_layers.getTileByRef(ref);
    if (!tile || !tile->header) return;
    const dtTileCacheParams& params = *m_layers.getParams();
    m_scratch.reset();
    dtTileCacheLayer* layer = nullptr;
    if (dtStatusFailed(dtDecompressTileCacheLayer(&m_scratch, &m_codec, tile->data, tile->dataSize, &layer))) {
        return;
    }
    // Every mesh tile starts as its layer's uncarved build.
    const size_t index = m_layers.decodeTileIdTile(ref);
    const size_t cells = Cells(*tile->header);
    uint8_t* built = &m_builtAreas[m_builtAt[index]];
    if (!m_known[index]) {
        std::memcpy(built, layer->areas, cells);
        m_known[index] = 1;
    }
    // The same obstacles the layer's bounds meet, marked the same way, as the tile cache's own rebuild.
    float tileMin[3], tileMax[3];
    m_layers.calcTightTileBounds(tile->header, tileMin, tileMax);
    for (const Slot& slot : m_slots) {
        if (!slot.used || !dtOverlapBounds(slot.bmin, slot.bmax, tileMin, tileMax)) continue;
        const dtTileCacheObstacle& ob = slot.shape;
        if (ob.type == DT_OBSTACLE_CYLINDER) {
            dtMarkCylinderArea(*layer, tile->header->bmin, params.cs, params.ch, ob.cylinder.pos, ob.cylinder.radius,
                               ob.cylinder.height, DT_TILECACHE_NULL_AREA);
        } else if (ob.type == DT_OBSTACLE_BOX) {
            dtMarkBoxArea(*layer, tile->header->bmin, params.cs, params.ch, ob.box.bmin, ob.box.bmax,
                          DT_TILECACHE_NULL_AREA);
        } else {
            dtMarkBoxArea(*layer, tile->header->bmin, params.cs, params.ch, ob.orientedBox.center,
                          ob.orientedBox.halfExtents, ob.orientedBox.rotAux, DT_TILECACHE_NULL_AREA);
        }
    }
    // The mesh tile follows from the layer's cells alone, so the same cells give the same tile.
    const uint8_t* changed = std::mismatch(built, built + cells, layer->areas).first;
    if (changed == built + cells) return;
    // The region pass sweeps again over the rows that changed, and after them until a row comes
    // out as before.
    ChangedRows rows{0, tile->header->height - 1};
    if (m_labelled[index]) {
        // A cell of the range from `changed` to the end differs at least at `changed`.
        const uint8_t* before = built;
        const uint8_t* lastChanged = std::mismatch(std::make_reverse_iterator(before + cells),
                                                   std::make_reverse_iterator(changed),
                                                   std::make_reverse_iterator(layer->areas + cells))
                                         .first.base() - 1;
        rows.first = static_cast<int>((changed - built) / tile->header->width);
        rows.last = static_cast<int>((lastChanged - built) / tile->header->width);
    }
    m_labelled[index] = 0;
    if (!BuildTile(*tile, index, *layer, rows)) return;
    std::memcpy(built, layer->areas, cells);
    m_labelled[index] = 1;
}

SweptLayer ObstacleCarver::SweptAt(size_t index, const dtTileCacheLayerHeader& header) {
    return {{&m_labels[m_builtAt[index]], Cells(header)}, {&m_rowStarts[m_rowStartsAt[index]], header.height + 1u}};
}

bool ObstacleCarver::BuildTile(const dtCompressedTile& tile, size_t index, dtTileCacheLayer& layer, ChangedRows rows) {
    const dtTileCacheParams& cache = *m_layers.getParams();
    const int walkableClimb = static_cast<int>(cache.walkableClimb / cache.ch);
    if (!m_regions.Build(m_scratch, layer, walkableClimb, rows, SweptAt(index, *tile.header))) return false;
    dtTileCacheContourSet* contours = dtAllocTileCacheContourSet(&m_scratch);
    if (!contours || dtStatusFailed(dtBuildTileCacheContours(&m_scratch, layer, walkableClimb,
                                                             cache.maxSimplificationError, *contours))) {
        return false;
    }
    dtTileCachePolyMesh* polys = dtAllocTileCachePolyMesh(&m_scratch);
    if (!polys || dtStatusFailed(dtBuildTileCachePolyMesh(&m_scratch, *contours, *polys))) return false;

    const dtTileCacheLayerHeader& header = *tile.header;
    const dtTileRef old = m_mesh.getTileRefAt(header.tx, header.ty, header.tlayer);
    if (polys->npolys == 0) {
        if (old) m_mesh.removeTile(old, nullptr, nullptr);
        return true;
    }
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = cache.walkableHeight;
    params.walkableRadius = cache.walkableRadius;
    params.walkableClimb = cache.walkableClimb;
    params.tileX = header.tx;
    params.tileY = header.ty;
    params.tileLayer = header.tlayer;
    params.cs = cache.cs;
    params.ch = cache.ch;
    params.buildBvTree = false;
    dtVcopy(params.bmin, header.bmin);
    dtVcopy(params.bmax, header.bmax);
    m_areaFlags.process(&params, polys->areas, polys->flags);
    std::vector<uint8_t>& own = m_tileData[index];
    size_t missing = 0;
    {
        StagedLibraryAllocations staged(m_staging);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (!dtCreateNavMeshData(&params, &data, &dataSize)) return false;
        // The old tile may live in `own`: it leaves the mesh first.
        if (old) m_mesh.removeTile(old, nullptr, nullptr);
        own.assign(data, data + dataSize);
        staged.Release(data);
        missing = staged.missing();
    }
    if (missing > 0) m_staging.resize(m_staging.size() + missing);
    return dtStatusSucceed(m_mesh.addTile(own.data(), static_cast<int>(own.size()), 0, 0, nullptr));
}

}  // namespace nav
