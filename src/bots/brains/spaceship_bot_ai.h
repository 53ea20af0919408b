// `SpaceshipBotAI`: the brain of a bot spaceship. It flies as the aircraft brain does and differs
// only in its fire decision: every frame, the gun fires while the nose is within 4° of the aim point
// and the target is alive, at any range; never in the battle tutorial. Created by the spaceship bot
// controller on the master. Owned by its vehicle's controller; main thread only.
#pragma once

#include "src/bots/brains/aircraft_bot_ai.h"

class SpaceshipBotAI : public AircraftBotAI {
public:
    static constexpr float SHOOT_ANGLE = 4.0f;

    using AircraftBotAI::AircraftBotAI;

    engine::Routine Shooting() override;
};
