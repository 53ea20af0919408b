#include "platform/nav/layer_regions.h"

#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/nav/detour_adapters.h"

namespace {

constexpr int kClimb = 2;

// A layer of random ground: height steps the agent climbs or not, patches of a few areas, holes.
struct RandomLayer {
    RandomLayer(int size, uint32_t seed, float holes, int areaKinds) : cells(static_cast<size_t>(size * size)) {
        header.width = header.height = static_cast<unsigned char>(size);
        header.maxx = header.maxy = static_cast<unsigned char>(size - 1);
        heights.resize(cells);
        areas.resize(cells);
        cons.resize(cells);
        regs.resize(cells);
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> chance(0.0f, 1.0f);
        std::uniform_int_distribution<int> kind(1, areaKinds), wander(-1, 1);
        // A gentle slope, a cliff line wandering down the layer and single bumps too high to climb.
        int cliff = size / 2;
        uint8_t patches[256];
        for (uint8_t& patch : patches) patch = static_cast<uint8_t>(kind(random));
        for (int y = 0; y < size; ++y) {
            cliff += wander(random);
            for (int x = 0; x < size; ++x) {
                const size_t at = static_cast<size_t>(x + y * size);
                const int bump = chance(random) < 0.005f ? kClimb + 3 : 0;
                heights[at] = static_cast<uint8_t>(100 + (x * 3 + y * 2) / 7 + (x > cliff ? kClimb + 4 : 0) + bump);
                areas[at] = chance(random) < holes ? DT_TILECACHE_NULL_AREA : patches[(x / 16 + y / 16 * 16) % 256];
            }
        }
    }
    // A bar along the first rows with teeth hanging from it: one region meeting as many as there are teeth.
    void Comb() {
        for (int y = 0; y < header.height; ++y) {
            for (int x = 0; x < header.width; ++x) {
                const size_t at = static_cast<size_t>(x + y * header.width);
                heights[at] = 100;
                areas[at] = y < 2 || x % 2 == 0 ? 1 : DT_TILECACHE_NULL_AREA;
            }
        }
    }
    void Flat() {
        std::fill(heights.begin(), heights.end(), uint8_t{100});
        std::fill(areas.begin(), areas.end(), uint8_t{1});
    }
    dtTileCacheLayer View() {
        return {&header, 0, heights.data(), areas.data(), cons.data(), regs.data()};
    }
    // Holes a box of cells (or fills it back with the first area kind).
    void Carve(int x0, int y0, int x1, int y1, bool hole) {
        for (int y = std::max(0, y0); y <= std::min<int>(header.height - 1, y1); ++y) {
            for (int x = std::max(0, x0); x <= std::min<int>(header.width - 1, x1); ++x) {
                areas[static_cast<size_t>(x + y * header.width)] = hole ? DT_TILECACHE_NULL_AREA : 1;
            }
        }
    }

