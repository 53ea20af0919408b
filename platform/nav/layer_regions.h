// The region pass of a carved tile layer: the tile cache's own partition (monotone sweeps, then
// merges), giving the same region ids, so the contours and polygons built from them are the ones a
// full rebuild by the library makes. It keeps each layer's sweep labels from its last pass, so a
// pass starts at the first row whose cells changed: the rows above it sweep as they did before.
// Owned by the carver; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <span>

struct dtTileCacheAlloc;
struct dtTileCacheLayer;

namespace nav {

// A layer's labels from its last pass: the sweep's region per cell (before merging) and the
// region count at the start of each row and after the last (height + 1 entries).
struct SweptLayer {
    std::span<uint8_t> labels;
    std::span<uint8_t> rowStarts;
};

// The rows whose cells differ from those of the layer's last pass, first to last.
struct ChangedRows {
    int first = 0;
    int last = 0;
};

class LayerRegions {
public:
    // Sets `layer.regs` and `layer.regCount`. `swept` must come from a pass over the same cells
    // outside `changed`: rows before it keep their labels, and rows after it once a row comes out
    // as it did. Rows 0 to the last row sweep the whole layer. False when the layer has more
    // regions than a layer can number.
    bool Build(dtTileCacheAlloc& scratch, dtTileCacheLayer& layer, int walkableClimb, ChangedRows changed,
               const SweptLayer& swept);

private:
    // A run of joined cells along a row, and the one region above it meets, if only one.
    struct Sweep {
        uint16_t links = 0;
        uint8_t above = 0;
    };
    static constexpr int kMaxNeighbours = 16;
    struct Region {
        int cells = 0;
        std::array<uint8_t, kMaxNeighbours> neighbours{};
        uint8_t neighbourCount = 0;
        uint8_t id = 0;
        uint8_t area = 0;
    };

    bool SweepRows(const dtTileCacheLayer& layer, int walkableClimb, ChangedRows changed, const SweptLayer& swept);
    // False when a region meets more neighbours than the partition keeps track of.
    bool FindNeighbours(const dtTileCacheLayer& layer, int walkableClimb, const SweptLayer& swept);
    bool CanMerge(uint8_t from, uint8_t into) const;
    void Merge();

    std::array<Sweep, 256> m_sweeps{};
    std::array<uint8_t, 256> m_linksAbove{};
    std::array<uint8_t, 256> m_rowBefore{};
    std::array<Region, 256> m_regions{};
    int m_regionCount = 0;
};

}  // namespace nav
