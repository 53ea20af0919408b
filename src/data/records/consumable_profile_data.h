// `ConsumableProfileData`: the player's holding of one consumable in the profile, which owns the
// holdings. Main thread.
#pragma once

#include <cstdint>

#include "platform/engine/json_fwd.h"

class ConsumableProfileData {
public:
    // "id", "count" and "deathTime" are required; a missing one is logged and reads 0.
    explicit ConsumableProfileData(const Json& dict);

    std::int32_t id = 0;
    // Pieces owned.
    std::int32_t count = 0;
    // Game clock; the holding is alive until then.
    std::int32_t deathTime = 0;
};
