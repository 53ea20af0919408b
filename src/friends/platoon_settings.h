// `PlatoonSettings`: whether platoons are on, how long one lives, the room level and the price of
// making one, from the "Platoons" section of the server options (set through the options receiver
// this library installs). Static; main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/json_fwd.h"
#include "src/data/price.h"

class PlatoonSettings {
public:
    // Nothing (null or no object) changes nothing; an object sets the flag, lifetime and room
    // level (a missing key gives false or 0) and the price only when "price" is an object. A
    // currency naming no member throws std::invalid_argument.
    static void Load(const Json* section);

    inline static bool isEnabled = false;
    inline static std::int64_t lifetime = 0;
    inline static std::int32_t roomLevel = 0;
    inline static std::optional<ProfileInfo::Price> price;
};
