// `ShipBotController`: the bot ship. On the master its brain (`ShipBotAI`) steers, shifts gear,
// turns the turret and fires through the ship's own motion, aiming and salvo; elsewhere a
// placeholder brain stands in and the copy follows the state stream. Every copy keeps aiming its
// self-aiming turrets. A bot ship keeps its normal mass when it is taken over. Owned by its object;
// main thread only.
#pragma once

#include "src/bot_vehicles/bot_form.h"
#include "src/bots/brains/ship_bot_ai.h"
#include "src/vehicles/air_sea/ship_controller.h"

class ShipBotController : public BotForm<ShipController, ShipBotAI> {
public:
    // The collection's value, whatever the camera does.
    float TurretRotationSpeedQualifier() const override { return GetTuning().turretRotationSpeedQualifier; }
    // The brain, then the base's take-over with the body's mass kept.
    void ReanimateBot() override;
    void OnVehicleTakesDamage(EventId id, EventInfo* info) override;

protected:
    // The brain's update (with the ship's motion) or the copy's, then the turrets' aim; nothing
    // without a view or a brain.
    void Update() override;
};
