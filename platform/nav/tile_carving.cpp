/*
 * Cuts footprints out of a baked tile's polygons and joins what is left into the arrays a Detour
 * tile is made from. Build runs the passes in a fixed order over shared members: Clip cuts in
 * doubles and notes the points it puts on shared edges, InsertSplits gives those points to the
 * pieces across the edge, Round moves them to whole fine steps, SplitLarge brings pieces down to
 * the vertex limit, and Connect finds the neighbours. The buffers are reused from one tile to the
 * next.
 */
#include "platform/nav/tile_carving.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/nav/carve_footprint.h"

namespace nav {
namespace {

// A vertex this near a footprint's edge (in fine steps) counts as on it, so no sliver is cut off.
constexpr double kOnEdge = 0.5;
// A point lies on an edge when it is this near its line (in fine steps): cut points are worked out
// on the edge or the line they lie on, so they stray from it only by the rounding of doubles.
constexpr double kOnLine = 1e-4;
// Twice the area (in fine steps squared) below which a piece is a line, not ground.
constexpr double kMinArea2 = 1.0;
// A part of a split piece stands at least this far (in fine steps) off its longest side, if it can.
constexpr double kSolid = 2.0;
constexpr uint16_t kNoVertex = 0xFFFF;

// Points this near (in fine steps) are one: cuts of two lines through one place, worked out on
// different edges, differ only by the rounding of doubles.
constexpr double kSamePoint = 1e-3;

int32_t CellOf(double v) { return static_cast<int32_t>(std::floor(v)); }

// The term of an edge in twice a polygon's signed area.
double ShoelaceTerm(const BakedTile::Vertex& a, const BakedTile::Vertex& b) {
    return static_cast<double>(a.x) * b.z - static_cast<double>(b.x) * a.z;
}

}  // namespace

// Describes the footprint in the tile's fine steps, each edge as an outward unit normal and an
// offset, so that normal · point - offset is the signed distance, negative inside. Clip takes the
// inside to be where all these distances are negative, which holds for convex footprints. With
// bmin 10 and steps of 0.1, a corner at 12 becomes 20.
void TileCarving::FootOf(const BakedTile& tile, const CarveFootprint& footprint, Foot& foot) const {
    foot.count = footprint.count;
    double area2 = 0.0;
    for (int i = 0; i < foot.count; ++i) {
        const auto at = static_cast<size_t>(i * 2);
        foot.corners[at] = (footprint.corners[at] - tile.bmin[0]) / tile.fineSize;
        foot.corners[at + 1] = (footprint.corners[at + 1] - tile.bmin[2]) / tile.fineSize;
    }
    for (int i = 0; i < foot.count; ++i) {
        const auto a = static_cast<size_t>(i * 2), b = static_cast<size_t>(((i + 1) % foot.count) * 2);
        area2 += foot.corners[a] * foot.corners[b + 1] - foot.corners[b] * foot.corners[a + 1];
    }
    // The sign of the area tells the winding, so corners may come in either order. For the square
    // (0,0), (1,0), (1,1), (0,1) area2 is +2, and the first edge (dx = 1, dz = 0) gets the normal
    // (0, -1), away from the square.
    const double outward = area2 >= 0.0 ? 1.0 : -1.0;
    foot.minX = foot.maxX = foot.corners[0];
    foot.minZ = foot.maxZ = foot.corners[1];
    for (int i = 0; i < foot.count; ++i) {
        const auto a = static_cast<size_t>(i * 2), b = static_cast<size_t>(((i + 1) % foot.count) * 2);
        const double dx = foot.corners[b] - foot.corners[a], dz = foot.corners[b + 1] - foot.corners[a + 1];
        const double length = std::max(std::hypot(dx, dz), 1e-9);
        const double nx = outward * dz / length, nz = -outward * dx / length;
        foot.normals[a] = nx;
        foot.normals[a + 1] = nz;
        foot.offsets[static_cast<size_t>(i)] = nx * foot.corners[a] + nz * foot.corners[a + 1];
        foot.minX = std::min(foot.minX, foot.corners[a]);
        foot.maxX = std::max(foot.maxX, foot.corners[a]);
        foot.minZ = std::min(foot.minZ, foot.corners[a + 1]);
        foot.maxZ = std::max(foot.maxZ, foot.corners[a + 1]);
    }
    foot.minY = (footprint.minY - tile.bmin[1]) / tile.fineHeight;
    foot.maxY = (footprint.maxY - tile.bmin[1]) / tile.fineHeight;
}

// Returns false when no footprint cut a polygon; the output then does not belong to this tile and
// must not be read. After true it holds the carved tile, which may have no polygons left.
bool TileCarving::Build(const BakedTile& tile, std::span<const CarveFootprint* const> footprints) {
    // Only the buckets the last tile's new points went in are cleared.
    if (m_exactBuckets.empty()) {
        m_exactBuckets.assign(BakedTile::kBuckets, -1);
        m_roundBuckets.assign(BakedTile::kBuckets, -1);
    }
    // Runs before m_points and m_pointsFrom are replaced, since the old points tell which buckets
    // were used. A bucket left over would lead to chain entries of the previous tile.
    for (size_t i = m_pointsFrom; i < m_points.size(); ++i) {
        m_exactBuckets[BakedTile::BucketOf(CellOf(m_points[i].x), CellOf(m_points[i].z))] = -1;
    }
    for (size_t i = m_gridFrom; i < m_grid.size(); ++i) m_roundBuckets[BakedTile::BucketOf(m_grid[i].x, m_grid[i].z)] = -1;
    m_tile = &tile;
    m_pointsFrom = tile.vertices.size();
    // The tile's vertices keep their indexes and cut points are added after them, so an index from
    // m_pointsFrom on means a cut point.
    m_points.resize(tile.vertices.size());
    for (size_t i = 0; i < tile.vertices.size(); ++i) {
        const BakedTile::Vertex& v = tile.vertices[i];
        m_points[i] = {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)};
    }
    m_exactChain.clear();
    m_feet.resize(footprints.size());
    for (size_t i = 0; i < footprints.size(); ++i) FootOf(tile, *footprints[i], m_feet[i]);

