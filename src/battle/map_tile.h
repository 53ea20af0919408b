// The base of the map tiles that receive their `IMatchMaker` by injection (the project context
// picks the kind by the tile's class) and hand it to the battle installer when clicked. Owned by
// its object; main thread only.
#pragma once

#include <memory>

#include "platform/di/injectable.h"
#include "platform/di/injector.h"
#include "platform/engine/behaviour.h"
#include "src/battle/i_match_maker.h"

class MapTile : public engine::Behaviour, public di::Injectable {
public:
    void Inject(di::Injector& injector) override { matchMaker = injector.Resolve<IMatchMaker>(); }

    std::shared_ptr<IMatchMaker> matchMaker;
};
