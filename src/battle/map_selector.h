// `MapSelector`: the tile of one chosen map, with an ordinary matchmaker. Owned by its object;
// main thread only.
#pragma once

#include "src/battle/map_tile.h"

class MapSelector : public MapTile {};