    const size_t polyCount = tile.polygons.size();
    m_firstPiece.resize(polyCount);
    m_pieceCount.resize(polyCount);
    m_work.clear();
    m_splits.clear();
    bool cut = false;
    for (size_t p = 0; p < polyCount; ++p) {
        const BakedTile::Polygon& baked = tile.polygons[p];
        Piece whole;
        whole.count = baked.count;
        whole.owner = static_cast<uint16_t>(p);
        std::copy(baked.verts.begin(), baked.verts.begin() + baked.count, whole.verts.begin());
        std::copy(baked.edges.begin(), baked.edges.begin() + baked.count, whole.edges.begin());
        m_pieces.clear();
        m_pieces.push_back(whole);
        for (const Foot& foot : m_feet) {
            if (foot.maxY < baked.minY || foot.minY > baked.maxY || foot.maxX < baked.minX || foot.minX > baked.maxX ||
                foot.maxZ < baked.minZ || foot.minZ > baked.maxZ) {
                continue;
            }
            m_next.clear();
            bool clipped = false;
            // `|=` does not stop at the first true as `||` would: Clip has to see every piece,
            // because it also passes the untouched ones on to m_next.
            for (const Piece& piece : m_pieces) clipped |= Clip(piece, foot);
            if (!clipped) continue;
            cut = true;
            m_pieces.swap(m_next);
        }
        // The pieces of polygon p lie in one run of m_work, empty when the polygon is fully
        // covered. InsertSplits finds them by this run, so it has to come before Round, which
        // appends pieces outside the runs.
        m_firstPiece[p] = static_cast<uint32_t>(m_work.size());
        m_pieceCount[p] = static_cast<uint16_t>(m_pieces.size());
        m_work.insert(m_work.end(), m_pieces.begin(), m_pieces.end());
    }
    if (!cut) return false;
    InsertSplits();
    Round();
    SplitLarge();
    Connect();
    return true;
}

