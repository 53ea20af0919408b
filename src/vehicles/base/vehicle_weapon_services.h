// `VehicleWeaponServices`: the weapons' side of a vehicle, reached through `UpwardLink` (the weapons
// install it): its automatic aim for the title and its consumable slots. The defaults stand for "no
// weapons in this program": no aim, no slot, nothing used. Main thread only.
#pragma once

#include <memory>

class VehicleController;
class AimingController;
class BattleConsumable;
class ConsumableInfo;

class VehicleWeaponServices {
public:
    virtual ~VehicleWeaponServices() = default;
    // The title's aiming controller for the vehicle.
    virtual std::shared_ptr<AimingController> MakeAimingController(VehicleController& /*vehicle*/) { return nullptr; }
    virtual std::shared_ptr<BattleConsumable> MakeConsumable(VehicleController& /*vehicle*/,
                                                             std::shared_ptr<const ConsumableInfo> /*info*/) {
        return nullptr;
    }
    // Whether the consumable could be used.
    virtual bool Use(BattleConsumable& /*consumable*/) { return false; }
};
