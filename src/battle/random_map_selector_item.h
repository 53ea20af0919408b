// `RandomMapSelectorItem`: the map tile that starts a battle on a random map with an ordinary
// matchmaker. Owned by its object; main thread only.
#pragma once

#include "src/battle/map_tile.h"

class RandomMapSelectorItem : public MapTile {};