// Cuts the piece by one footprint edge after another: the part outside the edge is kept, the part
// inside goes on to the next edge. A hole from 4 to 6 in a square from 0 to 10 leaves pieces of
// 40, 24, 24 and 8, which is 100 less the 4 of the hole. False means the piece went to m_next as
// it was.
bool TileCarving::Clip(const Piece& piece, const Foot& foot) {
    const auto distance = [&](uint16_t v, int edge) {
        const auto e = static_cast<size_t>(edge);
        const Point& p = m_points[v];
        return foot.normals[e * 2] * p.x + foot.normals[e * 2 + 1] * p.z - foot.offsets[e];
    };
    // Wholly outside one edge of the footprint: untouched.
    for (int e = 0; e < foot.count; ++e) {
        bool outside = true;
        for (int k = 0; k < piece.count && outside; ++k) {
            outside = distance(piece.verts[static_cast<size_t>(k)], e) >= -kOnEdge;
        }
        if (outside) {
            m_next.push_back(piece);
            return false;
        }
    }
    const auto area2 = [&](const Piece& p) {
        double sum = 0.0;
        for (int k = 0; k < p.count; ++k) {
            const Point& a = m_points[p.verts[static_cast<size_t>(k)]];
            const Point& b = m_points[p.verts[static_cast<size_t>((k + 1) % p.count)]];
            sum += a.x * b.z - b.x * a.z;
        }
        return std::fabs(sum);
    };
    Piece rest = piece, inside, outside;
    for (int e = 0; e < foot.count; ++e) {
        SplitAlong(rest, foot, e, inside, outside);
        // Parts of up to half a square step are dropped here, since area2 is twice the area.
        if (outside.count >= 3 && area2(outside) > kMinArea2) {
            outside.changed = true;
            m_next.push_back(outside);
        }
        if (inside.count < 3 || area2(inside) <= kMinArea2) return true;
        rest = inside;
    }
    // What is left lies inside the footprint.
    return true;
}

// Splits a piece along the line of one footprint edge. A corner within kOnEdge of the line goes to
// both sides; a cut point is made where an edge crosses from beyond that band to beyond it on the
// other side. Distances -3, -3, 0.2 and 4 give v0, v1, v2, p inside and v2, v3, p outside, with p
// on the edge from v3 to v0.
void TileCarving::SplitAlong(const Piece& in, const Foot& foot, int edge, Piece& inside, Piece& outside) {
    const auto e = static_cast<size_t>(edge);
    std::array<double, kMaxPieceVerts> d{};
    for (int k = 0; k < in.count; ++k) {
        const Point& p = m_points[in.verts[static_cast<size_t>(k)]];
        d[static_cast<size_t>(k)] = foot.normals[e * 2] * p.x + foot.normals[e * 2 + 1] * p.z - foot.offsets[e];
    }
    // Each corner of a side with the edges of `in` it may leave along and arrive by.
    struct Corner {
        uint16_t vertex;
        int leaves, arrives;
    };
    std::array<Corner, kMaxPieceVerts> sides[2];
    int counts[2] = {0, 0};
    const auto add = [&](int side, uint16_t vertex, int leaves, int arrives) {
        int& n = counts[side];
        if (n < kMaxPieceVerts) sides[side][static_cast<size_t>(n++)] = {vertex, leaves, arrives};
    };
    const int n = in.count;
    for (int k = 0; k < n; ++k) {
        const int next = (k + 1) % n;
        const double dk = d[static_cast<size_t>(k)], dn = d[static_cast<size_t>(next)];
        const uint16_t v = in.verts[static_cast<size_t>(k)];
        if (dk <= kOnEdge) add(0, v, k, (k + n - 1) % n);
        if (dk >= -kOnEdge) add(1, v, k, (k + n - 1) % n);
        if ((dk < -kOnEdge && dn > kOnEdge) || (dk > kOnEdge && dn < -kOnEdge)) {
            const uint16_t w = in.verts[static_cast<size_t>(next)];
            const uint16_t p = PointOn(v, w, dk, dn);
            // No room for another vertex: each side closes across without the cut point.
            if (p == kNoVertex) continue;
            const uint16_t across = in.edges[static_cast<size_t>(k)];
            // The pieces across the edge need the same point, or their longer edge would not match
            // the two halves in Connect. Below kPortal the value is the baked polygon across;
            // kMatch means another piece of the same polygon.
            if (across < BakedTile::kPortal) m_splits.push_back({p, v, w, across});
            else if (across == kMatch) m_splits.push_back({p, v, w, in.owner});
            // A cut point lies within edge k, so it both leaves along k and arrives by it.
            add(0, p, k, k);
            add(1, p, k, k);
        }
    }
    Piece* out[2] = {&inside, &outside};
    for (int side = 0; side < 2; ++side) {
        const auto& list = sides[side];
        const int m = counts[side];
        Piece& piece = *out[side];
        piece.count = m;
        piece.owner = in.owner;
        piece.changed = in.changed;
        for (int i = 0; i < m; ++i) {
            const Corner& from = list[static_cast<size_t>(i)];
            const Corner& to = list[static_cast<size_t>((i + 1) % m)];
            piece.verts[static_cast<size_t>(i)] = from.vertex;
            // Two corners joined by an edge of `in` keep what that edge met; otherwise the side is
            // the cut itself. With the distances given above this method, v2 to v3 leaves and
            // arrives by edge 2, while p to v2 leaves by 3 and arrives by 1 and so becomes kMatch.
            piece.edges[static_cast<size_t>(i)] =
                from.leaves == to.arrives ? in.edges[static_cast<size_t>(from.leaves)] : kMatch;
        }
    }
}

