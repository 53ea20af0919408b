// `CameraBattleLink`: the installers' answer to the cameras' `CameraBattle` (the battle's player,
// its vehicle and the vehicles by player, the stat table) and to the vehicles' `BattleCameraState`
// (the live battle camera's zoom, turret distance and transform). Vehicles are answered as the
// `FxVehicle` on their object. There is no battle settings window in this build, so the camera
// distance slider reads 0. Stateless; installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/fx/cameras/camera_battle.h"
#include "src/vehicles/base/battle_camera_state.h"

class CameraBattleLink : public CameraBattle, public BattleCameraState {
public:
    std::int32_t MyPlayerId() const override;
    FxVehicle* MyVehicle() const override;
    FxVehicle* VehicleOf(std::int32_t playerId) const override;
    bool IsStatTableOnScreen() const override;
    // The battle settings window's camera slider; 0 without the window.
    float CamToTankScrollValue() const override;

    bool IsZoomed() const override;
    float TurretIndicationZoomSqrDist() const override;
    engine::Transform* CameraTransform() const override;
};
