// `VehicleWeaponsLink`: the weapons' answers to a vehicle (its title's aiming controller, its
// consumable slots, its weapons, the timed effects on it), installed for the vehicles by
// `LinksInstaller`. Stateless; main thread.
#pragma once

#include "src/vehicles/base/vehicle_weapon_services.h"

// Gives vehicles their aiming, consumables, weapons, effects and panel cells through
// `VehicleWeaponServices`, so that they need not know the concrete classes. The `Make` methods
// come first, and the vehicle then passes the made object back with each call.
class VehicleWeaponsLink : public VehicleWeaponServices {
public:
    std::shared_ptr<AimingController> MakeAimingController(VehicleController& vehicle) override;
    AimFacts Aim(const AimingController& aiming) override;
    void Aiming(AimingController& aiming) override;
    void ResetAutoaim(AimingController& aiming) override;
    std::shared_ptr<BattleConsumable> MakeConsumable(VehicleController& vehicle,
                                                     std::shared_ptr<const ConsumableInfo> info) override;
    bool Use(BattleConsumable& consumable) override;

    std::shared_ptr<Weapon> MakeWeapon(VehicleController& vehicle, ShellType type) override;
    bool IsReady(Weapon& weapon) override;
    void RegisterShot(Weapon& weapon) override;
    void InstantReload(Weapon& weapon) override;
    void UpdateReloadingProgress(Weapon& weapon) override;
    std::shared_ptr<const GunShellInfo> UsualShell() override;
    std::shared_ptr<const GunShellInfo> ShellInfoForType(ShellType type) override;
    ShellFacts Facts(const GunShellInfo& info) override;
    float HeatingProgress(const Weapon& weapon) override;
    // Returns at once in either case; the explosion follows later if a shell has to be fetched
    // first.
    void DoShellExplosion(VehicleController& vehicle, ShellType type, engine::Vector3 point) override;

    VehicleEffectFacts Facts(const VehicleEffect& effect) override;
    // Changes the given effect itself, so everyone who shares it sees the new time.
    void SetEndTime(VehicleEffect& effect, double time) override;
    void ApplyToVehicle(VehicleEffect& effect, VehicleController& vehicle, bool inverted) override;
    // For putting one effect in force again as a separate one: the original stays unchanged.
    std::shared_ptr<VehicleEffect> CopyWithNewId(const VehicleEffect& effect, double startTime) override;

    // `uiId` is the effect's `UI_Id`, which several effects may share, so removing a cell by it
    // removes the cell for them all.
    void AddCell(std::int32_t uiId, const std::string& iconName) override;
    void RemoveCell(std::int32_t uiId) override;
    void RemoveAllItemsCells() override;
};
