// `IMapSelection`: what the map cards and their scroll bar read of the hangar's map selection
// page: its scroll area, the cards it has built and the notice that the list is ready. The page
// implements it; the hangar context serves it as a single instance. Main thread only.
#pragma once

#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/scrollable_area.h"
#include "src/battle/map_selector_item.h"

class IMapSelection {
public:
    virtual ~IMapSelection() = default;

    virtual ui::ScrollableArea* ScrollableArea() const = 0;
    // The cards of the list, in list order.
    virtual const std::vector<engine::Ref<MapSelectorItem>>& MapSelectors() const = 0;
    // The strip shows the maps a platoon can be created on in place of the maps.
    virtual bool PlatoonCreationMode() const { return false; }
    virtual void SetPlatoonCreationMode(bool on) { (void)on; }
    // Raised once the list has been built.
    engine::Event<> mapsListReady;
};
