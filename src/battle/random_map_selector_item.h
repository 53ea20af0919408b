// `RandomMapSelectorItem`: the card of the random map (1000, `random_map`), which the battle entry
// turns into any available map; it keeps its template's preview. Owned by its object, lent out by
// the pool; main thread only.
#pragma once

#include "src/battle/map_selector_base.h"

class RandomMapSelectorItem : public MapSelectorBase {};
