#include "platform/nav/layer_regions.h"

#include <cstdlib>
#include <cstring>

#include <DetourTileCacheBuilder.h>

namespace nav {
namespace {

constexpr uint8_t kNone = 0xFF;

// Two cells in a row or column join when they have the same area and a step the agent climbs.
bool Joined(const dtTileCacheLayer& layer, int a, int b, int walkableClimb) {
    return layer.areas[a] == layer.areas[b] && std::abs(int{layer.heights[a]} - int{layer.heights[b]}) <= walkableClimb;
}

// Eight cells' labels as one word, to pass over runs of equal labels at once.
uint64_t Eight(const uint8_t* cells) {
    uint64_t word;
    std::memcpy(&word, cells, sizeof word);
    return word;
}

}  // namespace

bool LayerRegions::Build(dtTileCacheAlloc& scratch, dtTileCacheLayer& layer, int walkableClimb, ChangedRows changed,
                         const SweptLayer& swept) {
    if (!SweepRows(layer, walkableClimb, changed, swept)) return false;
    if (!FindNeighbours(layer, walkableClimb, swept)) {
        // A region with more neighbours than the partition tracks: the library's own pass decides.
        return dtStatusSucceed(dtBuildTileCacheRegions(&scratch, layer, walkableClimb));
    }
    Merge();
    std::array<uint8_t, 256> compact{};
    for (int i = 0; i < m_regionCount; ++i) compact[m_regions[static_cast<size_t>(i)].id] = 1;
    uint8_t count = 0;
    for (uint8_t& id : compact) {
        if (id) id = count++;
    }
    for (int i = 0; i < m_regionCount; ++i) {
        Region& region = m_regions[static_cast<size_t>(i)];
        region.id = compact[region.id];
    }
    layer.regCount = count;
    std::array<uint8_t, 256> final;
    final.fill(kNone);
    for (int i = 0; i < m_regionCount; ++i) final[static_cast<size_t>(i)] = m_regions[static_cast<size_t>(i)].id;
    const uint8_t* labels = swept.labels.data();
    uint8_t* regs = layer.regs;
    const size_t cells = swept.labels.size();
    for (size_t i = 0; i < cells; ++i) regs[i] = final[labels[i]];
    return true;
}

bool LayerRegions::SweepRows(const dtTileCacheLayer& layer, int walkableClimb, ChangedRows changed,
                             const SweptLayer& swept) {
    const int w = layer.header->width, h = layer.header->height;
    int next = changed.first > 0 ? swept.rowStarts[static_cast<size_t>(changed.first)] : 0;
    std::array<uint8_t, 256> ids;
    ids[kNone] = kNone;
    for (int y = changed.first; y < h; ++y) {
        uint8_t* row = swept.labels.data() + y * w;
        // Below the change, a row that came out as before with the count as before leaves every
        // row after it as it was.
        if (y > changed.last && next == swept.rowStarts[static_cast<size_t>(y)] &&
            std::memcmp(row - w, m_rowBefore.data(), static_cast<size_t>(w)) == 0) {
            next = swept.rowStarts[static_cast<size_t>(h)];
            break;
        }
        std::memcpy(m_rowBefore.data(), row, static_cast<size_t>(w));
        swept.rowStarts[static_cast<size_t>(y)] = static_cast<uint8_t>(next);
        std::memset(m_linksAbove.data(), 0, static_cast<size_t>(next));
        const uint8_t* areas = layer.areas + y * w;
        const uint8_t* heights = layer.heights + y * w;
        const auto joined = [&](int x, int other) {
            return areas[x] == areas[other] && std::abs(int{heights[x]} - int{heights[other]}) <= walkableClimb;
        };
        int sweepCount = 0;
        int x = 0;
        while (x < w) {
            if (areas[x] == DT_TILECACHE_NULL_AREA) {
                row[x++] = kNone;
                continue;
            }
            // A sweep is a run of cells joined along the row.
            const auto sweepId = static_cast<uint8_t>(sweepCount++);
            Sweep sweep{0, kNone};
            do {
                if (y > 0 && joined(x, x - w) && row[x - w] != kNone) {
                    // A sweep continues a region above only when that region is all it meets.
                    const uint8_t above = row[x - w];
                    if (sweep.links == 0) sweep.above = above;
                    if (sweep.above == above) {
                        ++sweep.links;
                        ++m_linksAbove[above];
                    } else {
                        sweep.above = kNone;
                    }
                }
                row[x++] = sweepId;
            } while (x < w && areas[x] != DT_TILECACHE_NULL_AREA && joined(x, x - 1));
            m_sweeps[sweepId] = sweep;
        }
        for (int i = 0; i < sweepCount; ++i) {
            const Sweep& sweep = m_sweeps[static_cast<size_t>(i)];
            if (sweep.above != kNone && m_linksAbove[sweep.above] == sweep.links) {
                ids[static_cast<size_t>(i)] = sweep.above;
            } else {
                if (next == 255) return false;
                ids[static_cast<size_t>(i)] = static_cast<uint8_t>(next++);
            }
        }
        for (x = 0; x < w; ++x) row[x] = ids[row[x]];
    }
    swept.rowStarts[static_cast<size_t>(h)] = static_cast<uint8_t>(next);
    m_regionCount = next;
    return true;
}

bool LayerRegions::FindNeighbours(const dtTileCacheLayer& layer, int walkableClimb, const SweptLayer& swept) {
    for (int i = 0; i < m_regionCount; ++i) m_regions[static_cast<size_t>(i)] = Region{};
    // Neighbours are kept in the order the rows meet them, without repeating the last one.
    const auto add = [](Region& region, uint8_t neighbour) {
        if (region.neighbourCount > 0 && region.neighbours[region.neighbourCount - 1u] == neighbour) return true;
        if (region.neighbourCount == kMaxNeighbours) return false;
        region.neighbours[region.neighbourCount++] = neighbour;
        return true;
    };
    const int w = layer.header->width, h = layer.header->height;
    const uint8_t* labels = swept.labels.data();
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = labels + y * w;
        // Cells are counted by runs of one label, eight at a time where they can be: a region's
        // cells all have its area.
        int x = 0;
        while (x < w) {
            const uint8_t label = row[x];
            const int start = x;
            const uint64_t same = label * 0x0101010101010101ull;
            while (x + 8 <= w && Eight(row + x) == same) x += 8;
            while (x < w && row[x] == label) ++x;
            if (label == kNone) continue;
            Region& region = m_regions[label];
            region.cells += x - start;
            region.area = layer.areas[y * w + start];
        }
        if (y == 0) continue;
        // Only where a cell's label differs from the one above can two regions meet.
        const uint8_t* above = row - w;
        for (x = 0; x < w; ++x) {
            if (x + 8 <= w && Eight(row + x) == Eight(above + x)) {
                x += 7;
                continue;
            }
            const uint8_t label = row[x], up = above[x];
            if (label == up || label == kNone || up == kNone) continue;
            const int at = y * w + x;
            if (!Joined(layer, at, at - w, walkableClimb)) continue;
            if (!add(m_regions[label], up) || !add(m_regions[up], label)) return false;
        }
    }
    for (int i = 0; i < m_regionCount; ++i) m_regions[static_cast<size_t>(i)].id = static_cast<uint8_t>(i);
    return true;
}

