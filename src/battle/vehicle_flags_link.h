// `VehicleFlagsLink`: the battle registry's answer to the score rows: the flag of a registered
// vehicle's record. Installed by `LinksInstaller`. Stateless; main thread.
#pragma once

#include "src/battle_state/vehicle_flags.h"

class VehicleFlagsLink : public VehicleFlags {
public:
    std::optional<Flag> FlagOf(std::int32_t playerId) const override;
};
