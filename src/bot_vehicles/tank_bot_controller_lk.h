// `TankBotControllerLK`: the bot of the Lokmara title, on its tank. The brain's throttle and
// steering pass through the title's inertia in each physics step, its gun fires shells
// (bot_shell_gun.h), its turret keeps the title's last yaw, its brain hears damage to this bot
// only, and a copy left behind by the master role holds still for a second before it follows the
// stream. Owned by its object; main thread only.
#pragma once

#include "src/bot_vehicles/bot_form.h"
#include "src/vehicles/tanks/tank_controller_lk.h"

class TankBotControllerLK : public BotForm<TankControllerLK> {
public:
    static constexpr float kCloneFreezeSeconds = 1.0f;

    // Launches a shell without waiting for it; false when not reloaded.
    bool PrimaryFire() override;
    // The shell launch of one shot: waits for the pool's shell and sends it off.
    engine::Task<> DoFireAsync();
    void TurretRotation() override;
    void OnVehicleTakesDamage(EventId id, EventInfo* info) override;
    void OnSwitchMasterFromMe(EventId id, EventInfo* info) override;

protected:
    // The brain's update and the effects' expiry on the owner; a copy's motion elsewhere, unless
    // it is held still.
    void Update() override;
    // The owner's driving step; a copy moves in the frame, from the brain's update.
    void FixedUpdate() override;
};
