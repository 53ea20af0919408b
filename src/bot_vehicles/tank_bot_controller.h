// `TankBotController`: the bot form of the tank whose gun hits instantly. The master runs its
// brain (a `TankBotAI`), which drives, aims and fires through the control getters of `BotForm`;
// every other client attaches a placeholder brain and moves its copy from the state stream. The
// brain's update stands in for the vehicle's common per-frame upkeep. Owned by its object; main
// thread only.
#pragma once

#include "src/bot_vehicles/bot_form.h"
#include "src/vehicles/tanks/tank_controller.h"

class TankBotController : public BotForm<TankController> {
public:
    // The hit-scan shot (bot_hit_scan.h); false when not reloaded.
    bool PrimaryFire() override;

protected:
    void Update() override { RunBrain(); }
};