// Gives the cut point of edge a-b as an index into m_points, reusing a point that is already
// there, or kNoVertex when the table is full. da and db must have opposite signs.
uint16_t TileCarving::PointOn(uint16_t a, uint16_t b, double da, double db) {
    // The same edge gives the same point from either polygon beside it.
    if (a > b) {
        std::swap(a, b);
        std::swap(da, db);
    }
    const Point& pa = m_points[a];
    const Point& pb = m_points[b];
    // SplitAlong asks for a point just where both distances are beyond kOnEdge on opposite sides,
    // so the divisor is more than 1 in size. Distances -3 and 1 give t = 0.75.
    const double t = da / (da - db);
    const Point p{pa.x + t * (pb.x - pa.x), pa.y + t * (pb.y - pa.y), pa.z + t * (pb.z - pa.z)};
    const size_t firstNew = m_tile->vertices.size();
    const int32_t cx = CellOf(p.x), cz = CellOf(p.z);
    // Points that are nearly the same can fall in different cells, as 4.9999 and 5.0001 do, so the
    // cells around are searched too. The height test keeps apart points of levels that lie over
    // each other.
    for (int32_t x = cx - 1; x <= cx + 1; ++x) {
        for (int32_t z = cz - 1; z <= cz + 1; ++z) {
            for (int32_t i = m_exactBuckets[BakedTile::BucketOf(x, z)]; i >= 0; i = m_exactChain[static_cast<size_t>(i)]) {
                const Point& q = m_points[firstNew + static_cast<size_t>(i)];
                if (std::fabs(q.x - p.x) <= kSamePoint && std::fabs(q.z - p.z) <= kSamePoint &&
                    std::fabs(q.y - p.y) <= 2.0 * m_tile->scale) {
                    return static_cast<uint16_t>(firstNew + static_cast<size_t>(i));
                }
            }
        }
    }
    const size_t bucket = BakedTile::BucketOf(cx, cz);
    // Tested after the search, so a full table can still give a known point, and before the
    // pushes, so that m_exactChain and m_points grow together.
    if (m_points.size() >= kNoVertex) return kNoVertex;
    m_exactChain.push_back(m_exactBuckets[bucket]);
    m_exactBuckets[bucket] = static_cast<int32_t>(m_exactChain.size() - 1);
    m_points.push_back(p);
    return static_cast<uint16_t>(m_points.size() - 1);
}

