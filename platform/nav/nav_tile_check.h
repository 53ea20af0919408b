// Checks of a stored layer or mesh tile before the navigation library takes it: the library trusts
// the counts and indexes inside a tile, so a damaged file would make it read out of bounds. Plain
// functions; any thread.
#pragma once

#include <cstdint>
#include <span>

namespace nav {

// No coordinate of a mesh, or of a point a query takes, lies farther out, so squared distances
// between them stay finite (the library's nearest-point search fails on infinite ones).
inline constexpr float kMaxNavCoordinate = 1e7f;

// Where a mesh's tiles lie: tile (x, z) covers origin + [x, x + 1) * tileWidth across, and x and z
// run from 0 to 65535.
struct TileGrid {
    float originX = 0.0f;
    float originZ = 0.0f;
    float tileWidth = 0.0f;
    int tileSize = 0;
};

// A tile layer stored uncompressed: a sound header placed in its cell of the grid, grids of the
// size it names, and no neighbour link pointing off the grid.
bool IsSoundLayer(std::span<const uint8_t> blob, const TileGrid& grid);
// A mesh tile placed in its cell of the grid, whose sections add up to its size and whose vertex,
// neighbour, detail and tree indexes stay inside their tables.
bool IsSoundMeshTile(std::span<const uint8_t> blob, const TileGrid& grid);

}  // namespace nav
