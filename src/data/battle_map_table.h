// `BattleMapTable`: the battle's table of maps as the options reader checks the server's map list
// against it. Installed through `UpwardLink` by the battle code; without it every id counts as a
// map. Main thread only.
#pragma once

#include <cstdint>

class BattleMapTable {
public:
    virtual ~BattleMapTable() = default;

    // Whether the number names a map of the table.
    virtual bool IsMapId(std::int32_t mapId) const {
        (void)mapId;
        return true;
    }
};
