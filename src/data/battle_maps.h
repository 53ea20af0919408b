// `BattleMaps`: the battle's maps as the game data asks about them: whether a number from the
// server's map list names a map of the battle's table, and the member name of the current map.
// Installed through `UpwardLink` by the battle code; without it every id counts as a map and there
// is no current map. Main thread only.
#pragma once

#include <cstdint>
#include <string>

class BattleMaps {
public:
    virtual ~BattleMaps() = default;

    virtual bool IsMapId(std::int32_t mapId) const {
        (void)mapId;
        return true;
    }
    virtual std::string CurrentMapName() const { return {}; }
};
