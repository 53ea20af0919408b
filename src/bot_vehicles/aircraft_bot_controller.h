// `AircraftBotController`: the bot aircraft. On the master its brain (`AircraftBotAI`) flies and
// fights it through the aircraft's own flight model, aiming, locks and weapons; elsewhere a
// placeholder brain moves the copy from the state stream. Its frame is the brain's update and the
// speed step alone (no inactivity watch, turn back or copy bursts); its missile lock takes three
// times the player's; out of the playable box it turns back without a warning. Owned by its
// object; main thread only.
#pragma once

#include "src/bot_vehicles/flying_bot_form.h"
#include "src/bots/brains/aircraft_bot_ai.h"
#include "src/bots/brains/dummy_aircraft_bot_ai.h"
#include "src/vehicles/air_sea/aircraft_controller.h"

class AircraftBotController : public FlyingBotForm<AircraftController, AircraftBotAI, DummyAircraftBotAI> {
public:
    static constexpr float MISSILE_AIMING_DURATION_MULTIPLIER = 3.0f;
    static constexpr float BOT_STABILIZATION_INPUT_THRESHOLD = 0.2f;

    bool FireInput() const override { return brain != nullptr && brain->FireButtonPressed(); }
    // The brain decides when the cannon fires.
    bool IsRequirePrimaryFire() override { return FireInput(); }
    float MissileAimingDuration() const override;
    float StabilizationInputThreshold() const override { return BOT_STABILIZATION_INPUT_THRESHOLD; }

protected:
    void Update() override { RunBrain(); }
    // Outside the playable box and flying away: the turn toward the centre.
    engine::Routine CheckOutOfMap() override;
};