// Two merged regions may join only where exactly one of their monotone parts meets the other.
bool LayerRegions::CanMerge(uint8_t from, uint8_t into) const {
    int links = 0;
    for (int i = 0; i < m_regionCount; ++i) {
        const Region& region = m_regions[static_cast<size_t>(i)];
        if (region.id != from) continue;
        for (int j = 0; j < region.neighbourCount; ++j) {
            if (m_regions[region.neighbours[static_cast<size_t>(j)]].id == into) ++links;
        }
    }
    return links == 1;
}

// Each region in turn joins its largest neighbour of the same area that it may merge with.
void LayerRegions::Merge() {
    for (int i = 0; i < m_regionCount; ++i) {
        const Region& region = m_regions[static_cast<size_t>(i)];
        int into = -1;
        int largest = 0;
        for (int j = 0; j < region.neighbourCount; ++j) {
            const uint8_t neighbour = region.neighbours[static_cast<size_t>(j)];
            const Region& other = m_regions[neighbour];
            if (region.id == other.id || region.area != other.area) continue;
            if (other.cells > largest && CanMerge(region.id, other.id)) {
                largest = other.cells;
                into = neighbour;
            }
        }
        if (into < 0) continue;
        const uint8_t from = region.id, to = m_regions[static_cast<size_t>(into)].id;
        for (int j = 0; j < m_regionCount; ++j) {
            Region& other = m_regions[static_cast<size_t>(j)];
            if (other.id == from) other.id = to;
        }
    }
}

}  // namespace nav
