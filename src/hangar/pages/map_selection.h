// `MapSelection`: the hangar's map selection screen, found in the hangar scene: the scroll area of
// the map cards and the cards it has built, which the cards and their scroll bar read. Owned by its
// object; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "src/battle/i_map_selection.h"

class MapSelection : public engine::Behaviour, public IMapSelection {
public:
    // Set in the scene.
    engine::Ref<ui::ScrollableArea> scrollableArea;
    std::vector<engine::Ref<MapSelectorItem>> mapSelectors;

    ui::ScrollableArea* ScrollableArea() const override { return scrollableArea.Get(); }
    const std::vector<engine::Ref<MapSelectorItem>>& MapSelectors() const override { return mapSelectors; }
};