// Puts a cut point into the pieces on the other side of the edge it was made on. If b to a runs
// there as one edge, it becomes b to p and p to a, and both sides then have the same pairs of
// vertices for Connect to match.
void TileCarving::InsertSplits() {
    for (const Split& split : m_splits) {
        const Point& p = m_points[split.vertex];
        const Point& a = m_points[split.from];
        const Point& b = m_points[split.to];
        const double ax = b.x - a.x, az = b.z - a.z;
        const double tolerance = kOnLine * kOnLine * (ax * ax + az * az);
        const auto off = [&](const Point& v) {
            const double across = ax * (v.z - a.z) - az * (v.x - a.x);
            return across * across > tolerance;
        };
        const uint32_t first = m_firstPiece[split.owner];
        for (uint32_t i = first; i < first + m_pieceCount[split.owner]; ++i) {
            Piece& piece = m_work[i];
            if (piece.count >= kMaxPieceVerts ||
                std::find(piece.verts.begin(), piece.verts.begin() + piece.count, split.vertex) !=
                    piece.verts.begin() + piece.count) {
                continue;
            }
            // The edge on the other side runs back along the same line and round the point.
            for (int k = 0; k < piece.count; ++k) {
                const Point& c = m_points[piece.verts[static_cast<size_t>(k)]];
                const Point& d = m_points[piece.verts[static_cast<size_t>((k + 1) % piece.count)]];
                const double ex = d.x - c.x, ez = d.z - c.z;
                if (ex * ax + ez * az >= 0.0) continue;
                // Strictly within the edge, by more than the doubles' rounding.
                const double along = ex * (p.x - c.x) + ez * (p.z - c.z), length2 = ex * ex + ez * ez;
                const double margin = kSamePoint * std::sqrt(length2);
                if (along <= margin || along >= length2 - margin || off(c) || off(d)) continue;
                const auto at = static_cast<size_t>(k + 1);
                std::copy_backward(piece.verts.begin() + static_cast<ptrdiff_t>(at),
                                   piece.verts.begin() + piece.count, piece.verts.begin() + piece.count + 1);
                std::copy_backward(piece.edges.begin() + static_cast<ptrdiff_t>(at),
                                   piece.edges.begin() + piece.count, piece.edges.begin() + piece.count + 1);
                // Both halves keep what the edge met.
                piece.verts[at] = split.vertex;
                piece.edges[at] = piece.edges[static_cast<size_t>(k)];
                ++piece.count;
                piece.changed = true;
                break;
            }
        }
    }
}

// Moves the cut points to whole steps and joins those that land on one place: (3.6, 7.2) and (4.4,
// 6.9) both become (4, 7), and are one vertex if their heights are within `climb`. m_vertexOf says
// which vertex each point became; tile vertices map to themselves.
void TileCarving::Round() {
    const size_t firstNew = m_tile->vertices.size();
    const int32_t climb = 2 * m_tile->scale;
    m_grid.assign(m_tile->vertices.begin(), m_tile->vertices.end());
    m_vertexOf.resize(m_points.size());
    for (size_t i = 0; i < firstNew; ++i) m_vertexOf[i] = static_cast<uint16_t>(i);
    m_gridFrom = firstNew;
    m_roundChain.resize(m_points.size() - firstNew);
    for (size_t i = firstNew; i < m_points.size(); ++i) {
        const Point& p = m_points[i];
        const BakedTile::Vertex v{static_cast<int32_t>(std::lround(p.x)), static_cast<int32_t>(std::lround(p.y)),
                                  static_cast<int32_t>(std::lround(p.z))};
        // Added even when the point is then joined to another, so that m_grid and m_points go on
        // sharing indexes.
        m_grid.push_back(v);
        int32_t same = m_tile->VertexAt(v.x, v.y, v.z, climb);
        const size_t bucket = BakedTile::BucketOf(v.x, v.z);
        for (int32_t j = m_roundBuckets[bucket]; same < 0 && j >= 0; j = m_roundChain[static_cast<size_t>(j)]) {
            const BakedTile::Vertex& w = m_grid[firstNew + static_cast<size_t>(j)];
            if (w.x == v.x && w.z == v.z && std::abs(w.y - v.y) <= climb) same = static_cast<int32_t>(firstNew) + j;
        }
        if (same < 0) {
            m_roundChain[i - firstNew] = m_roundBuckets[bucket];
            m_roundBuckets[bucket] = static_cast<int32_t>(i - firstNew);
            same = static_cast<int32_t>(i);
        }
        m_vertexOf[i] = static_cast<uint16_t>(same);
    }
    for (Piece& piece : m_work) {
        if (!piece.changed) continue;
        for (int k = 0; k < piece.count; ++k) {
            piece.verts[static_cast<size_t>(k)] = m_vertexOf[piece.verts[static_cast<size_t>(k)]];
        }
    }
    // Pieces appended here are worked on in turn.
    for (size_t i = 0; i < m_work.size(); ++i) {
        if (m_work[i].changed) Tidy(i);
    }
}

