// `VehicleFlags`: what a score row asks of the battle's registry about its participant's vehicle:
// whether that vehicle's record hides its flag, and its country. Installed through `UpwardLink` by
// the battle; without it no participant has a vehicle. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class VehicleFlags {
public:
    struct Flag {
        bool hideMyFlag = false;
        std::string country;
    };

    virtual ~VehicleFlags() = default;
    // The flag of the registered vehicle of `playerId`; nothing without one.
    virtual std::optional<Flag> FlagOf(std::int32_t /*playerId*/) const { return std::nullopt; }
};
