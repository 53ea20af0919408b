// `TankBotControllerZK`: the bot of the Zundrak title, on its tank. It shows the title's respawn
// effect when it comes back into play and then runs its brain in place of the common upkeep; its
// gun hits instantly, like the plain bot tank's. Owned by its object; main thread only.
#pragma once

#include "src/bot_vehicles/bot_form.h"
#include "src/vehicles/tanks/tank_controller_zk.h"

class TankBotControllerZK : public BotForm<TankControllerZK> {
public:
    // The hit-scan shot (bot_hit_scan.h); false when not reloaded.
    bool PrimaryFire() override;

protected:
    void Update() override;
};
