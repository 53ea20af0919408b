// `HangarVehicles`: the hangar's vehicle storage as the profile asks it, above the game data: the
// hangar's model of an owned vehicle by id. Installed through `UpwardLink` by the hangar; the
// default stands for no storage. Main thread only.
#pragma once

#include <cstdint>

class HangarVehicle;

class HangarVehicles {
public:
    virtual ~HangarVehicles() = default;

    // Null without a storage, without its map or without the vehicle in it.
    virtual HangarVehicle* Find(std::int32_t vehicleId) const {
        (void)vehicleId;
        return nullptr;
    }
};
