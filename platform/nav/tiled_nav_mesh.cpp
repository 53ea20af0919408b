/*
 * Turns baked navigation data into a Detour mesh and answers path, nearest-point and ray queries
 * on it. Init sizes the mesh from the layer count, fills it either from stored tiles or by
 * building the layers, measures its bounds, and then makes the query object and the carver. Each
 * query first sets the one shared filter from its area mask, then finds its starting polygon with
 * NearestPoly, which reads that filter, so the order matters. FindPath and Raycast write into the
 * same polygon buffer, so one overwrites what the other left. Obstacle calls pass straight to the
 * carver.
 */
#include "platform/nav/tiled_nav_mesh.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>
#include <fmt/format.h>

#include "platform/nav/carve_footprint.h"
#include "platform/nav/detour_adapters.h"
#include "platform/nav/nav_tile_check.h"
#include "platform/nav/obstacle_carver.h"

namespace nav {
namespace {

// The path search expands at most this many polygons.
constexpr int kSearchNodes = 2048;
// Detour's polygon handles have 32 bits: 10 at least for the salt, the rest for tile and polygon.
constexpr int kRefBits = 22;
// Given to the tile cache as the distance, in cells, a simplified contour may stray from the raw
// one; a larger value gives fewer vertices and coarser borders.
constexpr float kMaxSimplificationError = 1.3f;

bool TiledNavMeshIsFinite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// NaN fails these comparisons, so it is turned away without a separate finiteness test.
bool IsNear(engine::Vector3 v) {
    return std::fabs(v.x) <= kMaxNavCoordinate && std::fabs(v.y) <= kMaxNavCoordinate &&
           std::fabs(v.z) <= kMaxNavCoordinate;
}

// Gives the bits needed to number `value` things: 5 gives 3, since 4 < 5 <= 8, and 1 gives 0.
int Log2Ceil(int value) {
    int bits = 0;
    while ((1 << bits) < value) ++bits;
    return bits;
}

// Copies through dtAlloc because Detour later releases the block with its own free, and because
// addTile writes links into the bytes it is given, which the const source must not see. The
// element count is used as the byte count, so T must be one byte wide. Returns null when the
// allocation fails.
template <class T>
unsigned char* CopyToLibrary(const std::vector<T>& blob) {
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(blob.size()), DT_ALLOC_PERM));
    if (copy) std::memcpy(copy, blob.data(), blob.size());
    return copy;
}

}  // namespace

TiledNavMesh::TiledNavMesh() = default;

TiledNavMesh::~TiledNavMesh() {
    // The mesh goes before the carver, which holds the data of the tiles it built.
    dtFreeNavMeshQuery(m_query);
    // Detour's free functions accept null, so a mesh whose Init stopped halfway can be destroyed
    // too.
    dtFreeNavMesh(m_mesh);
    m_carver.reset();
}

std::unique_ptr<TiledNavMesh> TiledNavMesh::Create(const NavMeshData& data, std::string& error) {
    // The constructor is private, so make_unique cannot reach it. If Init fails, the pointer
    // destroys whatever was made so far.
    std::unique_ptr<TiledNavMesh> mesh(new TiledNavMesh());
    if (!mesh->Init(data, error)) return nullptr;
    return mesh;
}

