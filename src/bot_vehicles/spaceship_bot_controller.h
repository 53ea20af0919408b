// `SpaceshipBotController`: the bot spaceship. On the master its brain (`SpaceshipBotAI`) flies and
// fires it through the spaceship's own flight model and the flying base's cannon; elsewhere a
// placeholder brain moves the copy from the state stream. Its frame is the brain's update, the speed
// step and the engine jets alone, and none on the master while it is down (a copy follows the
// stream back into play). It launches no missile. Out of the playable box and flying away, its
// brain is sent to the map's centre; nothing turns it by force. Owned by its object; main thread only.
#pragma once

#include "src/bot_vehicles/flying_bot_form.h"
#include "src/bots/brains/dummy_spaceship_bot_ai.h"
#include "src/bots/brains/spaceship_bot_ai.h"
#include "src/vehicles/air_sea/spaceship_controller.h"

class SpaceshipBotController : public FlyingBotForm<SpaceshipController, SpaceshipBotAI, DummySpaceshipBotAI> {
public:
    bool FireButtonPressed() override { return brain != nullptr && brain->FireButtonPressed(); }

protected:
    void Update() override;
    // Outside the playable box and flying away: the brain's destination becomes the map's centre.
    engine::Routine CheckOutOfMap() override;
};
