// `MapSelectorItemPool`: the pools of map tiles, one per tile template. Single in the hangar
// context, made with the hangar installer's pool settings; main thread only.
#pragma once

#include "src/battle/map_selector_item.h"
#include "src/core/multi_template_pool.h"

class MapSelectorItemPool : public MultiTemplatePool<MapSelectorItem> {
public:
    MapSelectorItemPool(di::Context& container, di::MemoryPoolSettings settings)
        : MultiTemplatePool<MapSelectorItem>(container, settings) {}
};
