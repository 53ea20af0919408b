// `ShipBotAI`: the brain of a bot ship. It sails exactly as the ground brain drives, on the
// navigation mesh with the same states, probes and routines, at sea scale and with a vessel's
// reactions: it never stops to turn or brakes for a vehicle in its way (it keeps full throttle and
// turns hard to the right instead), and it looks for destinations hundreds of units away. Made by
// the ship bot controller on the master. Owned by that controller; main thread only.
#pragma once

#include "src/bots/brains/tank_bot_ai.h"

class ShipBotAI final : public TankBotAI {
public:
    static constexpr Values kShipValues{
        .cornerBehindThrottle = 1.0f,
        .sideBlockedX = 1.0f,
        .aheadBlockedY = 1.0f,
        .rotateToWaypointY = 1.0f,
        .crowdRadius = 500.0f,
        .notANumberRadius = 1000,
        .bonusRadius = 1000,
        .targetRadius = 1000,
        .epicentreRadius = 1000,
        .ownRadius = 2000,
        .projectionDistance = 3000.0f,
    };

    explicit ShipBotAI(VehicleController& vehicle) : TankBotAI(vehicle, kShipValues) {}
};
