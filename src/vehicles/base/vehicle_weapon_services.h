// `VehicleWeaponServices`: the weapons' side of a vehicle, reached through `UpwardLink` (the weapons
// install it): its automatic aim for the title, its consumable slots, its weapons and shells, the
// timed effects on it and the effects panel's cells. The vehicle holds the weapons' objects by
// pointer and asks here for what they know. The defaults stand for "no weapons in this program": no
// aim, no slot, no weapon, an effect that changes nothing. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/vector3.h"
#include "src/battle_state/effect_parameter_type.h"
#include "src/battle_state/shell_type.h"

class VehicleController;
class AimingController;
class BattleConsumable;
class ConsumableInfo;
class Weapon;
class GunShellInfo;
class VehicleEffect;

// What the vehicle reads of a `VehicleEffect`.
struct VehicleEffectFacts {
    std::int32_t Id = 0;
    EffectParameterType Type = EffectParameterType::None;
    std::int32_t UI_Id = 0;
    double EndTime = 0.0;
    bool MustBeReturned = false;
};

// What the vehicle reads of a `GunShellInfo`.
struct ShellFacts {
    ShellType type = ShellType::Usual;
    std::string shellPrefabName;
    std::optional<std::string> itemName;
    bool continuousFire = false;
    bool isPrimary = true;
};

// What the vehicle reads of its `AimingController`.
struct AimFacts {
    VehicleController* Target = nullptr;
    engine::Vector3 TargetPosition;
    bool CritZoneAimed = false;
    // The turret turn the auto-aim asks for this frame, in degrees.
    float turretRotationAutoaim = 0.0f;
};

class VehicleWeaponServices {
public:
    virtual ~VehicleWeaponServices() = default;
    // The title's aiming controller for the vehicle.
    virtual std::shared_ptr<AimingController> MakeAimingController(VehicleController& /*vehicle*/) { return nullptr; }
    virtual AimFacts Aim(const AimingController& /*aiming*/) { return {}; }
    // `AimingController.Aiming`: the controller's search of this frame.
    virtual void Aiming(AimingController& /*aiming*/) {}
    // `AimingController.ResetAutoaim`: the player turned or centred the turret.
    virtual void ResetAutoaim(AimingController& /*aiming*/) {}
    virtual std::shared_ptr<BattleConsumable> MakeConsumable(VehicleController& /*vehicle*/,
                                                             std::shared_ptr<const ConsumableInfo> /*info*/) {
        return nullptr;
    }
    // Whether the consumable could be used.
    virtual bool Use(BattleConsumable& /*consumable*/) { return false; }

    // `Weapon` (vehicle, shell type) and its reload.
    virtual std::shared_ptr<Weapon> MakeWeapon(VehicleController& /*vehicle*/, ShellType /*type*/) { return nullptr; }
    virtual void InstantReload(Weapon& /*weapon*/) {}
    // `Weapon.IsReady` and `Weapon.RegisterShot`.
    virtual bool IsReady(Weapon& /*weapon*/) { return true; }
    virtual void RegisterShot(Weapon& /*weapon*/) {}
    virtual void UpdateReloadingProgress(Weapon& /*weapon*/) {}
    // `GunShellInfo.UsualShell`.
    virtual std::shared_ptr<const GunShellInfo> UsualShell() { return nullptr; }
    // `GunShellInfo.GetShellInfoForType`.
    virtual std::shared_ptr<const GunShellInfo> ShellInfoForType(ShellType /*type*/) { return nullptr; }
    virtual ShellFacts Facts(const GunShellInfo& /*info*/) { return {}; }
    // `Weapon.HeatingProgress`.
    virtual float HeatingProgress(const Weapon& /*weapon*/) { return 0.0f; }
    // A pooled shell of the type's template explodes at the world point as a hit on the vehicle.
    virtual void DoShellExplosion(VehicleController& /*vehicle*/, ShellType /*type*/, engine::Vector3 /*point*/) {}

    // `VehicleEffect`.
    virtual VehicleEffectFacts Facts(const VehicleEffect& /*effect*/) { return {}; }
    virtual void SetEndTime(VehicleEffect& /*effect*/, double /*time*/) {}
    virtual void ApplyToVehicle(VehicleEffect& /*effect*/, VehicleController& /*vehicle*/, bool /*inverted*/) {}
    // A copy under a new id (`VehicleEffect.GetNewId`) that starts at `startTime`.
    virtual std::shared_ptr<VehicleEffect> CopyWithNewId(const VehicleEffect& /*effect*/, double /*startTime*/) {
        return nullptr;
    }

    // `IEPanel`: the cells of the effects and items panel.
    virtual void AddCell(std::int32_t /*uiId*/, const std::string& /*iconName*/) {}
    virtual void RemoveCell(std::int32_t /*uiId*/) {}
    virtual void RemoveAllItemsCells() {}
};
