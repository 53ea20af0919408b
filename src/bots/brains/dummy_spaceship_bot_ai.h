// `DummySpaceshipBotAI`: the brain a bot spaceship carries on a client that is not the master, so
// that code asking for a bot's brain or behaviour finds one. It steers, draws and fires nothing.
// Replaced by a working brain when the client becomes master. Owned by the vehicle's controller;
// main thread only.
#pragma once

#include "src/bots/brains/spaceship_bot_ai.h"

class DummySpaceshipBotAI final : public SpaceshipBotAI {
public:
    using SpaceshipBotAI::SpaceshipBotAI;
    using SpaceshipBotAI::Move;

    void Move(bool /*forwards*/) override {}
    void FindPositionToMove() override {}
    engine::Routine Shooting() override { co_return; }
};