bool TiledNavMesh::Init(const NavMeshData& data, std::string& error) {
    if (data.layers.empty()) {
        error = "the mesh has no tiles";
        return false;
    }
    // Layers set the tile slots even when stored tiles are used. 5 layers take 3 bits, giving 8
    // slots and 19 bits for polygons. At least 8 polygon bits must remain, so 16384 layers (14
    // bits) pass and 16385 (15 bits) are refused.
    const int tileBits = Log2Ceil(static_cast<int>(data.layers.size()));
    if (kRefBits - tileBits < 8) {
        error = fmt::format("{0} tile layers are more than a mesh holds", data.layers.size());
        return false;
    }
    m_agentRadius = data.agentRadius;
    m_agentHeight = data.agentHeight;
    const float tileWidth = static_cast<float>(data.tileSize) * data.cellSize;
    // Half-sizes of the box in which a query's end may snap to the mesh. With radius 0.5 and cell
    // size 0.2 the sideways reach is max(1.0, 0.8) = 1.0; up and down it is the agent's height.
    m_queryExtents = {std::max(data.agentRadius * 2.0f, data.cellSize * 4.0f), data.agentHeight,
                      std::max(data.agentRadius * 2.0f, data.cellSize * 4.0f)};

    m_filter = std::make_unique<dtQueryFilter>();
    m_nearest = std::make_unique<NearestPolyQuery>();

    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, &data.origin.x);
    meshParams.tileWidth = tileWidth;
    meshParams.tileHeight = tileWidth;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (kRefBits - tileBits);
    m_mesh = dtAllocNavMesh();
    if (!m_mesh || dtStatusFailed(m_mesh->init(&meshParams))) {
        error = "the mesh could not be made";
        return false;
    }

    if (data.tiles.empty() ? !BuildTilesFromLayers(data, tileBits, error) : !AddStoredTiles(data, error)) return false;

    bool any = false;
    for (int i = 0; i < m_mesh->getMaxTiles(); ++i) {
        // The cast picks the const getTile, since Detour keeps the non-const overload private.
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(m_mesh)->getTile(i);
        if (!tile->header) continue;
        // A polygon index beyond maxPolys would spill into the tile bits of its handle and name a
        // polygon of another tile.
        if (tile->header->polyCount > meshParams.maxPolys) {
            error = "a tile has more polygons than the mesh can address";
            return false;
        }
        const engine::Vector3 lo{tile->header->bmin[0], tile->header->bmin[1], tile->header->bmin[2]};
        const engine::Vector3 hi{tile->header->bmax[0], tile->header->bmax[1], tile->header->bmax[2]};
        // The first tile replaces the default bounds, so they do not stretch to a place where
        // there is no mesh.
        if (!any) m_bounds.SetMinMax(lo, hi);
        m_bounds.Encapsulate(lo);
        m_bounds.Encapsulate(hi);
        any = true;
    }
    m_query = dtAllocNavMeshQuery();
    if (!m_query || dtStatusFailed(m_query->init(m_mesh, kSearchNodes))) {
        error = "the mesh query could not be made";
        return false;
    }
    m_carver = std::make_unique<ObstacleCarver>(*m_mesh, data.cellSize, data.cellHeight,
                                                std::clamp(data.maxObstacles, 1, 0xFFFF));
    return true;
}

bool TiledNavMesh::BuildTilesFromLayers(const NavMeshData& data, int tileBits, std::string& error) {
    const size_t cells = static_cast<size_t>(data.tileSize) * static_cast<size_t>(data.tileSize);
    // The working memory grows with the tile's area on top of a fixed part: a tile size of 64 has
    // 4096 cells and asks for 393216 + 262144 = 655360.
    TileScratch scratch(cells * 96 + 256 * 1024);
    PlainLayerCodec codec;
    AreaFlags areaFlags;
    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, &data.origin.x);
    cacheParams.cs = data.cellSize;
    cacheParams.ch = data.cellHeight;
    cacheParams.width = data.tileSize;
    cacheParams.height = data.tileSize;
    cacheParams.walkableHeight = data.agentHeight;
    cacheParams.walkableRadius = data.agentRadius;
    cacheParams.walkableClimb = data.agentClimb;
    cacheParams.maxSimplificationError = kMaxSimplificationError;
    cacheParams.maxTiles = 1 << tileBits;
    // No obstacle is ever added to this temporary cache; carving works on the finished mesh
    // instead.
    cacheParams.maxObstacles = 1;
    // Declared after the scratch, codec and area flags so that it is destroyed before them, as it
    // keeps pointers to all three. The tiles it builds belong to m_mesh and outlive it.
    const std::unique_ptr<dtTileCache, void (*)(dtTileCache*)> cache(dtAllocTileCache(), dtFreeTileCache);
    if (!cache || dtStatusFailed(cache->init(&cacheParams, &scratch, &codec, &areaFlags))) {
        error = "the tile cache could not be made";
        return false;
    }
    for (const auto& layer : data.layers) {
        unsigned char* copy = CopyToLibrary(layer);
        dtCompressedTileRef ref = 0;
        if (!copy ||
            dtStatusFailed(cache->addTile(copy, static_cast<int>(layer.size()), DT_COMPRESSEDTILE_FREE_DATA, &ref))) {
            // The cache owns the copy only once addTile succeeds; after a failure it is still ours
            // to free. dtFree accepts null, so the failed allocation can share this branch.
            dtFree(copy);
            error = "a tile layer is repeated or does not fit the mesh";
            return false;
        }
        if (dtStatusFailed(cache->buildNavMeshTile(ref, m_mesh))) {
            error = "a tile could not be built";
            return false;
        }
    }
    return true;
}

