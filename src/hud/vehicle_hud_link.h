// `VehicleHudLink`: the battle interface's answers to a battle vehicle (the gun sight, whether a
// window covers the battle, the hand brake, the turret sensitivity, the bonus notice and the prolongation
// offer), installed for the vehicles by `LinksInstaller`; what it does not
// answer keeps the defaults of `VehicleHudServices`. Stateless; main thread.
#pragma once

#include "src/vehicles/base/vehicle_hud_services.h"

class VehicleHudLink : public VehicleHudServices {
public:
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
    // `TopPanelValues.ShowCriticalTime`.
    void ShowCriticalTime(bool shown, std::int32_t price) override;
};
