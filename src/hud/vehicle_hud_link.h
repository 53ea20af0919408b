// `VehicleHudLink`: the battle interface's answers to a battle vehicle (its overhead marker, the gun
// sight, whether a window covers the battle, the hand brake, the turret sensitivity, the fire buttons,
// the bonus notice and its analytics, and the prolongation offer), installed for the vehicles by
// `LinksInstaller`; what it does not answer keeps the defaults of `VehicleHudServices`. Stateless;
// main thread.
#pragma once

#include "src/vehicles/base/vehicle_hud_services.h"

class VehicleHudLink : public VehicleHudServices {
public:
    // `TankIndicators`: the vehicle's marker, when the interface has a marker manager.
    std::shared_ptr<TankIndicator> AddIndicator(VehicleController& vehicle) override;
    void RemoveIndicator(VehicleController& vehicle) override;
    void RedrawHealthBar(VehicleController& vehicle, std::int32_t maxArmor) override;
    void SetIndicatorHidden(VehicleController& vehicle, bool hidden) override;
    bool IsWindowOnScreen() override;
    void ShowGunSightForWorld(engine::Vector3 point, float distance) override;
    void HideGunSight() override;
    // `BattleGUI.iGunSight.ShowStaticGunSight`; nothing without the interface or its sight.
    void ShowStaticGunSight(engine::Vector3 point) override;
    // `HandBrakeButton.IsPressed`.
    bool HandBrakePressed() override;
    // `BattleSettings.TurretRotationSensitivity`; none without the window.
    std::optional<float> TurretRotationSensitivity() override;
    // `Notifier.ShowBonus`.
    void ShowBonus(BonusType type, std::int32_t amount) override;
    // One event, logged with the bonus type as its label and again with the vehicle.
    void LogPickedUpBonus(BonusType type, std::int32_t mapId, std::int64_t playerLevel, std::int32_t vehicleId) override;
    // `TopPanelValues.ShowCriticalTime`.
    void ShowCriticalTime(bool shown, std::int32_t price) override;
    // The fire button of that shell type is held; false without one.
    bool FireButtonPressed(ShellType type) override;
    // `FireButtonBase.SimulateReloading` of that shell type's button, when there is one.
    void SimulateReloading(ShellType type) override;
    void MoveIndicatorRotationTurret(float deltaAngle) override;
};
