#include "src/weapons/vehicle_weapons_link.h"

#include "src/data/game_data.h"
#include "src/weapons/aiming_controller.h"
#include "src/weapons/battle_consumable.h"

std::shared_ptr<AimingController> VehicleWeaponsLink::MakeAimingController(VehicleController& vehicle) {
    if (GameData::IsGame(Game::Ugrastan)) return std::make_shared<AimingControllerUG>(vehicle);
    return std::make_shared<AimingController>(vehicle);
}

std::shared_ptr<BattleConsumable> VehicleWeaponsLink::MakeConsumable(VehicleController& vehicle,
                                                                     std::shared_ptr<const ConsumableInfo> info) {
    return std::make_shared<BattleConsumable>(vehicle, std::move(info));
}

bool VehicleWeaponsLink::Use(BattleConsumable& consumable) { return consumable.Use(); }
