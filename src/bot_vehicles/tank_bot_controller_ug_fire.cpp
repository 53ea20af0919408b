// The Ugrastan bot's shells (bot_shell_gun.h). A copy flies the same shell for show when the owner
// announces the shot.
#include "src/bot_vehicles/bot_shell_gun.h"
#include "src/bot_vehicles/bot_vehicle.h"
#include "src/bot_vehicles/tank_bot_controller_ug.h"

bool TankBotControllerUG::PrimaryFire() {
    if (!BotVehicle::RegisterShotIfReady(*this)) return false;
    if (!BotShellGun::LaunchPooled(*this)) DoPrimaryFireAsync();
    return true;
}

engine::Task<> TankBotControllerUG::DoPrimaryFireAsync() { return BotShellGun::LaunchAsync(*this); }
