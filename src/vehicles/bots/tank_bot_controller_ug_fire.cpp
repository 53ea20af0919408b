// The Ugrastan bot's shells (bot_shell_gun.h). A copy flies the same shell for show when the owner
// announces the shot.
#include "src/vehicles/bots/bot_shell_gun.h"
#include "src/vehicles/bots/bot_vehicle.h"
#include "src/vehicles/bots/tank_bot_controller_ug.h"

bool TankBotControllerUG::PrimaryFire() {
    if (!BotVehicle::RegisterShotIfReady(*this)) return false;
    if (!BotShellGun::LaunchPooled(*this)) DoPrimaryFireAsync();
    return true;
}

engine::Task<> TankBotControllerUG::DoPrimaryFireAsync() { return BotShellGun::LaunchAsync(*this); }
