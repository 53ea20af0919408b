// `NonConsumableInfo`: permanent vehicle equipment from the options' "nonConsumables" list: a
// guided missile's interception, flight and capture values, and (in the record built from the
// whole list) the reload of the turn-back manoeuvre. The game data owns them. Main thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/json_fwd.h"

class NonConsumableInfo {
public:
    // One element; every key is required and a missing one is logged, then the id once.
    explicit NonConsumableInfo(const Json& dict);
    // Only `turnBackReloadTime`, from the element named "air_turn".
    static NonConsumableInfo FromList(const Json& list);

    std::int32_t id = 0;
    std::string name;
    std::string prefabName;
    float interceptionProbability = -1.0f;
    float flightDistance = -1.0f;
    float flightSpeed = -1.0f;
    float captureTime = -1.0f;
    float reloadTime = -1.0f;
    // Seconds.
    std::int32_t turnBackReloadTime = 0;

private:
    NonConsumableInfo() = default;
};
