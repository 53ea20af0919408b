// `PlatoonCreationMapSelectorItem`: the map tile of a platoon being created; it receives a new
// platoon matchmaker. Owned by its object; main thread only.
#pragma once

#include "src/battle/map_tile.h"

class PlatoonCreationMapSelectorItem : public MapTile {};