bool TiledNavMesh::AddStoredTiles(const NavMeshData& data, std::string& error) {
    for (const auto& tile : data.tiles) {
        unsigned char* copy = CopyToLibrary(tile);
        // On success the mesh owns the copy and frees it with the tile. The 0 asks for no
        // particular earlier tile reference.
        if (!copy || dtStatusFailed(m_mesh->addTile(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(copy);
            error = "a mesh tile is repeated or does not fit the mesh";
            return false;
        }
    }
    return true;
}

std::vector<std::vector<uint8_t>> TiledNavMesh::MeshTiles() const {
    std::vector<std::vector<uint8_t>> tiles;
    const dtNavMesh* mesh = m_mesh;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        // Slots are a power of two and may outnumber the tiles, so unused ones are passed over.
        if (!tile->header || !tile->data) continue;
        tiles.emplace_back(tile->data, tile->data + tile->dataSize);
    }
    return tiles;
}

// Turns the polygon's Detour area back into a mask bit, so area 3 gives 8. A stale reference or an
// area outside the valid range gives 0.
int32_t TiledNavMesh::AreaMaskOf(uint32_t polyRef) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(m_mesh->getTileAndPolyByRef(polyRef, &tile, &poly))) return 0;
    const int area = AreaIndexOf(poly->getArea());
    return NavArea::IsValid(area) ? static_cast<int32_t>(1u << area) : 0;
}

// Must run before NearestPoly or a search, or they would use the previous caller's mask. Detour's
// polygon flags have 16 bits, so higher mask bits are dropped. Costs are set again on each call,
// so a changed area cost counts from the next query.
void TiledNavMesh::PrepareFilter(int32_t areaMask) {
    m_filter->setIncludeFlags(static_cast<unsigned short>(static_cast<uint32_t>(areaMask) & 0xFFFFu));
    m_filter->setExcludeFlags(0);
    for (int area = 0; area < NavArea::kCount; ++area) {
        m_filter->setAreaCost(LibraryAreaOf(area), NavArea::Cost(area));
    }
}

uint32_t TiledNavMesh::NearestPoly(engine::Vector3 point, engine::Vector3 halfExtents, engine::Vector3& nearest) {
    if (!IsNear(point) || !TiledNavMeshIsFinite(halfExtents)) return 0;
    // Only the part of the box over the mesh is searched, so a point far away costs nothing.
    const engine::Vector3 lo = engine::Vector3::Max(point - halfExtents, m_bounds.min());
    const engine::Vector3 hi = engine::Vector3::Min(point + halfExtents, m_bounds.max());
    if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return 0;
    // The box is rebuilt from its clipped corners: x = 100 with reach 10 over a mesh ending at 95
    // becomes 90 to 95, centre 92.5 and half-size 2.5. The nearest-polygon query still gets the
    // original point, not this centre.
    const engine::Vector3 center = (lo + hi) * 0.5f;
    const engine::Vector3 extents = (hi - lo) * 0.5f;
    m_nearest->Begin(m_query, point);
    m_query->queryPolygons(&center.x, &extents.x, m_filter.get(), m_nearest.get());
    if (m_nearest->ref == 0) return 0;
    nearest = m_nearest->point;
    return m_nearest->ref;
}

