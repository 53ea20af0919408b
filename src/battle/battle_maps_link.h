// `BattleMapsLink`: the game data's `BattleMaps` from the scene table `MapId`: a number of the
// server's map list is a map when it is the value of a member, and the current map is the member
// named by the open scene (`GameManager::CurrentMap`). Stateless; installed by `LinksInstaller`;
// main thread only.
#pragma once

#include "src/data/battle_maps.h"

class BattleMapsLink : public BattleMaps {
public:
    bool IsMapId(std::int32_t mapId) const override;
    std::string CurrentMapName() const override;
};