    size_t cells;
    dtTileCacheLayerHeader header{};
    std::vector<uint8_t> heights, areas, cons, regs;
};

struct Labels {
    explicit Labels(size_t cells, int rows) : labels(cells), rowStarts(static_cast<size_t>(rows) + 1) {}
    nav::SweptLayer Swept() { return {labels, rowStarts}; }
    std::vector<uint8_t> labels, rowStarts;
};

// The library's own pass over the same cells.
struct Reference {
    bool built = false;
    int count = 0;
    std::vector<uint8_t> regs;
};
Reference LibraryRegions(RandomLayer& layer, nav::TileScratch& scratch) {
    RandomLayer copy = layer;
    dtTileCacheLayer view = copy.View();
    scratch.reset();
    Reference out;
    out.built = dtStatusSucceed(dtBuildTileCacheRegions(&scratch, view, kClimb));
    out.count = view.regCount;
    out.regs = copy.regs;
    return out;
}

// Carves boxes that move a little each pass, as a driving obstacle does, and checks every pass,
// each swept over the rows it changed (and on until a row comes out as before), against the
// library's pass over the whole layer.
TEST(LayerRegionsTest, GivesTheLibrarysRegionsPassAfterPassOverChangedRows) {
    struct Case {
        const char* name;
        int size;
        float holes;
        int areaKinds;
        bool comb = false;
    };
    const Case cases[] = {
        {"open ground", 64, 0.0f, 1},
        {"scattered holes", 64, 0.01f, 1},
        {"patches of three areas", 48, 0.005f, 3},
        {"narrow", 9, 0.1f, 2},
        // So many regions that the partition runs out of ids.
        {"rubble", 64, 0.35f, 4},
        // A region with more neighbours than the partition tracks.
        {"comb", 64, 0.0f, 1, true},
    };
    nav::TileScratch scratch(1 << 20);
    nav::LayerRegions regions;
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            RandomLayer layer(c.size, seed, c.holes, c.areaKinds);
            if (c.comb) layer.Comb();
            Labels labels(layer.cells, c.size);
            std::vector<uint8_t> lastAreas;
            bool labelled = false;
            std::mt19937 random(seed * 7919u);
            std::uniform_int_distribution<int> where(-4, c.size + 4), drift(-1, 1);
            int bx = where(random), by = where(random);
            for (int pass = 0; pass < 12; ++pass) {
                const RandomLayer uncarved = layer;
                bx += drift(random);
                by += drift(random);
                layer.Carve(bx, by, bx + 5, by + 8, pass % 4 != 3);
                const Reference expected = LibraryRegions(layer, scratch);
                nav::ChangedRows rows{0, c.size - 1};
                if (labelled) {
                    const auto first = std::mismatch(lastAreas.begin(), lastAreas.end(), layer.areas.begin()).first;
                    const auto last = std::mismatch(lastAreas.rbegin(), lastAreas.rend(), layer.areas.rbegin()).first;
                    rows.first = static_cast<int>((first - lastAreas.begin()) / c.size);
                    rows.last = static_cast<int>((lastAreas.rend() - last - 1) / c.size);
                }
                dtTileCacheLayer view = layer.View();
                scratch.reset();
                const bool built = regions.Build(scratch, view, kClimb, rows, labels.Swept());
                SCOPED_TRACE(testing::Message() << c.name << " seed " << seed << " pass " << pass << " rows "
                                                << rows.first << ".." << rows.last);
                ASSERT_EQ(built, expected.built);
                labelled = built;
                lastAreas = layer.areas;
                if (!built) {
                    layer = uncarved;
                    labelled = false;
                    continue;
                }
                EXPECT_EQ(view.regCount, expected.count);
                ASSERT_EQ(layer.regs, expected.regs);
            }
        }
    }
}

// A region that opens and closes inside the change leaves the row below it as it was, but the
// regions further down are numbered after it.
TEST(LayerRegionsTest, ARegionWithinTheChangeRenumbersTheRegionsBelowIt) {
    nav::TileScratch scratch(1 << 20);
    nav::LayerRegions regions;
    RandomLayer layer(16, 1, 0.0f, 1);
    layer.Flat();
    layer.Carve(8, 10, 8, 11, true);  // splits the ground below: new regions
    Labels labels(layer.cells, 16);
    dtTileCacheLayer view = layer.View();
    ASSERT_TRUE(regions.Build(scratch, view, kClimb, {0, 15}, labels.Swept()));
    // An island at the right edge in row 3, cut off by holes around it.
    layer.Carve(13, 3, 13, 3, true);
    layer.Carve(14, 2, 15, 2, true);
    layer.Carve(14, 4, 15, 4, true);
    const Reference expected = LibraryRegions(layer, scratch);
    ASSERT_TRUE(expected.built);
    view = layer.View();
    scratch.reset();
    ASSERT_TRUE(regions.Build(scratch, view, kClimb, {2, 4}, labels.Swept()));
    EXPECT_EQ(view.regCount, expected.count);
    EXPECT_EQ(layer.regs, expected.regs);
}

}  // namespace
