// `VehicleNetTypes`: registers the vehicle record as the custom network type 'T' when the game data
// registers its own; installed by `LinksInstaller`. A record that does not decode is dropped with
// one log line naming the field. Stateless; main thread.
#pragma once

#include "src/data/custom_net_types.h"

class VehicleNetTypes : public CustomNetTypes {
public:
    void Register() override;
};