// Makes a piece regular after rounding: repeated corners go, a pinched piece is parted, and one
// without area gets the count 0, which SplitLarge skips.
void TileCarving::Tidy(size_t index) {
    Piece& piece = m_work[index];
    // Corners that round together leave one corner, with the edge that leaves the last.
    int kept = 0;
    for (int k = 0; k < piece.count; ++k) {
        const uint16_t v = piece.verts[static_cast<size_t>(k)];
        const uint16_t edge = piece.edges[static_cast<size_t>(k)];
        if (kept > 0 && piece.verts[static_cast<size_t>(kept - 1)] == v) {
            piece.edges[static_cast<size_t>(kept - 1)] = edge;
            continue;
        }
        piece.verts[static_cast<size_t>(kept)] = v;
        piece.edges[static_cast<size_t>(kept)] = edge;
        ++kept;
    }
    while (kept > 1 && piece.verts[static_cast<size_t>(kept - 1)] == piece.verts[0]) --kept;
    piece.count = kept;
    // A thin piece whose far corners round together is pinched there: it goes on as two.
    for (int a = 0; a < piece.count; ++a) {
        // Starts at a + 2 because neighbouring corners differ by now. The corners A B C B D come
        // apart into B C, which the area test then drops, and the loop B D A.
        for (int b = a + 2; b < piece.count; ++b) {
            if (piece.verts[static_cast<size_t>(a)] != piece.verts[static_cast<size_t>(b)]) continue;
            Piece loop = piece;
            loop.count = 0;
            for (int k = b; k != a; k = (k + 1) % piece.count) {
                loop.verts[static_cast<size_t>(loop.count)] = piece.verts[static_cast<size_t>(k)];
                loop.edges[static_cast<size_t>(loop.count)] = piece.edges[static_cast<size_t>(k)];
                ++loop.count;
            }
            std::copy(piece.verts.begin() + a, piece.verts.begin() + b, piece.verts.begin());
            std::copy(piece.edges.begin() + a, piece.edges.begin() + b, piece.edges.begin());
            piece.count = b - a;
            // push_back may move m_work and leave `piece` dangling, so the piece is finished
            // before it and Tidy starts afresh by index. Round's own loop reaches the appended
            // piece later.
            m_work.push_back(loop);
            Tidy(index);
            return;
        }
    }
    double area2 = 0.0;
    for (int k = 0; k < piece.count; ++k) {
        area2 += ShoelaceTerm(m_grid[piece.verts[static_cast<size_t>(k)]],
                       m_grid[piece.verts[static_cast<size_t>((k + 1) % piece.count)]]);
    }
    // Grid coordinates are whole numbers, and so is area2: below 1 means exactly 0.
    if (piece.count < 3 || std::fabs(area2) < kMinArea2) piece.count = 0;
}

// Measures the polygon made by `count` corners from `first` on, closed by a straight side. A 10 by
// 2 rectangle gives 40 / 10 = 4; corners along one line give 0.
double TileCarving::Thickness(const Piece& piece, int first, int count) const {
    // Twice the area over the longest side: how far the corners stand off it.
    double area2 = 0.0, longest2 = 0.0;
    for (int k = 0; k < count; ++k) {
        const BakedTile::Vertex& a = m_grid[piece.verts[static_cast<size_t>((first + k) % piece.count)]];
        const BakedTile::Vertex& b = m_grid[piece.verts[static_cast<size_t>((first + (k + 1) % count) % piece.count)]];
        area2 += ShoelaceTerm(a, b);
        const double dx = b.x - a.x, dz = b.z - a.z;
        longest2 = std::max(longest2, dx * dx + dz * dz);
    }
    return std::fabs(area2) / std::sqrt(std::max(longest2, 1.0));
}

// Cuts kMax corners off a large piece until the rest fits. Part and rest share the two ends of the
// diagonal, so the rest shrinks by kMax - 2: for a kMax of 6, nine corners become parts of 6 and
// 5. m_kept notes where unchanged polygons end up and stays -1 for the others.
void TileCarving::SplitLarge() {
    constexpr int kMax = BakedTile::kMaxPolyVerts;
    m_final.clear();
    m_kept.assign(m_tile->polygons.size(), -1);
    for (Piece& piece : m_work) {
        if (piece.count == 0) continue;
        while (piece.count > kMax) {
            // The corner to split from whose two parts both stand thickest (a run of corners along
            // one line would otherwise make a part that is a line).
            int root = 0;
            double best = -1.0;
            // The search ends at the first corner whose thinner part is above kSolid; failing
            // that, all are tried and the best one wins.
            for (int r = 0; r < piece.count && best <= kSolid; ++r) {
                const double thinner = std::min(Thickness(piece, r, kMax),
                                                Thickness(piece, (r + kMax - 1) % piece.count, piece.count - kMax + 2));
                if (thinner > best) {
                    best = thinner;
                    root = r;
                }
            }
            std::rotate(piece.verts.begin(), piece.verts.begin() + root, piece.verts.begin() + piece.count);
            std::rotate(piece.edges.begin(), piece.edges.begin() + root, piece.edges.begin() + piece.count);
            Piece part = piece;
            part.count = kMax;
            part.edges[kMax - 1] = kMatch;
            m_final.push_back(part);
            // The rest keeps the first corner and the diagonal.
            std::copy(piece.verts.begin() + kMax - 1, piece.verts.begin() + piece.count, piece.verts.begin() + 1);
            std::copy(piece.edges.begin() + kMax - 1, piece.edges.begin() + piece.count, piece.edges.begin() + 1);
            piece.count -= kMax - 2;
            piece.edges[0] = kMatch;
            piece.changed = true;
        }
        if (!piece.changed) m_kept[piece.owner] = static_cast<int32_t>(m_final.size());
        m_final.push_back(piece);
    }
}

