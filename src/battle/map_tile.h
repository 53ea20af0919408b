// The base of the map list's items that receive their `IMatchMaker` by injection (the project
// context picks the kind by the item's class) and hand it to the battle scene when entered. Owned
// by its object, lent out by the pool; main thread only.
#pragma once

#include <memory>

#include "platform/di/injector.h"
#include "src/battle/i_match_maker.h"
#include "src/battle/map_selector_item.h"

class MapTile : public MapSelectorItem {
public:
    void Inject(di::Injector& injector) override {
        MapSelectorItem::Inject(injector);
        matchMaker = injector.Resolve<IMatchMaker>();
    }

    std::shared_ptr<IMatchMaker> matchMaker;
};
