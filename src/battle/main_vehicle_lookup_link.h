// `MainVehicleLookupLink`: answers the interface's `MainVehicleLookup` from the battle's vehicle
// registry: a player id is the own vehicle when its vehicle is registered and is the main one.
// Installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/gui/widgets/main_vehicle_lookup.h"

class MainVehicleLookupLink : public MainVehicleLookup {
public:
    bool IsMainVehicle(std::int32_t playerId) override;
};
