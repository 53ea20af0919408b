// `VehicleWeaponsLink`: the weapons' answers to a vehicle (its title's aiming controller, its
// consumable slots), installed for the vehicles by `LinksInstaller`. Stateless; main thread.
#pragma once

#include "src/vehicles/base/vehicle_weapon_services.h"

class VehicleWeaponsLink : public VehicleWeaponServices {
public:
    std::shared_ptr<AimingController> MakeAimingController(VehicleController& vehicle) override;
    std::shared_ptr<BattleConsumable> MakeConsumable(VehicleController& vehicle,
                                                     std::shared_ptr<const ConsumableInfo> info) override;
    bool Use(BattleConsumable& consumable) override;
};
