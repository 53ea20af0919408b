/*
 * Lets a trigger pull through only when the default shell's weapon exists and is ready, then hands
 * the shot to the weapon services.
 */
#include "src/vehicles/base/primary_shot.h"

#include "src/core/upward_link.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

namespace PrimaryShot {

bool Register(VehicleController& vehicle) {
    // Comes before the readiness test, so a pull during reloading counts as activity too.
    vehicle.MarkActivity("fire");
    VehicleWeaponServices& weapons = UpwardLink<VehicleWeaponServices>::Get();
    Weapon* weapon = vehicle.GetWeapon(vehicle.DefaultShellType());
    if (weapon == nullptr || !weapons.IsReady(*weapon)) return false;
    if (vehicle.IsMine()) UpwardLink<VehicleHudServices>::Get().SimulateReloading(vehicle.DefaultShellType());
    weapons.RegisterShot(*weapon);
    return true;
}

}  // namespace PrimaryShot
