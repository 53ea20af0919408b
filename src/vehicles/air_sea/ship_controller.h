// `ShipController`: the ship of the naval title, as far as its battle items need it: where a
// torpedo or a guided missile leaves the ship and where its launch is shown and heard. The ship's
// inner points come from its vehicle settings. Owned by its object; main thread only.
#pragma once

#include <cmath>

#include "src/vehicles/base/vehicle_controller.h"

class ShipController : public VehicleController {
public:
    // The ship's own shot leaves from its cannon (1101), a torpedo from the ship itself, its guided
    // missile from the rocket cannon (1104), each the cannon end without that point; anything else
    // logs and leaves from the cannon end.
    engine::Transform* GetShotPoint(BattleItemKind item) override;
    // The ship's own shot is shown at its cannon's end (1102), a torpedo's launch at the ship itself,
    // its guided missile's at the rocket cannon's end (1105); anything else logs and shows at the
    // cannon end.
    engine::Transform* GetShotEffectPoint(BattleItemKind item);

    // The child "Turret".
    engine::Transform* Turret() const override;
    engine::Transform* ShotPoint() const override;
    // The settings' cannon end, else the ship itself.
    engine::Transform* CannonEnd() const override;

    float OdometerRatioLegacy() const override { return 1.0f; }
    float SpeedRatioLegacy() const override { return 1.0f; }
    float MaxShootAngle() const override { return maxShootAngle; }
    float CorrectionTime() const override { return 0.0f; }
    bool NeedCorrectAimY() const override { return false; }
    void MovePlayer() override {}
    bool PrimaryFire() override { return false; }
    void UpdateBotPrefabs() override {}

    // The turret's aim is within 2 degrees: the naval title's auto-aim marks a target only then.
    bool IsReadyShoot() const { return std::fabs(deltaRotationShipTurrets) < 2.0f; }

    float maxShootAngle = 45.0f;
    // The main turret's smoothed yaw error, degrees in -180..180.
    float deltaRotationShipTurrets = 0.0f;

private:
    // The settings' point of that kind, else the cannon end.
    engine::Transform* PointOrCannonEnd(InnerTransformEnum kind) const;
};
