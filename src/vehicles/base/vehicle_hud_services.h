// `VehicleHudServices`: what a battle vehicle shows through the battle interface above it (its
// overhead indicator, the bonus notification, the critical-time offer) and reports to analytics,
// reached through `UpwardLink` (the interface installs it). The defaults stand for "no battle
// interface in this program": no indicator, nothing shown. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/vector3.h"
#include "src/battle_state/shell_type.h"
#include "src/data/bonus_type.h"

class VehicleController;
class TankIndicator;

class VehicleHudServices {
public:
    virtual ~VehicleHudServices() = default;

    // `TankIndicators.AddIndicator`: the vehicle's overhead marker, or null. The pointer keeps no
    // marker alive; the other three act on the vehicle's marker while it is there.
    virtual std::shared_ptr<TankIndicator> AddIndicator(VehicleController& /*vehicle*/) { return nullptr; }
    virtual void RemoveIndicator(VehicleController& /*vehicle*/) {}
    virtual void RedrawHealthBar(VehicleController& /*vehicle*/, std::int32_t /*maxArmor*/) {}
    virtual void SetIndicatorHidden(VehicleController& /*vehicle*/, bool /*hidden*/) {}

    // `BattleGUI.IsWindowOnScreen`: the stat table or the battle settings are shown.
    virtual bool IsWindowOnScreen() { return false; }
    // `BattleSettings.TurretRotationSensitivity`; none without battle settings.
    virtual std::optional<float> TurretRotationSensitivity() { return std::nullopt; }

    // `BattleGUI.ShowGunSightForWorld` and `BattleGUI.HideGunSight`.
    virtual void ShowGunSightForWorld(engine::Vector3 /*point*/, float /*distance*/) {}
    virtual void HideGunSight() {}
    // `BattleGUI.iGunSight.ShowStaticGunSight`: the static sight at a world point.
    virtual void ShowStaticGunSight(engine::Vector3 /*point*/) {}

    // `HandBrakeButton.IsPressed`: the battle interface's hand brake is held.
    virtual bool HandBrakePressed() { return false; }
    // `BattleGUI.FireButtons`: the battle's fire button of that shell type is pressed.
    virtual bool FireButtonPressed(ShellType /*type*/) { return false; }

    // `FireButtonBase.SimulateReloading` of the battle's fire button for that shell type.
    virtual void SimulateReloading(ShellType /*type*/) {}
    // `BattleGUI.MoveIndicatorRotationTurret`: the naval sight's turret indicator by the aiming error.
    virtual void MoveIndicatorRotationTurret(float /*deltaAngle*/) {}

    // `Notifier.ShowBonus`.
    virtual void ShowBonus(BonusType /*type*/, std::int32_t /*amount*/) {}
    // `TopPanelValues.ShowCriticalTime`.
    virtual void ShowCriticalTime(bool /*shown*/, std::int32_t /*seconds*/) {}

    // The `PickedUpBonus` analytics event of a taken bonus, logged with its two labels.
    virtual void LogPickedUpBonus(BonusType /*type*/, std::int32_t /*mapId*/, std::int64_t /*playerLevel*/,
                                  std::int32_t /*vehicleId*/) {}
};