void TileCarving::Connect() {
    constexpr int kMax = BakedTile::kMaxPolyVerts;
    m_outVerts.resize(m_grid.size() * 3);
    for (size_t i = 0; i < m_grid.size(); ++i) {
        m_outVerts[i * 3] = static_cast<uint16_t>(m_grid[i].x);
        m_outVerts[i * 3 + 1] = static_cast<uint16_t>(m_grid[i].y);
        m_outVerts[i * 3 + 2] = static_cast<uint16_t>(m_grid[i].z);
    }
    // Each polygon takes 2 * kMax values: its vertices, then the neighbour across each edge, with
    // kNoVertex wherever nothing is written.
    m_outPolys.assign(m_final.size() * kMax * 2, kNoVertex);
    m_outAreas.resize(m_final.size());
    m_outFlags.resize(m_final.size());
    m_open.clear();
    for (size_t i = 0; i < m_final.size(); ++i) {
        const Piece& piece = m_final[i];
        const BakedTile::Polygon& baked = m_tile->polygons[piece.owner];
        m_outAreas[i] = baked.area;
        m_outFlags[i] = baked.flags;
        uint16_t* out = &m_outPolys[i * kMax * 2];
        for (int k = 0; k < piece.count; ++k) {
            const uint16_t v = piece.verts[static_cast<size_t>(k)];
            const uint16_t w = piece.verts[static_cast<size_t>((k + 1) % piece.count)];
            const uint16_t edge = piece.edges[static_cast<size_t>(k)];
            out[k] = v;
            // Two unchanged polygons side by side keep their link, renumbered through m_kept. If
            // either changed, both sides fall through to the matching: the changed one by its
            // flag, the other because m_kept has -1.
            if (edge < BakedTile::kPortal && !piece.changed && m_kept[edge] >= 0) {
                out[kMax + k] = static_cast<uint16_t>(m_kept[edge]);
            } else if (edge < BakedTile::kPortal || edge == kMatch) {
                // The smaller vertex index comes first, so both directions of an edge give one
                // key. Edge 2 of piece 5 puts 5 * 8 + 2 = 42 in the low half, from which the loop
                // below reads both back.
                const uint64_t key = (static_cast<uint64_t>(std::min(v, w)) << 16) | std::max(v, w);
                m_open.push_back((key << 32) | (static_cast<uint64_t>(i) << 3) | static_cast<uint64_t>(k));
            } else {
                out[kMax + k] = edge;
            }
        }
    }
    // Edges with the same two vertices are shared; one left alone borders nothing.
    std::sort(m_open.begin(), m_open.end());
    for (size_t i = 0; i + 1 < m_open.size(); ++i) {
        const uint64_t a = m_open[i], b = m_open[i + 1];
        if ((a >> 32) != (b >> 32)) continue;
        const size_t polyA = (a & 0xFFFFFFFFu) >> 3, edgeA = a & 7u;
        const size_t polyB = (b & 0xFFFFFFFFu) >> 3, edgeB = b & 7u;
        m_outPolys[polyA * kMax * 2 + kMax + edgeA] = static_cast<uint16_t>(polyB);
        m_outPolys[polyB * kMax * 2 + kMax + edgeB] = static_cast<uint16_t>(polyA);
        // Steps over the partner, so a third edge with the same vertices is not paired with it
        // again.
        ++i;
    }
}

}  // namespace nav
