// `MainVehicleLookup`: how the interface asks the battle whether a player id is the local
// player's own vehicle. Owned here, implemented above the battle's vehicles and installed by
// `LinksInstaller`; the default answers that there is no battle.
#pragma once

#include <cstdint>

class MainVehicleLookup {
public:
    virtual ~MainVehicleLookup() = default;
    virtual bool IsMainVehicle(std::int32_t playerId) {
        (void)playerId;
        return false;
    }
};
