// Cuts obstacle footprints out of a baked tile's polygons. A polygon no footprint reaches (across
// or in height) is kept as baked; each one a footprint reaches is clipped against the footprint's
// edges in turn, keeping each piece outside an edge and going on with the rest inside it, so what
// remains is convex pieces round the footprint. Cut points are worked out once per edge (either
// polygon beside it gets the same one) and kept unrounded while cutting; a point put on an edge
// another polygon shares is put into that one too, so neighbours keep whole edges in common. Then
// the points are rounded to the tile's fine grid (points that round together become one), pieces
// of more corners than a mesh polygon holds are split along diagonals, and neighbours are found
// again by the vertices their edges share. Cut edges that meet nothing are walls; tile-border
// edges stay portals. The result is what the library's tile builder takes, on the fine grid.
// Holds its buffers between tiles; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/nav/baked_tile.h"

namespace nav {

struct CarveFootprint;

class TileCarving {
public:
    // False when no footprint cuts a polygon of the tile: the tile stays as baked.
    bool Build(const BakedTile& tile, std::span<const CarveFootprint* const> footprints);

    // Vertices (x, y, z on the tile's fine grid), polygons (kMaxPolyVerts corners then as many
    // neighbours, the library's polygon mesh layout), and per polygon its area and flags.
    const std::vector<uint16_t>& vertices() const { return m_outVerts; }
    const std::vector<uint16_t>& polygons() const { return m_outPolys; }
    const std::vector<uint8_t>& areas() const { return m_outAreas; }
    const std::vector<uint16_t>& flags() const { return m_outFlags; }
    int polygonCount() const { return static_cast<int>(m_outAreas.size()); }
    int vertexCount() const { return static_cast<int>(m_outVerts.size() / 3); }

private:
    static constexpr int kMaxPieceVerts = 32;
    // An edge whose neighbour is found by its vertices (a cut or a diagonal).
    static constexpr uint16_t kMatch = 0xFFFE;

    struct Point {
        double x, y, z;
    };
    struct Foot {
        std::array<double, 16> corners{};
        int count = 0;
        // Per edge, its unit normal out of the footprint and its offset.
        std::array<double, 16> normals{};
        std::array<double, 8> offsets{};
        double minY = 0, maxY = 0, minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    };
    struct Piece {
        std::array<uint16_t, kMaxPieceVerts> verts{};
        std::array<uint16_t, kMaxPieceVerts> edges{};
        int count = 0;
        uint16_t owner = 0;
        bool changed = false;
    };
    // A point a cut put on the edge from `from` to `to`, whose other side is `owner`'s (a baked
    // polygon).
    struct Split {
        uint16_t vertex;
        uint16_t from;
        uint16_t to;
        uint16_t owner;
    };

    void FootOf(const BakedTile& tile, const CarveFootprint& footprint, Foot& foot) const;
    // Adds to m_next the pieces of `piece` outside `foot`; true when it cut.
    bool Clip(const Piece& piece, const Foot& foot);
    // Splits `in` along the foot's edge `edge` into the part inside it and the part outside.
    void SplitAlong(const Piece& in, const Foot& foot, int edge, Piece& inside, Piece& outside);
    // The point where the edge from `a` to `b` crosses a line they lie `da` and `db` from.
    uint16_t PointOn(uint16_t a, uint16_t b, double da, double db);
    // Puts each split point into the edge on the other side that runs back along its edge.
    void InsertSplits();
    // Rounds the changed pieces' points to the grid, one vertex for the points that round
    // together, and drops the corners and pieces that leaves with no length or ground.
    void Round();
    // Drops a rounded piece's repeated corners, splits it where it is pinched, and empties it when
    // it has no ground left.
    void Tidy(size_t index);
    void SplitLarge();
    // How far the `count` corners of `piece` from `first` on stand off their longest side.
    double Thickness(const Piece& piece, int first, int count) const;
    void Connect();

    const BakedTile* m_tile = nullptr;
    std::vector<Point> m_points;
    std::vector<Foot> m_feet;
    std::vector<Piece> m_pieces;
    std::vector<Piece> m_next;
    std::vector<Piece> m_work;
    std::vector<Piece> m_final;
    // Per baked polygon, its first piece in m_work and how many, and its final polygon when kept
    // whole and untouched (else -1).
    std::vector<uint32_t> m_firstPiece;
    std::vector<uint16_t> m_pieceCount;
    std::vector<int32_t> m_kept;
    std::vector<Split> m_splits;
    std::vector<uint64_t> m_open;
    // Welding new points: the first in each bucket and, per new point, the next in its bucket;
    // once for the exact points of the cuts, once for where they round to.
    std::vector<int32_t> m_exactBuckets;
    // Where the new points of m_points and m_grid start.
    size_t m_pointsFrom = 0;
    size_t m_gridFrom = 0;
    std::vector<int32_t> m_exactChain;
    std::vector<int32_t> m_roundBuckets;
    std::vector<int32_t> m_roundChain;
    // Per point, the vertex it rounds to, and the grid point of each.
    std::vector<uint16_t> m_vertexOf;
    std::vector<BakedTile::Vertex> m_grid;
    std::vector<uint16_t> m_outVerts;
    std::vector<uint16_t> m_outPolys;
    std::vector<uint8_t> m_outAreas;
    std::vector<uint16_t> m_outFlags;
};

}  // namespace nav
