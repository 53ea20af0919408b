// `MapSelector`: the ordinary map card, with an ordinary matchmaker of its own. Owned by its
// object, lent out by the pool; main thread only.
#pragma once

#include "src/battle/player_count_map_selector.h"

class MapSelector : public PlayerCountMapSelector {};
