// `PlatoonMapSelectorItem`: a platoon's map tile; it receives a new platoon matchmaker. Owned by
// its object; main thread only.
#pragma once

#include "src/battle/map_tile.h"

class PlatoonMapSelectorItem : public MapTile {};