NavMeshPathStatus TiledNavMesh::FindPath(engine::Vector3 from, engine::Vector3 to, int32_t areaMask,
                                         std::vector<engine::Vector3>& corners) {
    corners.clear();
    PrepareFilter(areaMask);
    engine::Vector3 start, end;
    const dtPolyRef startRef = NearestPoly(from, m_queryExtents, start);
    const dtPolyRef endRef = NearestPoly(to, m_queryExtents, end);
    if (startRef == 0 || endRef == 0) return NavMeshPathStatus::PathInvalid;
    int polyCount = 0;
    const dtStatus found = m_query->findPath(startRef, endRef, &start.x, &end.x, m_filter.get(), m_polys.data(),
                                             &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0) return NavMeshPathStatus::PathInvalid;
    // A search can stop short because the goal is cut off, its nodes run out or the polygon buffer
    // fills. In the last case Detour keeps the first part of the way, so comparing the last
    // polygon with endRef shows it.
    const bool partial =
        dtStatusDetail(found, DT_PARTIAL_RESULT) || m_polys[static_cast<size_t>(polyCount - 1)] != endRef;
    if (partial) {
        float closest[3];
        bool over = false;
        if (dtStatusFailed(
                m_query->closestPointOnPoly(m_polys[static_cast<size_t>(polyCount - 1)], &end.x, closest, &over))) {
            return NavMeshPathStatus::PathInvalid;
        }
        // The corridor does not contain the goal, so the path ends at the point of its last
        // polygon closest to it.
        end = {closest[0], closest[1], closest[2]};
    }
    int count = 0;
    if (dtStatusFailed(m_query->findStraightPath(&start.x, &end.x, m_polys.data(), polyCount, m_straight.data(),
                                                 nullptr, nullptr, &count, NavMeshPath::kMaxCorners))) {
        return NavMeshPathStatus::PathInvalid;
    }
    for (int i = 0; i < count; ++i) {
        const float* c = &m_straight[static_cast<size_t>(i) * 3];
        corners.push_back({c[0], c[1], c[2]});
    }
    return partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

bool TiledNavMesh::SamplePosition(engine::Vector3 point, float maxDistance, int32_t areaMask, NavMeshHit& hit) {
    hit = {};
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0.0f)) return false;
    PrepareFilter(areaMask);
    engine::Vector3 nearest;
    const dtPolyRef ref = NearestPoly(point, {maxDistance, maxDistance, maxDistance}, nearest);
    if (ref == 0) return false;
    const float distance = engine::Vector3::Distance(point, nearest);
    // The search box is a cube, so its corners reach past the radius: with maxDistance 1, a point
    // off by 0.9 on two axes is about 1.27 away and is refused.
    if (distance > maxDistance) return false;
    hit.position = nearest;
    hit.distance = distance;
    hit.mask = AreaMaskOf(ref);
    hit.hit = true;
    return true;
}

int32_t TiledNavMesh::AreaMaskAt(engine::Vector3 point) {
    PrepareFilter(NavArea::kAllAreas);
    engine::Vector3 nearest;
    const dtPolyRef ref = NearestPoly(point, m_queryExtents, nearest);
    return ref == 0 ? 0 : AreaMaskOf(ref);
}

// Starts from the answer "blocked at `from`", which stands when the start is off the mesh, `to` is
// out of range or Detour fails. Only a ray that gets all the way returns false.
bool TiledNavMesh::Raycast(engine::Vector3 from, engine::Vector3 to, int32_t areaMask, NavMeshHit& hit) {
    hit = {};
    hit.position = from;
    hit.hit = true;
    PrepareFilter(areaMask);
    engine::Vector3 start;
    const dtPolyRef startRef = NearestPoly(from, m_queryExtents, start);
    // `to` never goes through NearestPoly, so its range is tested here.
    if (startRef == 0 || !IsNear(to)) return true;
    float t = 0.0f;
    float normal[3] = {0.0f, 0.0f, 0.0f};
    int visited = 0;
    if (dtStatusFailed(m_query->raycast(startRef, &start.x, &to.x, m_filter.get(), &t, normal, m_polys.data(), &visited,
                                        kMaxPathPolys))) {
        return true;
    }
    hit.mask = AreaMaskOf(visited > 0 ? m_polys[static_cast<size_t>(visited - 1)] : startRef);
    // Detour reports FLT_MAX when no wall was met. The position is then `to` as given, not moved
    // onto the surface.
    if (t == FLT_MAX) {
        hit.position = to;
        hit.distance = engine::Vector3::Distance(start, to);
        hit.hit = false;
        return false;
    }
    // t is the fraction of the way from the snapped start: 0.25 of 8 units is a hit at distance 2.
    // The height is interpolated along the line, not read from the mesh.
    hit.position = engine::Vector3::LerpUnclamped(start, to, t);
    hit.normal = {normal[0], normal[1], normal[2]};
    hit.distance = engine::Vector3::Distance(start, hit.position);
    return true;
}

uint32_t TiledNavMesh::AddObstacle(const ObstacleShape& shape) {
    return m_carver->Add(CarveFootprint::Of(shape, m_agentRadius, m_agentHeight));
}

void TiledNavMesh::RemoveObstacle(uint32_t handle) {
    // 0 is what AddObstacle gives when there is no room, so callers may hand back its result
    // unchecked.
    if (handle != 0) m_carver->Remove(handle);
}

bool TiledNavMesh::HasPendingChanges() const { return m_carver->HasChanges(); }

// Rebuilding tiles can make old polygon references stale; queries are unaffected because each
// looks its polygons up afresh.
void TiledNavMesh::ApplyChanges() { m_carver->Apply(); }

}  // namespace nav
